// Placeholder bodies of the normal-game notice and tease lotteries and the
// hostess idle motions, so the rules object links before they are written.
// They draw nothing and change nothing; replace the whole file with the real
// lotteries.
#include "rules/Lottery.h"

void Lottery::LotteryYokokuDirection() {}
void Lottery::LotteryReelAori() {}
void Lottery::ReelAoriPatternBranch(int) {}
void Lottery::LotteryReelAori4ThReelKoma() {}
void Lottery::LotteryReelAori5ThReelKoma() {}
void Lottery::LotteryCutInPlay() {}
void Lottery::LotteryWakuEfYokoku() {}
void Lottery::LotteryBullYokoku() {}
void Lottery::LotteryWildYokoku() {}
void Lottery::LotteryWildYokokuGase() {}
void Lottery::LotteryZoraStayMotionCounterTable() {}
void Lottery::LotteryZoraStayMotionFront() {}
int Lottery::LotteryZoraStayMotionInFreeSpin() { return 0; }
