#include "tournament/Scoring.h"

#include <cmath>

#include "tournament/Strokes.h"

namespace tournament {

std::array<std::int16_t, 18> netHoles(const std::array<std::int16_t, 18>& holes, int handicap,
                                      const std::array<std::int16_t, 18>& rankings) {
    std::array<std::int16_t, 18> net{};
    for (int i = 0; i < 18; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (holes[at] <= 0) continue;
        const int value = holes[at] - strokesReceived(handicap, rankings[at], rankingScale(rankings, i + 1));
        net[at] = static_cast<std::int16_t>(value > 0 ? value : 0);
    }
    return net;
}

double tieBreakFraction(const std::array<std::int16_t, 18>& holes, bool retrogression) {
    if (retrogression) {
        double sum = 0, s1 = 0, s3 = 0, s6 = 0, s9 = 0;
        int taken = 0;
        for (int i = 17; i >= 0; --i) {
            const int s = holes[static_cast<std::size_t>(i)];
            if (s <= 0) continue;
            sum += s;
            ++taken;
            if (taken == 1) s1 = sum;
            if (taken == 3) s3 = sum;
            if (taken == 6) s6 = sum;
            if (taken == 9) s9 = sum;
        }
        return 0.003 * s9 + 0.002 * s6 + 0.001 * s3 + 0.001 * s1;
    }
    double fraction = 0, weight = 0.02;
    for (int i = 17; i >= 1; --i) {
        const int s = holes[static_cast<std::size_t>(i)];
        if (s <= 0) continue;
        fraction += weight * s;
        weight /= 2;
    }
    return fraction;
}

void recomputeNet(PlayerRecord& player, const CourseSettingRecord& setting, bool retrogression) {
    if (!(player.GrossScore > 0)) return;
    const bool totalOnly = player.HoleScore[0] <= 0 && player.HoleScore[9] <= 0;
    if (totalOnly) {
        player.NetHoleScore.fill(0);
        player.NetScore = std::floor(player.GrossScore) - player.Handicap;
        return;
    }
    const auto& rankings = player.Sex == 1 ? setting.LadyHcpHole : setting.MenHcpHole;
    player.NetHoleScore = netHoles(player.HoleScore, player.Handicap, rankings);
    double net = 0;
    for (std::int16_t v : player.NetHoleScore) net += v;
    player.NetScore = net + tieBreakFraction(player.NetHoleScore, retrogression);
}

}  // namespace tournament
