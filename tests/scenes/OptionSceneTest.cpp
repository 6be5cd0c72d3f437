// The option scene played headless: volumes heard at once and stored only
// by OK, the language toggles taking effect on OK, the pictures following
// the toggles, the hostess's six motions, and the credits' link popup.
#include <gtest/gtest.h>

#include "frontend/FrontendLinks.h"
#include "frontend/OptionController.h"
#include "persistence/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/FrontendSceneRun.h"

using namespace platform;

namespace {

// Drives the option scene through button presses, slider values and a few direct controller calls,
// then checks what reached the mixer, the save store and the link recorder. The fixture fills the
// store and the links before it builds the run, so the first scene starts with Japanese saved and
// known volumes. Time moves only when a test steps it, so effects that need frames or a scene
// change are checked after Run or RunUntilScene. Some tests go through the title and back, because
// cancelling, storing and a fresh visit show their results only there.
class OptionSceneTest : public ::testing::Test {
protected:
    OptionSceneTest() {
        // Saved values go in before the run exists, since the scene is started by the run's
        // constructor and the first test expects the slider at 0.5 without any input.
        store.SetInt("language_type", 0);
        store.SetFloat("bgm_volume", 0.5f);
        store.SetFloat("se_volume", 0.1f);
        links.makerSite = "https://maker.example/";
        run = std::make_unique<FrontendSceneRun>(FrontendSceneRun::Options{
            .firstScene = "option", .store = &store, .services = [this](Engine& e) {
                e.Provide<FrontendLinks>(links);
                e.Provide<LinkOpener>(opener);
            }});
    }
    // Reads the mixer's parameter in decibels. The tests' numbers fit 30 * log10(volume): 0.5
    // gives -9.03, 0.1 gives -30 and 0.01 gives -60. The starting 99 matches none of them, so a
    // failed lookup cannot pass for a volume.
    float Db(const char* parameter) {
        float db = 99;
        EXPECT_TRUE(run->audio.mixer().GetFloat(parameter, db));
        return db;
    }
    // Looked up on every call rather than kept, because a test may leave the option scene and
    // enter it again.
    OptionController& Controller() { return run->On<OptionController>("OptionController"); }
    Slider& Bgm() { return run->On<Slider>("OptionPage/BgmSlider"); }

