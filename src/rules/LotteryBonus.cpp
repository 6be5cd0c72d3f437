// Placeholder bodies of the bonus game lotteries, so the rules object links
// before they are written. They draw nothing and change nothing; replace the
// whole file with the real lotteries.
#include "rules/Lottery.h"

void Lottery::LotteryTableSelect() {}
void Lottery::LotteryBounsGameFirstPanel() {}
void Lottery::LotteryBounsGameSecondPanel() {}
void Lottery::LotteryBounsGameThirdPanel() {}
void Lottery::BonusResultFunk(int, int) {}
void Lottery::LotteryJackpotChance() {}
