/*
 * Checks that an effect object stays active while the result presentation runs and is switched off
 * in the next frame once it ends. The test flips a flag on a Host that answers for the slot
 * machine, and coinDeactivater reacts to it as the engine advances.
 */
#include "reels/coinDeactivater.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace {

struct Host : platform::Component, WinPresentationLink {
    bool inProduct = true;
    Lottery* GetLottery() const override { return nullptr; }
    bool GetIsInput() const override { return true; }
    int GetAutoSpinGameNum() const override { return 0; }
    bool GetProductFlag() const override { return inProduct; }
    bool GetFreeSpinDuring() const override { return false; }
    int GetTotalFreeSpins() const override { return 0; }
    void SlotMachineSpin() override {}
    void ShowFreeSpinShaker() override {}
    void ClearAnime() override {}
    void LeaveFreeSpinSeries() override {}
    void StopFreeSpinBGM() override {}
    void SetMoney(double) override {}
    void CloseEvaluation(bool) override {}
    void ShowInterstitial() override {}
    void ShowBanner(bool) override {}
};

// An effect shown during the result presentation is hidden in the first
// frame after it.
TEST(coinDeactivaterTest, HidesItsObjectOnceThePresentationIsOver) {
    platform::Engine engine{1};
    // Created before the effect, since coinDeactivater is handed no pointer to it and has to find
    // the presentation link by itself.
    Host& host = engine.CreateObject("SlotMachine").AddComponent<Host>();
    platform::GameObject& effect = engine.CreateObject("CoinEffect");
    effect.AddComponent<coinDeactivater>();
    for (int i = 0; i < 30; ++i) engine.Advance(1.0 / 60);
    EXPECT_TRUE(effect.activeSelf());
    host.inProduct = false;
    engine.Advance(1.0 / 60);
    EXPECT_FALSE(effect.activeSelf());
}

}  // namespace