    MemoryKeyValueStore store;
    FrontendLinks links;
    RecordingLinkOpener opener;
    // Declared last so that it is destroyed first: the run holds a pointer to the store, and its
    // services callback captures the fixture.
    std::unique_ptr<FrontendSceneRun> run;
};

TEST_F(OptionSceneTest, SlidersAreHeardAtOnceCancelRestoresAndOkStores) {
    // Checked before any input, so a scene object that could not be found is reported as such and
    // not as a puzzling failure further down.
    EXPECT_TRUE(run->engine.scenes().MissedLookups().empty());
    EXPECT_FLOAT_EQ(Bgm().value(), 0.5f);
    EXPECT_FLOAT_EQ(Controller().volumeSe, 0.1f);
    EXPECT_NEAR(Db("BgmVolume"), -9.03f, 0.01f);
    Bgm().SetValue(0.1f);
    EXPECT_NEAR(Db("BgmVolume"), -30.0f, 0.01f) << "heard at once";
    EXPECT_FLOAT_EQ(SaveManager::LoadBgmVolume(), 0.5f) << "stored only by OK";
    run->Press("OptionPage/CancelButton");
    run->RunUntilScene("title");
    run->Run(0.1);
    EXPECT_FLOAT_EQ(SaveManager::LoadBgmVolume(), 0.5f);
    EXPECT_NEAR(Db("BgmVolume"), -9.03f, 0.01f) << "the title applies the stored volume again";

    run->Press("OptionButton");
    run->RunUntilScene("option");
    run->Run(0.1);
    // Only the effects slider moves on this visit, so OK must store 0.01 for it and leave the
    // music's 0.5 as it was, not the 0.1 that was cancelled before.
    run->On<Slider>("OptionPage/SeSlider").SetValue(0.01f);
    run->Press("OptionPage/OkButton");
    EXPECT_FLOAT_EQ(SaveManager::LoadSeVolume(), 0.01f);
    EXPECT_FLOAT_EQ(SaveManager::LoadBgmVolume(), 0.5f);
    run->RunUntilScene("title");
    run->Run(0.1);
    EXPECT_NEAR(Db("SeVolume"), -60.0f, 0.01f);
}

// M mutes apart from the sliders: they keep their values and the page
// shows the mute; OK after a mute stores the volumes as they stand.
TEST_F(OptionSceneTest, TheSlidersShowTheMuteAndKeepTheirValues) {
    auto& fill = run->On<Image>("OptionPage/BgmSlider/Fill");
    EXPECT_FALSE(run->engine.FindObject("OptionPage/MutedNote", true)->activeSelf());
    run->audio.SetMuted(true);
    // One short step lets the page pick up the mute before the note and the dimmed fill are read.
    run->Run(0.05);
    EXPECT_TRUE(run->engine.FindObject("OptionPage/MutedNote", true)->activeSelf());
    EXPECT_LT(fill.color.a, 0.5f);
    EXPECT_FLOAT_EQ(Bgm().value(), 0.5f);
    EXPECT_NEAR(Db("BgmVolume"), -9.03f, 0.01f) << "the volume stays; the mute silences over it";
    EXPECT_EQ(run->audio.mixer().GroupGain("BGM"), 0.0f);
    run->Press("OptionPage/OkButton");
    EXPECT_FLOAT_EQ(SaveManager::LoadBgmVolume(), 0.5f);
    run->audio.SetMuted(false);
    run->Run(0.05);
    // With the mute lifted the group's gain comes from the unchanged parameter again: -9.03 dB is
    // a factor of about 0.354.
    EXPECT_NEAR(run->audio.mixer().GroupGain("BGM"), AudioMixer::DecibelsToGain(-9.03f), 1e-3);
}

TEST_F(OptionSceneTest, TheLanguageTogglesTakeEffectOnOkAndThePicturesFollowThemOnOpeningAPage) {
    auto& english = run->On<Toggle>("OptionPage/EnglishToggle");
    EXPECT_TRUE(run->On<Toggle>("OptionPage/JapaneseToggle").isOn());
    EXPECT_EQ(run->Text("OptionPage/Header"), "オプション");
    // Turning one toggle on must turn the other off; the page keeps its Japanese picture until
    // another page is opened.
    english.SetIsOn(true);
    EXPECT_FALSE(run->On<Toggle>("OptionPage/JapaneseToggle").isOn());
    EXPECT_EQ(SaveManager::LoadLanguageType(), 0) << "nothing stored before OK";
    EXPECT_EQ(run->On<Image>("OptionPage").sprite, "option/page_ja");
    run->Press("OptionPage/ProfileButton");
    EXPECT_EQ(run->On<Image>("ProfilePage/ProfileBg").sprite, "option/profile_en");
    // Opening the profile also changes the option page behind it and the credits' popup text,
    // which is scaled to 1.3 for English, though neither page was the one opened.
    EXPECT_EQ(run->On<Image>("OptionPage").sprite, "option/page_en");
    EXPECT_EQ(run->Text("ProfilePage/Line1"), "Name: Zoraya");
    EXPECT_FLOAT_EQ(run->Object("CreditPage/UrlPanel/PopupText").transform().localScale.x, 1.3f);
    run->Press("ProfilePage/CloseButton");
    EXPECT_TRUE(run->Shown("OptionPage"));
    run->Press("OptionPage/OkButton");
    EXPECT_EQ(SaveManager::LoadLanguageType(), 1);
    run->RunUntilScene("title");
    run->Run(0.1);
    EXPECT_EQ(run->Text("LanguageButton/Text"), "LANGUAGE: ENGLISH");
}

TEST_F(OptionSceneTest, SixTapsOnTheHostessPlayTheSixMotionsInOrderAndStartAgainEachVisit) {
    // This reference belongs to the first visit's scene; after the return the animator is fetched
    // from the controller again.
    auto& zora = *Controller().zoraAnimator;
    const char* expected[] = {"Joy2", "Mortifying_arm", "mortifying_legs_loop", "Dance1", "Throw1", "Joy1"};
    for (const char* motion : expected) {
        run->Press("ZoraButton");
        run->Run(0.15);  // past the cross-fade
        EXPECT_TRUE(zora.GetCurrentAnimatorStateInfo(0).IsName(motion)) << motion;
        // Each tap waits until the last motion has ended, 2.35 s in all, so the order is tested
        // from idle and not with taps that interrupt a motion.
        run->Run(2.2);  // back to her idle breath
        EXPECT_TRUE(zora.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "after " << motion;
    }
    run->Press("OptionPage/CancelButton");
    run->RunUntilScene("title");
    run->Press("OptionButton");
    run->RunUntilScene("option");
    run->Run(0.1);
    run->Press("ZoraButton");
    run->Run(0.15);
    EXPECT_TRUE(Controller().zoraAnimator->GetCurrentAnimatorStateInfo(0).IsName("Joy2")) << "each visit starts over";
}

TEST_F(OptionSceneTest, TheLinkPopupOpensOnlyAConfirmedSetLink) {
    run->Press("OptionPage/CreditButton");
    ASSERT_TRUE(run->Shown("CreditPage"));
    run->Press("CreditPage/MakerLink");
    EXPECT_TRUE(run->Shown("CreditPage/UrlPanel/MakerSite"));
    EXPECT_FALSE(run->Shown("CreditPage/UrlPanel/SchoolSite"));
    EXPECT_EQ(run->Text("CreditPage/UrlPanel/MakerSite/Address"), "https://maker.example/");
    // UrlType holds the pending request: 1 for the maker's link, and 0 again once the player
    // declines.
    EXPECT_EQ(Controller().UrlType, 1);
    run->Press("CreditPage/UrlPanel/NoButton");
    EXPECT_FALSE(run->Shown("CreditPage/UrlPanel"));
    EXPECT_EQ(Controller().UrlType, 0);
    EXPECT_TRUE(opener.Opened().empty()) << "declining opens nothing";
    // A confirm with the popup closed must not read UrlType 0 as a request.
    Controller().OnClicCreditOkButton();
    EXPECT_TRUE(opener.Opened().empty());

    run->Press("CreditPage/MakerLink");
    run->Press("CreditPage/UrlPanel/YesButton");
    // The recorder keeps its list through the test, so the size of 1 here is also the expected
    // size after the school's link is confirmed below.
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened()[0], "https://maker.example/");
    EXPECT_FALSE(run->Shown("CreditPage/UrlPanel"));

    // The school's link is not set in this build: its confirmation says so
    // and opens nothing.
    run->Press("CreditPage/SchoolLink");
    EXPECT_EQ(run->Text("CreditPage/UrlPanel/SchoolSite/Address"), "（このビルドにはリンクがありません）");
    run->Press("CreditPage/UrlPanel/YesButton");
    EXPECT_EQ(opener.Opened().size(), 1u);

    // Captures from here on, so the count covers just the three bad indices, one warning for each;
    // none of them may bring up the popup.
    ScopedLogCapture log(LogLevel::Warning);
    for (int bad : {-1, 2, 7}) Controller().OnClicUrlButton(bad);
    EXPECT_EQ(log.Count("has no confirmation content"), 3);
    EXPECT_FALSE(run->Shown("CreditPage/UrlPanel"));
    // Leaving the credits with the popup open closes it.
    run->Press("CreditPage/MakerLink");
    run->Press("CreditPage/CloseButton");
    EXPECT_FALSE(Controller().urlPopupOpen);
    // The credits are opened again because the flag alone does not show that the panel itself was
    // put away.
    run->Press("OptionPage/CreditButton");
    EXPECT_FALSE(run->Shown("CreditPage/UrlPanel"));
}

}  // namespace
