/*
 * Works out a player's net score in two situations: again for a stored round when the handicap
 * changes, and fresh from the score-entry boxes. For entry, enteredScore gathers the values and
 * storeScore checks and writes them, while recomputeNet only alters the record it is given and
 * leaves saving to the caller. Both paths take the stroke rankings of the player's sex and the
 * same plus-handicap rule, which plusStrokesOf reads from the settings.
 */
#include "tournament/Scoring.h"

#include "handicap/Rules.h"
#include "tournament/Strokes.h"

namespace tournament {

PlusStrokes plusStrokesOf(const TournamentSettingsRecord& settings) {
    return handicap::rulesOfSwitch(settings.UsgaRules.bytes[0]) == handicap::Rules::Whs ? PlusStrokes::OnEasiest
                                                                                      : PlusStrokes::OnHardest;
}

void recomputeNet(PlayerRecord& player, const CourseSettingRecord& setting, bool retrogression, PlusStrokes plus) {
    if (!(player.GrossScore > 0)) return;
    const bool lady = ladySex(player.Sex);
    const auto& rankings = lady ? setting.LadyHcpHole : setting.MenHcpHole;
    const Rescored r = rescoreForHandicap(player.HoleScore, player.GrossScore, player.Handicap, rankings, lady, plus);
    player.NetHoleScore = r.NetHoleScore;
    player.NetScore = r.NetScore;
    // A round of hole scores keeps its tie-break part; a total-only round never had one.
    if (player.HoleScore[0] > 0 || player.HoleScore[9] > 0)
        player.NetScore += tieBreak(player.HoleScore, player.NetHoleScore, retrogression).net;
}

EnteredScore enteredScore(const HoleArray& holeBoxes, int total, int putts, const PlayerRecord& player,
                          const CourseSettingRecord& setting, PlusStrokes plus) {
    const bool lady = ladySex(player.Sex);
    EnteredScore entry;
    entry.holeScores = holeBoxes;
    entry.netHoles =
        netRound(holeBoxes, player.Handicap, lady ? setting.LadyHcpHole : setting.MenHcpHole, lady, plus).netHoles;
    entry.total = roundTotal(holeBoxes, total);
    // totalOnlyNet fills entry.net itself when it returns true; otherwise the net is the sum of
    // the holes worked out above.
    if (!totalOnlyNet(entry.holeScores, entry.total, player.Handicap, entry.net)) entry.net = sumHoles(entry.netHoles);
    entry.putts = clampPutts(putts);
    return entry;
}

StoredScore storeScore(TournamentData& data, int record, const PlayerRecord& shown, const EnteredScore& entry) {
    StoredScore out;
    out.save = saveScore(entry, data.settings.ClgaRetrogression.bytes[0] == 'Y');
    // Nothing is read or written for a score that was not saved: written stays false and player
    // stays empty.
    if (out.save.outcome != SaveOutcome::Saved) return out;
    // Starting from the stored record keeps its other fields as they are on file; the caller's
    // copy serves only when the record cannot be read.
    PlayerRecord p = data.readPlayer(record).value_or(shown);
    p.HoleScore = out.save.HoleScore;
    p.NetHoleScore = out.save.NetHoleScore;
    p.GrossScore = out.save.GrossScore;
    p.NetScore = out.save.NetScore;
    p.TotalPutts = static_cast<std::int16_t>(out.save.TotalPutts);
    const bool written = data.updatePlayer(record, p);
    // Flushed in its own statement, so it also runs when the update failed; written needs both.
    const bool flushed = data.flush();
    out.written = written && flushed;
    out.player = p;
    return out;
}

}  // namespace tournament
