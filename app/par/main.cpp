#include <cstdio>
#include "ParSheet.h"
int main(int argc, char**) {
    par::ParOptions o; o.heldWilds = argc > 1;
    auto s = par::ComputeParSheet(o);
    std::printf("rtp %.12Lf base %.12Lf free %.12Lf scatter %.12Lf  sd %.6Lf hit %.10Lf award %.10Lf len %.6Lf series %.6Lf  %.2fs\n",
        s.rtp[0], s.rtp[1], s.rtp[2], s.rtp[3], s.sdRound[0], s.hitFrequency, s.awardProbability, s.meanSeriesLength, s.meanSeriesScore/25, s.seconds);
    for (auto& b : s.simulatorBins) std::printf("%s %.10Lf\n", b.name.c_str(), b.probability);
    for (auto& b : s.fineBins) std::printf("%s %.3Le\n", b.name.c_str(), b.probability);
    for (auto& n : s.normalNotices) std::printf("N %-28s seen %.6Le win %.4Lf award %.4Lf mean %.2Lf round %.2Lf\n", n.name.c_str(), n.seen, n.win, n.award, n.meanScore, n.meanRound);
    for (auto& n : s.freeNotices) std::printf("F %-28s seen %.6Le win %.4Lf award %.4Lf mean %.2Lf\n", n.name.c_str(), n.seen, n.win, n.award, n.meanScore);
    for (auto& b : s.betSteps) std::printf("step %d %.2f mean %.4f sd %.4f mism %d\n", b.step, b.betPerLine, b.meanWin, b.sdWin, b.roundingMismatches);
    std::printf("largest paid %d p %.3Le free %d p %.3Le round %lld p %.3Le\n", s.largestPaidScore, s.largestPaidProbability, s.largestFreeScore, s.largestFreeProbability, s.largestRoundNoRetrigger, s.largestRoundNoRetriggerProbability);
}
