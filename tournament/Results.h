#pragma once
// Stroke-play results: the individual gross and net lists, the gross/net split list and the hole
// statistics of a printed gross list. Each is first a result (who, in which place), then grid rows
// for the results window or printed lines.
#include <array>
#include <string>
#include <vector>

#include "core/Dates.h"
#include "report/Grid.h"
#include "report/Report.h"
#include "tournament/Records.h"
#include "tournament/ResultsSelection.h"
#include "tournament/TournamentData.h"

namespace tournament {

// What a results report reads: the players (record n at index n - 1), the orders it ranks on,
// and the course setting whose pars the hole statistics use.
struct ResultsInput {
    const std::vector<PlayerRecord>& players;
    const std::vector<ScoreIndexEntry>& grossOrder;  // GrossScoreIndex
    const std::vector<ScoreIndexEntry>& netOrder;    // NetScoreIndex, or a competition's own net order
    Competition competition = Competition::Standard;

    // The player of a record number; nullptr for a number outside the file.
    const PlayerRecord* player(int record) const;
};

// Every player record of the open tournament, record n at index n - 1.
std::vector<PlayerRecord> readPlayers(const TournamentData& data);

// One listed player: the record, the place shown, and whether the place stands in the gross
// column ("GR") or the net column ("NT").
struct ResultEntry {
    int record = 0;
    int place = 0;
    bool grossPlace = true;
    bool operator==(const ResultEntry&) const = default;
};

struct StrokePlayResult {
    Competition competition = Competition::Standard;
    Sorting sorting = Sorting::Gross;
    int flight = 0;
    std::vector<ResultEntry> entries;
};

// `IndividualResults`: players with a gross total above 0, in the order of the sorting, limited to
// the flight; places count the listed players only.
StrokePlayResult individualResults(const ResultsInput& in, Sorting sorting, int flight);
// `GrossNetSplitResults`: gross and net places taken in turn so that nobody holds both; places are
// counted over the whole field, then players of other flights are left out.
StrokePlayResult grossNetSplitResults(const ResultsInput& in, int flight);

struct HoleStatistics {
    std::array<float, 18> average{};  // one decimal
    std::array<int, 18> counted{};    // players with a score on each hole, that hole's divisor
    int players = 0;                  // scored players with hole scores: those the averages count
    int totalOnly = 0;                // scored players with a total only: in no average
    int pars = 0;
    int birdies = 0;
    int eagles = 0;
};
// `ComputeHoleStatistics`: scored players of the flight (0 = all) in GrossScoreIndex order. Each
// hole's average is taken over the players with a score on that hole, so a round entered as a
// total only (or a nine not played) does not pull the averages down as zeros.
HoleStatistics computeHoleStatistics(const ResultsInput& in, const CourseSettingRecord& course, int flight);
// The averages and the player count put into the settings record (HoleAverage, HoleAverageCount).
void storeHoleStatistics(TournamentSettingsRecord& settings, const HoleStatistics& stats);

// " Standard ", " Callaway ", " Hidden Hole ".
std::string competitionLabel(Competition c);
// "  Flight All" or "  Flight 2".
std::string flightLabel(int flight);

// Grid of the results window: the titles "GR", "NT", "Player's Name", "IC", "GR", "HC", "NT"
// ("PT", "TP" first while round robin runs), with their widths and alignment, and no rows.
report::Grid resultsGrid(const std::string& caption, bool roundRobin = false);
// The grid of a stroke-play result, one row per entry.
report::Grid strokePlayGrid(const StrokePlayResult& result, const ResultsInput& in);

// The printed title line: blanks, the product title from the settings' TitleCodes in capitals, the
// competition and flight labels in capitals, blanks, the date as mm-dd-yyyy.
std::string resultsTitle(const TournamentSettingsRecord& settings, const std::string& competition, int flight,
                         int blanksBefore, int blanksBeforeDate, const core::Date& today);
std::string longDate(const core::Date& d);  // mm-dd-yyyy

// The printed list: title, headings (repeated after each page break), two lines per player, and
// for a gross individual list the hole statistics passed in.
report::Report strokePlayReport(const StrokePlayResult& result, const ResultsInput& in,
                                const TournamentSettingsRecord& settings, const core::Date& today,
                                const HoleStatistics* holeStatistics = nullptr);

}  // namespace tournament
