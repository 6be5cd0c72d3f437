// The meter records of a decided spin: its spin history record and, when
// the spin ended a free spin series, the journal record of the series'
// credit, both inside the spin's transaction.
#include <stdexcept>

#include "persistence/MedalJournal.h"
#include "persistence/SpinHistory.h"
#include "rules/Lottery.h"
#include "rules/MachineModel.h"

void Lottery::AppendMeterRecords(double balanceBefore) {
    const double balanceAfterSpin = seriesCredited_ ? seriesBefore_ : money;
    if (spinHistory) {
        if (!spinHistoryLog) {
            throw std::logic_error(
                "Lottery: spin history is on but no log is attached; set Lottery::spinHistoryLog to the "
                "game's SpinHistory, or switch Lottery::spinHistory off");
        }
        SpinRecord record;
        record.spinState = NowSpinState;
        record.betStep = betIndex;
        record.lineBet = bet;
        record.stops = reelStopPos;
        record.totalScore = totalScore;
        record.stake = spinStake_;
        record.credited = spinCredit_;
        record.freeSpinsLeft = totalFreeSpins;
        record.balanceBefore = balanceBefore;
        record.balanceAfter = balanceAfterSpin;
        record.freeSpinsWon = totalScatter >= 3;
        record.forced = debugFunc && !debugFunc->FollowLottery;
        if (nowDartsMode) record.dartsPoints = DartsModePointResult;
        record.dartsWeight = dartsModeWeight;
        // The raw window, and the judged one the lines were paid on.
        std::array<int, 15> window{};
        std::array<int, 15> judged{};
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t reel = 0; reel < 5; ++reel) {
                window[row * 5 + reel] = zgrCountArry[row][reel];
                judged[row * 5 + reel] = winJudgeZgr[row][reel];
            }
        }
        record.window = window;
        record.judged = judged;
        record.drawState = drawStateBefore_;
        record.sharedState = sharedStateBefore_;
        record.modelDigest = machine_model::InstalledDigest();
        spinHistoryLog->Append(record);
    }
    if (seriesCredited_ && medalJournal) {
        medalJournal->Append(MedalCause::FreeSpinSeries, seriesBefore_, seriesAfter_);
    }
}
