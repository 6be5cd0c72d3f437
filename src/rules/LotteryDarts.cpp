// Placeholder bodies of the darts mode lotteries, so the rules object links
// before they are written. They draw nothing and change nothing; replace the
// whole file with the real lotteries.
#include "rules/Lottery.h"

void Lottery::ChangeDartsModeLot() {}
void Lottery::LotteryGotoDartsMode() {}
void Lottery::DartsPointLot() {}
int Lottery::LotteryDartsWinningNumber() { return 0; }
int Lottery::DartsModeMotionLottery(int) { return 1; }
int Lottery::DartsModeJoyMotionLottery(int) { return 1; }
int Lottery::DartsModeMortifyMotionLottery(int) { return 1; }
int Lottery::SetDartsModeResultMotion(int) { return 3; }
void Lottery::DartsModScoreResult() {}
void Lottery::LotteryClearGameManager() {}
