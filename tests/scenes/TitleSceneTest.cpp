// The title scene played headless: the first start (language, play mode,
// build number), the caution for players of old builds, the language key,
// the windows' close routine, and START to the game behind the panel.
#include <gtest/gtest.h>

#include "controller/SlotMachine.h"
#include "frontend/NetworkMenu.h"
#include "frontend/SceneLoader.h"
#include "frontend/StartingSetting.h"
#include "persistence/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "support/FrontendSceneRun.h"
#include "support/ScopedEnv.h"

using namespace platform;

namespace {

// A store as an earlier run of the game left it.
struct SavedStore {
    // The scenes get a pointer to this store, so a SavedStore is declared before the run that uses
    // it and outlives it.
    MemoryKeyValueStore store;
    // An empty optional or a false flag leaves its key out altogether, which is how a test stands
    // for a value never saved. The defaults give a balance of 2345.50 and language 1.
    explicit SavedStore(std::optional<int> buildNumber, bool medals = true, std::optional<int> language = 1) {
        if (medals) store.SetString("have_medal_num", "2345.50");
        if (buildNumber) store.SetInt("before_client_version", *buildNumber);
        if (language) store.SetInt("language_type", *language);
    }
};

TEST(TitleSceneTest, FirstStartSetsLanguageModeAndBuildThenStartReachesTheGame) {
    for (const char* locale : {"ja_JP.UTF-8", "en_GB.UTF-8", "fr_FR.UTF-8"}) {
        // Set before the run is built, because the first start picks the language from it. Only a
        // locale beginning with "ja" gives 0; English and French both give 1.
        ScopedEnv lcAll("LC_ALL", locale);
        FrontendSceneRun run;
        const int expected = std::string(locale).starts_with("ja") ? 0 : 1;
        EXPECT_EQ(SaveManager::LoadLanguageType(), expected) << locale;
        EXPECT_EQ(SaveManager::LoadGamePlayMode(), 0);
        EXPECT_EQ(SaveManager::LoadBeforeClientVersion(), 1201);
        EXPECT_FALSE(run.Shown("Ver1030UserCautionWindow")) << "a first-time player never sees the caution";
        EXPECT_EQ(run.Text("LanguageButton/Text"), expected == 0 ? "言語：日本語" : "LANGUAGE: ENGLISH");
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(run.engine.scenes().MissedLookups().empty()) << run.engine.scenes().MissedLookups().front();
    }
    // A stored language is never replaced by the system's.
    ScopedEnv lcAll("LC_ALL", "ja_JP.UTF-8");
    // Language 1 under a Japanese locale, which alone would give 0, so the result tells which of
    // the two was used.
    SavedStore saved(1201, true, 1);
    FrontendSceneRun again({.store = &saved.store});
    EXPECT_EQ(SaveManager::LoadLanguageType(), 1);
}

TEST(TitleSceneTest, StartStoresOfflineAndShowsTheSavedGameOneSecondAfterItIsReady) {
    SavedStore saved(1201);
    FrontendSceneRun run({.store = &saved.store});
    // Written after the scene has started, so the 0 expected below has to come from the press.
    saved.store.SetInt("gameplay_mode", 1);  // whatever the mode, START plays offline
    const double pressed = run.engine.time().time();
    ASSERT_TRUE(run.Press("StartButton"));
    EXPECT_EQ(SaveManager::LoadGamePlayMode(), 0) << "START writes OFFLINE before the game loads";
    EXPECT_TRUE(run.Shown(std::string(SceneLoader::kPanelPath)));
    for (int i = 0; i < 10; ++i) run.Press("StartButton");  // taps on a covered screen: nothing more
    const double shown = run.RunUntilScene("game");
    // One second plus one frame, give or take a frame and a half: about 0.992 to 1.042 s after the
    // press. A load started again by the extra taps would fall outside if it restarted the wait.
    EXPECT_NEAR(shown - pressed, 1.0 + 1.0 / 60, 1.5 / 60);
    run.Run(2.0);  // the balance label counts up to what is saved
    EXPECT_EQ(run.Text("MoneyLabel"), "2345.50");
}

TEST(TitleSceneTest, TheCautionShowsOnceForASavedBalanceFromABuildBefore1100) {
    struct Case {
        std::optional<int> build;
        bool medals;
        bool shown;
    };
    // 1099 and 1100 sit on either side of the limit. With a balance, a missing build number counts
    // as old; with neither, it is a first start and no caution shows.
    for (Case c : {Case{std::nullopt, true, true}, Case{1030, true, true}, Case{1099, true, true},
                   Case{1100, true, false}, Case{1201, true, false}, Case{std::nullopt, false, false}}) {
        SavedStore saved(c.build, c.medals);
        {
            // The inner block ends this run before the next one starts on the same store, so the
            // second start sees only what the first one saved.
            FrontendSceneRun run({.store = &saved.store});
            EXPECT_EQ(run.Shown("Ver1030UserCautionWindow"), c.shown) << c.build.value_or(-1) << " " << c.medals;
            EXPECT_EQ(SaveManager::LoadBeforeClientVersion(), 1201);
        }
        FrontendSceneRun next({.store = &saved.store});
        EXPECT_FALSE(next.Shown("Ver1030UserCautionWindow")) << "the caution comes once";
    }
}

TEST(TitleSceneTest, TheLanguageKeyFlipsEveryTextAndTheNoticeTitleSize) {
    SavedStore saved(1201, true, 0);
    FrontendSceneRun run({.store = &saved.store});
    auto& noticeTitle = run.On<Text>("TermsWindow/Panel/Title");
    EXPECT_EQ(noticeTitle.text, "オンラインアカウントサービス終了のお知らせ");
    EXPECT_FLOAT_EQ(noticeTitle.fontSize, 28);
    run.Press("LanguageButton");
    EXPECT_EQ(SaveManager::LoadLanguageType(), 1);
    EXPECT_FLOAT_EQ(noticeTitle.fontSize, 20);
    EXPECT_EQ(run.Text("LanguageButton/Text"), "LANGUAGE: ENGLISH");
    // Build 1201 does not bring up the caution, so this also checks that a window not on show
    // changes its language.
    EXPECT_EQ(run.Text("Ver1030UserCautionWindow/Panel/Top"), "Attention: To players earlier\nthan Ver.1.0.3.");
    EXPECT_EQ(run.Text("TermsWindow/Panel/ReturnButton/Text"), "BACK");
    run.Press("LanguageButton");
    EXPECT_EQ(SaveManager::LoadLanguageType(), 0);
    EXPECT_FLOAT_EQ(noticeTitle.fontSize, 28);
    EXPECT_EQ(run.Text("Hint"), "STARTをクリックしてプレイ");
}

TEST(TitleSceneTest, ADoublePressClosesAWindowOnceAndAnEarlyCloseReversesFromWhereItIs) {
    SavedStore saved(std::nullopt);  // shows the caution
    FrontendSceneRun run({.store = &saved.store});
    auto& menu = run.On<NetworkMenu>("TitleController");
    auto& caution = *menu.Ver1030UserCautionWindowAnim;
    ASSERT_TRUE(run.Shown("Ver1030UserCautionWindow"));
    run.Run(1.0);  // the opening has finished and holds past its end
    // The precondition for the timing below: the state's time has run on past 1. A close that
    // wound back through the held time too would take about as long as the wait, not 0.3 s.
    ASSERT_GT(caution.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    run.Press("Ver1030UserCautionWindow/Panel/OkButton");
    EXPECT_FLOAT_EQ(caution.GetFloat("Speed"), -1);
    run.Press("Ver1030UserCautionWindow/Panel/OkButton");  // finds a close running: nothing
    run.Press("Ver1030UserCautionWindow/Panel/ReturnButton");
    // Played back from its end: 0.3 s of opening takes 0.3 s to close.
    run.Run(0.2);
    // After 0.2 s of a 0.3 s close the window is still there; after 0.4 s it is gone.
    EXPECT_TRUE(run.Shown("Ver1030UserCautionWindow"));
    run.Run(0.2);
    EXPECT_FALSE(run.Shown("Ver1030UserCautionWindow"));
    // The speed must be back to 1 once the window is closed, or its next opening would play
    // backwards.
    EXPECT_FLOAT_EQ(caution.GetFloat("Speed"), 1);

    // The notice closed half-way through its opening turns back from there.
    run.Press("NetworkButton");
    auto& notice = *menu.TermsWindowAnim;
    run.Run(0.1);
    const float opened = notice.GetCurrentAnimatorStateInfo(0).normalizedTime;
    // These bounds make sure the close starts in mid-opening; at either end, turning back could
    // not be told from a jump.
    ASSERT_GT(opened, 0.2f);
    ASSERT_LT(opened, 0.6f);
    const float scale = run.Object("TermsWindow/Panel").transform().localScale.x;
    run.Press("TermsWindow/Panel/ReturnButton");
    run.Step();
    EXPECT_LT(notice.GetCurrentAnimatorStateInfo(0).normalizedTime, opened);
    EXPECT_NEAR(run.Object("TermsWindow/Panel").transform().localScale.x, scale, 0.05f) << "no jump";
    // What took 0.1 s to open closes in the same time. A close from the far end would need longer
    // than this, as 0.1 s covered less than 0.6 of the opening.
    run.Run(0.15);
    EXPECT_FALSE(run.Shown("TermsWindow"));
    // Opened again, it plays its opening from the start.
    run.Press("NetworkButton");
    run.Step();
    EXPECT_TRUE(run.Shown("TermsWindow"));
    // One step in, a low time shows a fresh start rather than a resumed position.
    EXPECT_LT(notice.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
}

TEST(TitleSceneTest, TheLoopFollowsTheIntroWithinAFrameAndTheLogKeepsWarnings) {
    FrontendSceneRun run;
    auto& intro = run.On<AudioSource>("InTitleSounds/TitleBGM");
    auto& loop = run.On<AudioSource>("InTitleSounds/TitleBGMLoop");
    EXPECT_TRUE(intro.isPlaying());
    EXPECT_FALSE(loop.isPlaying());
    const double introLength = intro.clip->length();
    // Stops 0.05 s, about three frames, before the intro's end, taking the length from the clip
    // itself. The 12 steps that follow carry the test across the change.
    run.Run(introLength - 0.05);
    EXPECT_FALSE(loop.isPlaying());
    bool gap = false;
    for (int i = 0; i < 12; ++i) {
        run.Step();
        // Looked at after each step: one frame with neither source playing counts as a gap, while
        // an overlap is accepted.
        if (!intro.isPlaying() && !loop.isPlaying()) gap = true;
    }
    EXPECT_FALSE(gap);
    EXPECT_TRUE(loop.isPlaying());
    loop.Stop();
    run.Step();
    EXPECT_TRUE(loop.isPlaying()) << "the loop restarts whenever it stops";
    EXPECT_FALSE(Log::IsOn(LogLevel::Info));
    EXPECT_TRUE(Log::IsOn(LogLevel::Warning));
}

}  // namespace
