#pragma once
// Quota points: every hole earns points by its score against par (double bogey to double eagle,
// the values of the settings' QuotaPoints, built-in values where a setting is 0), on gross or on
// net hole scores. The most points win; players rank individually or by playing group.
#include <array>
#include <cstdint>
#include <vector>

#include "tournament/CompetitionOutput.h"
#include "tournament/Records.h"
#include "tournament/Strokes.h"
#include "tournament/TournamentData.h"

namespace tournament {

// The points of one hole played `overPar` strokes over par (negative under par). settingPoints is
// QuotaPoints: double bogey, bogey, par, birdie, eagle, double eagle.
int quotaPointsFor(int overPar, const std::array<std::int16_t, 6>& settingPoints);

// One round's points. A hole counts when its gross score is above 0; the net value of a played hole
// counts even when it is 0.
int quotaPointsOf(const PlayerRecord& p, const HoleArray& pars, ScoreBasis basis,
                  const std::array<std::int16_t, 6>& settingPoints);

struct QuotaResult {
    ScoreBasis basis = ScoreBasis::Gross;
    // (points, record) of every scored player in competition, taken in GrossScoreIndex order, then
    // sorted by points, most first; equal points keep that order.
    std::vector<RankedPlayer> order;
    // This run's points by record (index record - 1); 0 for a player not scored this run.
    std::vector<int> points;
};

QuotaResult computeQuotaPoints(const std::vector<PlayerRecord>& players, const std::vector<ScoreIndexEntry>& grossIndex,
                               const TournamentSettingsRecord& settings, const CourseSettingRecord& course,
                               ScoreBasis basis);
// QuotaGross (gross run) or QuotaNet (net run) of each scored player; returns the records changed.
std::vector<int> storeQuotaPoints(const QuotaResult& result, std::vector<PlayerRecord>& players);

// The individual list: players with at least 1 point, of the flight; with a flight, a total line.
// players hold this run's stored points.
CompetitionReport quotaReport(const std::vector<PlayerRecord>& players, const QuotaResult& result,
                              const CompetitionRun& run);

struct QuotaGroupEntry {
    int group = 0;
    int points = 0;
    bool operator==(const QuotaGroupEntry&) const = default;
};
// The groups by points, most first (ties keep tee order); each eligible member adds this run's
// points, so a member whose score was cleared adds nothing.
std::vector<QuotaGroupEntry> quotaGroups(const std::vector<PlayerRecord>& players,
                                         const std::vector<TeeOrderEntry>& teeOrder, const QuotaResult& result,
                                         int flight);
// The groups with points above 0: their members, then the group's summary.
CompetitionReport quotaGroupReport(const std::vector<PlayerRecord>& players, const std::vector<QuotaGroupEntry>& groups,
                                   const QuotaResult& result, const CompetitionRun& run);

}  // namespace tournament
