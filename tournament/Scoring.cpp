#include "tournament/Scoring.h"

#include "tournament/Strokes.h"

namespace tournament {

void recomputeNet(PlayerRecord& player, const CourseSettingRecord& setting, bool retrogression) {
    if (!(player.GrossScore > 0)) return;
    const bool lady = player.Sex == 1;
    const auto& rankings = lady ? setting.LadyHcpHole : setting.MenHcpHole;
    const Rescored r = rescoreForHandicap(player.HoleScore, player.GrossScore, player.Handicap, rankings, lady);
    player.NetHoleScore = r.NetHoleScore;
    player.NetScore = r.NetScore;
    // A round of hole scores keeps its tie-break part; a total-only round never had one.
    if (player.HoleScore[0] > 0 || player.HoleScore[9] > 0)
        player.NetScore += tieBreak(player.HoleScore, player.NetHoleScore, retrogression).net;
}

}  // namespace tournament
