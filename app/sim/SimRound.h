#pragma once
// One round of play the way the game plays it: a paid spin; if it awards
// free spins, the count is drawn (5, 7 or 10), the series runs to its end,
// every retrigger adds 10 spins, and the series' sum is credited when it
// ends; the next round is a paid spin again.
//
// Machine requirements (the real rules object is bound in LotteryMachine;
// tests use scripted fakes):
//   SimSpin Spin()             decide one spin (free while spins are left)
//   void StartSeries()         draw the count of a new series and take it
//   int FreeSpinsLeft() const
//   void Retrigger()           add 10 free spins
//   void EndSeries()           settle and clear the series' running totals
#include <cstdint>

#include "SimSpin.h"
#include "SimStatistics.h"

template <class Machine>
void PlayRound(Machine& machine, SimStatistics& stats) {
    const SimSpin paid = machine.Spin();
    stats.AddPaidSpin(paid);
    const std::int64_t base = paid.score - paid.scatterScore;
    std::int64_t freeScore = 0;
    std::int64_t scatter = paid.scatterScore;
    if (paid.award) {
        machine.StartSeries();
        std::int64_t spins = 0;
        std::int64_t seriesScore = 0;
        while (machine.FreeSpinsLeft() > 0) {
            const SimSpin spin = machine.Spin();
            stats.AddFreeSpin(spin);
            ++spins;
            seriesScore += spin.score;
            freeScore += spin.score - spin.scatterScore;
            scatter += spin.scatterScore;
            if (spin.award) machine.Retrigger();
        }
        machine.EndSeries();
        stats.AddSeries(spins, seriesScore);
    }
    stats.AddRound(base, freeScore, scatter);
}
