/*
 * Checks two controls on bare engines: the volume setting, first as a plain conversion and then
 * through the mixer, and the button that swaps the money display between two modes.
 */
#include <gtest/gtest.h>

#include "frontend/KemCreditSwitch.h"
#include "frontend/SoundVolumeChange.h"
#include "platform/core/Engine.h"

namespace {

TEST(SoundVolumeChangeTest, VolumeToDecibels) {
    struct Case {
        float v, db;
    };
    // The curve is 30 x log10(v), held between -80 and 0. So 0.5 gives 30 x -0.30103 = -9.0309,
    // while 0.001 would give -90 and is held at -80. Zero and negative volumes, which have no
    // logarithm, also give -80, and anything above 1 gives 0.
    for (Case c : {Case{0.5f, -9.0309f}, Case{0.1f, -30}, Case{0.01f, -60}, Case{0.001f, -80}, Case{0, -80},
                   Case{-1, -80}, Case{1, 0}, Case{2, 0}}) {
        EXPECT_NEAR(SoundVolumeChange::SoundConvertDb(c.v), c.db, 1e-3) << c.v;
    }
    platform::Engine engine;
    platform::AudioMixer mixer;
    auto& v = engine.CreateObject("SoundVolumeChangeScripts").AddComponent<SoundVolumeChange>();
    v.mixer = &mixer;
    v.LoadSoundBgmVolume(0.1f);
    v.LoadSoundSeVolume(0.0f);
    // Starts at a value neither check expects, so a read that wrote nothing would be noticed.
    float db = 1;
    ASSERT_TRUE(mixer.GetFloat("BgmVolume", db));
    EXPECT_NEAR(db, -30, 1e-3);
    ASSERT_TRUE(mixer.GetFloat("SeVolume", db));
    EXPECT_NEAR(db, -80, 1e-3);
}

TEST(KemCreditSwitchTest, TwoPressesReturnEveryLabelToItsMedalPlace) {
    platform::Engine engine;
    auto& sw = engine.CreateObject("Kem_Credit_SwitchButton").AddComponent<KemCreditSwitch>();
    auto mk = [&](const char* n) { return &engine.CreateObject(n); };
    // In both pairs index 0 belongs to KEM and index 1 to CREDIT.
    sw.UIBase = {mk("UIBase_KEM"), mk("UIBase_CREDIT")};
    sw.Unit = {mk("Unit_KEM"), mk("Unit_CREDIT")};
    sw.LineLabel = mk("LineLabel");
    sw.WinLabel = mk("WinLabel");
    sw.TotalBetLabel = mk("TotalBetLabel");
    sw.HaveMoneyLabel = mk("HaveMoneyLabel");
    sw.ValueLabel = mk("ValueLabel");
    // The starting mode is checked after one frame, before any press.
    engine.Advance(1.0 / 60);
    EXPECT_EQ(sw.GetMode(), KemCreditSwitch::MODE::KEM);
    EXPECT_TRUE(sw.UIBase[0]->activeSelf());
    EXPECT_FALSE(sw.UIBase[1]->activeSelf());
    EXPECT_FALSE(sw.ValueLabel->activeSelf());

    sw.PushSwitchButton();
    EXPECT_EQ(sw.mode, LotteryDisplayModeLink::CREDIT);
    EXPECT_TRUE(sw.Unit[1]->activeSelf());
    EXPECT_FALSE(sw.Unit[0]->activeSelf());
    EXPECT_TRUE(sw.ValueLabel->activeSelf());
    EXPECT_FLOAT_EQ(sw.HaveMoneyLabel->transform().localPosition.x, 44);
    EXPECT_FLOAT_EQ(sw.LineLabel->transform().localPosition.x, -107.5f);

    // The labels must land on their exact first places: HaveMoneyLabel goes to 44 and back to 11,
    // so a move that added up over presses would fail here.
    sw.PushSwitchButton();
    EXPECT_FALSE(sw.ValueLabel->activeSelf());
    EXPECT_FLOAT_EQ(sw.WinLabel->transform().localPosition.x, -408.5f);
    EXPECT_FLOAT_EQ(sw.TotalBetLabel->transform().localPosition.y, 5.5f);
    EXPECT_FLOAT_EQ(sw.HaveMoneyLabel->transform().localPosition.x, 11);
    // Hides the base of the current mode too, which a press would leave visible for one of the
    // two.
    sw.DeactivateAll();
    EXPECT_FALSE(sw.UIBase[0]->activeSelf());
}

}  // namespace
