// Placeholder bodies of the free spin tease lotteries, so the rules object
// links before they are written. They draw nothing and change nothing;
// replace the whole file with the real lotteries.
#include "rules/Lottery.h"

void Lottery::LotteryInFreeSpinProduct() {}
void Lottery::LotteryWildZgrAori() {}
void Lottery::DartsYokokuWildStopPattern() {}
void Lottery::LotteryTeisiAoriPattern() {}
void Lottery::TeisiAoriPatternBranch(int) {}
void Lottery::LotteryWildAoriReelKomaPattern() {}
void Lottery::LotteryHeartEffect() {}
