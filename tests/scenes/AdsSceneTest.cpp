// The medal sources on the game scene, headless with virtual time and a set
// clock: the GET MEDALS popup and its rewarded video, the time bonus, the
// way back to spinning from an empty balance, and processes killed while
// videos and time bonus presses run.
#include <gtest/gtest.h>

#include <functional>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "AdsGameRun.h"
#include "persistence/MedalJournal.h"
#include "platform/services/FixedLocalClock.h"
#include "persistence/MeterAudit.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SaveDatabase.h"
#include "support/TempFolder.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/RectGraphic.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

// Path of the button that starts the rewarded video. It lies under adPopupBg, so the tests open
// the popup before they press it.
constexpr const char* kWatch = "adPopupBg/adButton";

// Counts the journal's records of one cause among its newest 1000; anything older would not be
// counted. Adding the comparison's bool adds 1 for each match.
int JournalCount(AdsGameRun& g, MedalCause cause) {
    int n = 0;
    for (const JournalRecord& r : g.run->session.Journal().ReadLast(1000)) n += r.cause == cause;
    return n;
}

// Checks the store against the balance SaveManager loads, not the one in g.Money(), so it tests
// what would be there after a restart.
bool AuditAddsUp(AdsGameRun& g) {
    return MeterAudit::Check(g.run->store, SaveManager::LoadHaveMedalNum()).ok;
}

}  // namespace

// While the video's wild grows into its column, the column stays under the
// headline: no picture reaches above the caption's box at any frame.
TEST(AdsSceneTest, TheVideosWildColumnStaysUnderItsHeadline) {
    // The default options load an ad in 0.5 s, so the 1 s run below leaves a video ready before
    // the popup asks for one.
    AdsGameRun g({});
    g.Run(1.0);
    ASSERT_TRUE(g.Press("AdvertisementButton"));
    ASSERT_TRUE(g.Press(kWatch));
    g.Run(0.05);
    GameObject* caption = g.engine().FindObject("AdsManager/LocalAdScreen/RewardedVideo/Caption", true);
    ASSERT_NE(caption, nullptr);
    // Positions are centres and y grows upward, so taking off half the caption's height gives its
    // lower edge.
    const float captionBottom = caption->transform().position().y - caption->GetComponent<Text>()->size.y / 2;
    // The wild's part is the first quarter of the 15 s video.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        // The pictures are looked up again by name in each frame, and a hidden one is skipped
        // because it can cover nothing.
        for (const char* name : {"Art1", "Art2", "Art3"}) {
            GameObject* art = caption->parent()->FindChild(name);
            ASSERT_NE(art, nullptr);
            if (!art->activeInHierarchy()) continue;
            // The upper edge takes the world scale into account, since a picture that grows by
            // scaling keeps its size field. A 100 unit picture at scale 1.5 reaches 75 above its
            // centre.
            const float top = art->transform().position().y + art->GetComponent<Image>()->size.y * art->transform().lossyScale().y / 2;
            ASSERT_LE(top, captionBottom + 0.5f) << name << " at frame " << frame;
        }
        // Single frames keep a brief overshoot from slipping between two checks. The 180 steps
        // cover 3 s, inside the 3.75 s that a quarter of the video lasts.
        g.Run(1.0 / 60);
    }
}

// Follows one reward from the press to the payment. The balance must stay put while the video
// plays, rise by 500 after it closes, and then hold still, with a single journal record and no
// pending reward left in the save.
TEST(AdsSceneTest, GetMedalsOpensThePopupAndAVideoWatchedToTheEndPays500Once) {
    AdsGameRun g({});
    g.Run(1.0);
    const double before = g.Money();
    ASSERT_TRUE(g.Press("AdvertisementButton"));
    EXPECT_TRUE(g.Shown("adPopupBg"));
    EXPECT_TRUE(g.Shown(kWatch));
    EXPECT_FALSE(g.Shown("adPopupBg/NoVideo"));
    g.Run(0.1);
    EXPECT_TRUE(g.local.BannerVisible()) << "the banner shows with the popup";

    ASSERT_TRUE(g.Press(kWatch));
    g.Run(0.1);
    ASSERT_TRUE(g.local.showing().has_value());
    EXPECT_TRUE(g.Shown("AdsManager/LocalAdScreen/RewardedVideo"));
    // A second tap while the video runs starts nothing.
    g.slot->getMedals.OnClickShowInterstitial();
    EXPECT_TRUE(g.ads->RewardVideoRunning());
    // Together with the 0.1 s above this makes 15.1 s, just past the end of the 15 s video. The ad
    // stays on screen until Close, which lets the test tell finished from closed.
    g.Run(15.0);
    EXPECT_TRUE(g.local.showing()->finished);
    EXPECT_DOUBLE_EQ(g.Money(), before) << "paid when the video closes";
    g.local.Close();
    // Close pays nothing by the next line of the test; the game needs some frames to notice it and
    // pay.
    g.Run(0.2);
    EXPECT_DOUBLE_EQ(g.Money(), before + 500);
    EXPECT_TRUE(g.Shown("GetMedalEffect_Reward"));
    EXPECT_EQ(JournalCount(g, MedalCause::RewardedVideo), 1);
    // A pending reward left at 1 would be paid again at the next start, so the payment has to
    // clear it.
    EXPECT_EQ(SaveManager::LoadRewardVideoPending(), 0);
    g.Run(5.0);
    EXPECT_DOUBLE_EQ(g.Money(), before + 500) << "and never again";
    EXPECT_FALSE(g.Shown("GetMedalEffect_Reward")) << "the effect goes by itself";
    EXPECT_TRUE(AuditAddsUp(g));
    EXPECT_EQ(g.run->audio.sounds().standIns(), 0) << "the video's music and the reward ship as files";
}

// Taps go to the ad on screen, never to the machine below it.
TEST(AdsSceneTest, AFullScreenAdTakesTheTapsAndItsCloseButtonClosesIt) {
    AdsGameRun g({});
    g.Run(1.0);
    // Reads the local position as a point on the screen, which holds while the object's parents
    // sit at the centre unscaled.
    auto at = [&](const char* path) {
        const Vec3 p = g.engine().FindObject(path, true)->transform().localPosition;
        return Vec2{p.x, p.y};
    };
    g.Tap(at("AdvertisementButton"));
    ASSERT_TRUE(g.Shown("adPopupBg"));
    g.Tap(at("adPopupBg/adButton"));
    g.Run(0.1);
    ASSERT_TRUE(g.local.showing().has_value());
    // The spin button lies under the ad here. Reels that turn would mean the tap went through to
    // the machine.
    g.Tap(at("SpinButton"));
    EXPECT_FALSE(ReelsTurning(g.slot->Phase()));
    // The screen is 1136 by 640 units with its origin in the middle, so this is the point (510,
    // 262), 58 units in from the top right corner.
    g.Tap({1136.0f / 2 - 58, 640.0f / 2 - 58});  // the close button
    g.Run(0.1);
    EXPECT_FALSE(g.local.showing().has_value());
    EXPECT_TRUE(g.Shown("adPopupBg")) << "back on the popup";
}

// Runs one video per case and compares the balance, the journal and the routine's state
// afterwards. A case that pays nothing must leave no journal record either, and the routine has to
// end in every case, or the next video could not start.
TEST(AdsSceneTest, WhatAVideoPaysByHowItEnds) {
    struct Case {
        const char* what;
        LocalAdSettings ads;
        double closeAt;  // seconds into the video
        double paid;
    };
    // The video lasts 15 s: 5.0 closes it before its end, and 15.5 lets it finish, with the reward
    // arriving after the close. A fail rate of 1.0 makes each display fail, so that case closes at
    // once.
    const Case cases[] = {
        {"closed early", {.loadSeconds = 0.5, .seed = 7}, 5.0, 0},
        {"reward reported after the close", {.loadSeconds = 0.5, .rewardAfterHidden = true, .seed = 7}, 15.5, 500},
        {"failed to display", {.loadSeconds = 0.5, .displayFailRate = 1.0, .seed = 7}, 0.0, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own game, so no balance, journal or pending reward carries over from
        // the one before.
        AdsGameRun g({.ads = c.ads});
        g.Run(1.0);
        const double before = g.Money();
        g.Press("AdvertisementButton");
        ASSERT_TRUE(g.Press(kWatch)) << c.what;
        g.Run(c.closeAt);
        g.local.Close();
        // A full second leaves room for a reward that is reported after the video has gone.
        g.Run(1.0);
        EXPECT_DOUBLE_EQ(g.Money(), before + c.paid) << c.what;
        EXPECT_EQ(JournalCount(g, MedalCause::RewardedVideo), c.paid > 0 ? 1 : 0) << c.what;
        EXPECT_FALSE(g.ads->RewardVideoRunning()) << c.what << ": the routine ended";
        // Fails just when the effect shows without a payment; in the paid case it passes whether
        // or not the effect is still on screen.
        EXPECT_FALSE(g.Shown("GetMedalEffect_Reward") && c.paid == 0) << c.what;
    }
}

// What the popup says after a video: at the moment the 500 medals are paid
// it says nothing else (and the "+500" sits inside its frame), then thanks;
// a video closed early is told that only a video watched to the end pays.
TEST(AdsSceneTest, ThePopupsWordsAfterAVideoSayHowItEnded) {
    struct Case {
        const char* what;
        double closeAt;
        const char* note;  // shown once the video has closed and any burst has gone
    };
    for (const Case& c : {Case{"watched to the end", 15.5, "adPopupBg/VideoPaid"},
                          Case{"closed early", 5.0, "adPopupBg/VideoEndedEarly"}}) {
        SCOPED_TRACE(c.what);
        // With a 60 s load, a next video begun once this one is taken cannot be ready in the 15.5
        // s of play and the 4 s watched below. The NoVideo note therefore has a reason to appear,
        // and the test can see whether it collides with the others.
        AdsGameRun g({.ads = {.loadSeconds = 60.0, .seed = 7}});
        g.Run(61.0);
        g.Press("AdvertisementButton");
        ASSERT_TRUE(g.Press(kWatch));
        g.Run(c.closeAt);
        g.local.Close();
        bool burstSeen = false;
        for (int i = 0; i < 60 * 4; ++i) {
            // One step at a time for 240 steps, so that even a single frame with two notes, or
            // with a note over the burst, is caught.
            g.run->Step();
            const bool burst = g.Shown("GetMedalEffect_Reward");
            burstSeen = burstSeen || burst;
            // Each Shown adds 0 or 1, which makes the sum the number of notes on screen together.
            const int notes = g.Shown("adPopupBg/NoVideo") + g.Shown("adPopupBg/VideoPaid") + g.Shown("adPopupBg/VideoEndedEarly");
            if (burst) EXPECT_EQ(notes, 0) << "a note over the 500 medals' burst at step " << i;
            EXPECT_LE(notes, 1);
        }
        // The comparison goes through std::string because two char pointers would compare
        // addresses, not words.
        EXPECT_EQ(burstSeen, std::string(c.what) == "watched to the end");
        EXPECT_TRUE(g.Shown(c.note));
        // The "+500" lies inside the popup's panel.
        const Vec3 plus = g.engine().FindObject("GetMedalEffect_Reward/Text", true)->transform().position();
        const Vec3 panel = g.engine().FindObject("adPopupBg/Panel", true)->transform().position();
        const auto* plusText = g.engine().FindObject("GetMedalEffect_Reward/Text", true)->GetComponent<Text>();
        // Half the font size below the text's centre is taken as its lower edge. It may lie at
        // most 150 units below the panel's centre: 340 / 2 - 20.
        EXPECT_GE(plus.y - plusText->fontSize / 2, panel.y - 340.0f / 2 + 20) << "clear of the panel's lower frame";
    }
}

// The banner shows with a dialog, over no meter and no control.
TEST(AdsSceneTest, TheBannerCoversNoMeterAndNoControl) {
    AdsGameRun g({});
    g.Run(1.0);
    // The shortage dialog brings up the banner without the medals popup being involved.
    g.slot->popups.ShowNotEnoughMedal(true);
    g.Run(0.5);
    ASSERT_TRUE(g.local.BannerVisible());
    GameObject* banner = g.engine().FindObject("AdsManager/LocalAdScreen/Banner", true);
    ASSERT_TRUE(banner && banner->activeInHierarchy());
    // Turns a centre and a scaled size into a rectangle with its corner at the lower left. An
    // object without a graphic gets size zero, which can overlap nothing.
    auto rectOf = [](GameObject& o) {
        const auto* graphic = o.GetComponent<RectGraphic>();
        const Vec3 at = o.transform().position();
        const Vec3 scale = o.transform().lossyScale();
        const float w = graphic ? graphic->size.x * scale.x : 0, h = graphic ? graphic->size.y * scale.y : 0;
        return Rect{at.x - w / 2, at.y - h / 2, w, h};
    };
    const Rect b = rectOf(*banner);
    int checked = 0;
    // Walks the graphics of the game's canvas and picks out controls by their Button and meters by
    // name. A meter whose name matches none of these patterns is not checked.
    for (RectGraphic* graphic : g.engine().FindObject("Canvas_Game_UI", true)->GetComponentsInChildren<RectGraphic>()) {
        GameObject& o = graphic->gameObject();
        const bool control = o.GetComponent<Button>() != nullptr;
        const bool meter = o.name().find("Meter") != std::string::npos || o.name() == "WinLabel" ||
                           o.name() == "MoneyLabel" || o.name() == "BetLabel";
        if (!(control || meter) || !o.activeInHierarchy()) continue;
        const Rect r = rectOf(o);
        const Rect overlap = r.Intersect(b);
        // Rectangles that merely share an edge have an overlap of zero width or height and pass.
        EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << "the banner covers " << o.Path();
        ++checked;
    }
    // Without this count the test would pass on an empty selection, for example after the meters
    // and buttons were renamed or moved to another canvas.
    EXPECT_GT(checked, 10);
}

// Attaches the provider without ads. The popup must still open and close, so that the player is
// not stuck in it, with the note in place of the watch button.
TEST(AdsSceneTest, WithoutAdsTheWatchButtonIsHiddenAndTheNoteSaysWhy) {
    AdsGameRun g({.noAds = true});
    g.Run(3.0);
    ASSERT_TRUE(g.Press("AdvertisementButton"));
    EXPECT_TRUE(g.Shown("adPopupBg"));
    EXPECT_FALSE(g.Shown(kWatch));
    g.Run(0.1);
    EXPECT_TRUE(g.Shown("adPopupBg/NoVideo"));
    ASSERT_TRUE(g.Press("adPopupBg/CloseButton"));
    EXPECT_FALSE(g.Shown("adPopupBg"));
}

// Builds the save that a kill between the report of a reward and its payment leaves behind, then
// starts a game on it.
TEST(AdsSceneTest, ARewardLeftUnpaidByAKillIsPaidOnceAtTheNextStart) {
    MemoryKeyValueStore store;
    {
        // The block ends the save binding before the game opens the same store.
        ScopedSaveStore save(store);
        SaveManager::SaveRewardVideoPending(1);
        // The video the reward was reported for.
        platform::FixedLocalClock clock;
        // The mark is written with the current balance, so the journal shows a video begun before
        // the pending reward is paid.
        MedalJournal(store, clock).AppendMark(MedalCause::VideoStart, SaveManager::LoadHaveMedalNum());
    }
    AdsGameRun g({.store = &store});
    g.Run(1.0);
    // The empty save starts at 1000 medals, and the reward comes on top within the first second
    // without any press.
    EXPECT_DOUBLE_EQ(g.Money(), 1000 + 500);
    g.Run(2.0);
    EXPECT_DOUBLE_EQ(g.Money(), 1000 + 500);
    EXPECT_EQ(JournalCount(g, MedalCause::RewardedVideo), 1);
    EXPECT_EQ(SaveManager::LoadRewardVideoPending(), 0);
    EXPECT_TRUE(AuditAddsUp(g));
}

// A player with 0.20 medals cannot spin; each medal source gets them going.
TEST(AdsSceneTest, APlayerAtTwentyCentsGetsBackToSpinningThroughEachPath) {
    // Each path starts from the open shortage popup; take carries it through to the payment, and
    // gain is what it must add to 0.20.
    struct Path {
        const char* what;
        double gain;
        std::function<void(AdsGameRun&)> take;
    };
    const Path paths[] = {
        {"rewarded video from the shortage popup", 500,
         [](AdsGameRun& g) {
             ASSERT_TRUE(g.Press("NotEnoughMedal/GetMedalsButton"));
             EXPECT_FALSE(g.Shown("NotEnoughMedal"));
             ASSERT_TRUE(g.Press(kWatch));
             g.Run(15.5);
             g.local.Close();
             g.Run(0.5);
         }},
        {"time bonus", 100,
         [](AdsGameRun& g) {
             ASSERT_TRUE(g.Press("NotEnoughMedal/OkButton"));
             ASSERT_TRUE(g.Press("MedalPlusButtonMintes/TimeBonusButton"));
             g.Run(0.1);
             // The full wait still shows after 0.1 s, as the set clock is moved by Advance and not
             // by running frames.
             EXPECT_EQ(g.run->Text("MedalPlusButtonMintes/TimeBonusButton/Text"), "30:00");
         }},
    };
    for (const Path& p : paths) {
        MemoryKeyValueStore store;
        {
            ScopedSaveStore save(store);
            SaveManager::SaveHaveMedalNum(0.20);
        }
        AdsGameRun g({.store = &store});
        g.Run(1.0);
        // The press itself succeeds even though the spin is refused: the button stays active and
        // answers with the shortage popup.
        ASSERT_TRUE(g.Press("SpinButton"));
        EXPECT_FALSE(ReelsTurning(g.slot->Phase())) << p.what;
        EXPECT_TRUE(g.Shown("NotEnoughMedal")) << p.what;
        p.take(g);
        EXPECT_DOUBLE_EQ(g.Money(), 0.20 + p.gain) << p.what;
        ASSERT_TRUE(g.Press("SpinButton")) << p.what;
        EXPECT_TRUE(ReelsTurning(g.slot->Phase())) << p.what;
        // The spin has to finish before the audit, so that the stake and a possible win are both
        // booked.
        g.RunUntilInput();
        EXPECT_TRUE(AuditAddsUp(g)) << p.what;
    }
}

// Uses two games on one store. The first takes the bonus, the second starts 12 minutes later and
// must go on with the same wait instead of starting afresh.
TEST(AdsSceneTest, TheTimeBonusGlowsWhenAvailableAndSurvivesARestart) {
    MemoryKeyValueStore store;
    const DateTime noon = DateTime::FromLocal(2026, 12, 24, 12, 0, 0);
    {
        // The braces destroy the first game before the second is built, so the two never share the
        // store.
        AdsGameRun g({.store = &store, .now = noon});
        g.Run(0.5);
        EXPECT_EQ(g.run->Text("MedalPlusButtonMintes/TimeBonusButton/Text"), "TIME\nBONUS");
        EXPECT_TRUE(g.Shown("MedalPlusButtonMintes/backEf"));
        const double before = g.Money();
        ASSERT_TRUE(g.Press("MedalPlusButtonMintes/TimeBonusButton"));
        // The second press falls inside the new wait. Its result is not checked; what counts is
        // that the balance rises by 100, not 200.
        g.Press("MedalPlusButtonMintes/TimeBonusButton");
        g.Run(0.5);
        EXPECT_DOUBLE_EQ(g.Money(), before + 100);
        EXPECT_EQ(JournalCount(g, MedalCause::TimeBonus), 1);
    }
    // 12 of the 30 minutes have passed, which leaves the 18:00 expected below.
    AdsGameRun g({.store = &store, .now = noon + TimeSpan::FromMinutes(12)});
    g.Run(0.5);
    EXPECT_EQ(g.run->Text("MedalPlusButtonMintes/TimeBonusButton/Text"), "18:00");
    EXPECT_FALSE(g.Shown("MedalPlusButtonMintes/backEf"));
}

// The time bonus waits 30 minutes from the last one the journal holds,
// whatever became of the saved moment.
TEST(AdsSceneTest, TheTimeBonusCountsFromTheJournalWhenItsSavedMomentIsGoneOrSetBack) {
    const DateTime noon = DateTime::FromLocal(2026, 12, 24, 12, 0, 0);
    // Each edit damages the saved moment in its own way: missing, not a number, or so far back
    // that the wait would be long over if it were believed.
    struct Case {
        const char* name;
        std::function<void(platform::KeyValueStore&)> edit;
    } cases[] = {
        {"deleted", [](platform::KeyValueStore& s) { s.DeleteKey("date_time_now"); }},
        {"unreadable", [](platform::KeyValueStore& s) { s.SetString("date_time_now", "soon"); }},
        {"set back to long ago", [](platform::KeyValueStore& s) { s.SetString("date_time_now", "-9223372036854775807"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyValueStore store;
        {
            AdsGameRun g({.store = &store, .now = noon});
            g.Run(0.5);
            ASSERT_TRUE(g.Press("MedalPlusButtonMintes/TimeBonusButton"));
            g.Run(0.5);
        }
        // The edit falls between two games, so the second one meets it while starting.
        c.edit(store);
        AdsGameRun g({.store = &store, .now = noon + TimeSpan::FromMinutes(12)});
        g.Run(0.5);
        const double before = g.Money();
        EXPECT_EQ(g.run->Text("MedalPlusButtonMintes/TimeBonusButton/Text"), "18:00");
        // Whether the press is accepted is left open; the balance and the journal show that it
        // paid nothing.
        g.Press("MedalPlusButtonMintes/TimeBonusButton");
        g.Run(0.5);
        EXPECT_DOUBLE_EQ(g.Money(), before) << "no second bonus inside the 30 minutes";
        EXPECT_EQ(JournalCount(g, MedalCause::TimeBonus), 1);
    }
}

TEST(AdsSceneTest, TheRatingPromptsCloseButtonRequestsAnInterstitialAtMostEveryThirtySeconds) {
    AdsGameRun g({.ads = {.loadSeconds = 0.5, .interstitialCloseAfter = 3.0, .seed = 7}});
    // Puts the first request past the 30 s interval even if that is counted from the start of the
    // game.
    g.Run(31.0);
    g.slot->CloseEvaluation(true);
    g.slot->popups.OnClickCloseEvaluation(false);
    g.Run(0.1);
    ASSERT_TRUE(g.local.showing().has_value());
    EXPECT_TRUE(g.Shown("AdsManager/LocalAdScreen/Interstitial"));
    EXPECT_FALSE(g.Shown("AdsManager/LocalAdScreen/Interstitial/CloseButton")) << "closable after 3 s";
    // With the 0.1 s above the ad has been up for 3.2 s, past the 3.0 s after which it can be
    // closed.
    g.Run(3.1);
    ASSERT_TRUE(g.Press("AdsManager/LocalAdScreen/Interstitial/CloseButton"));
    // One second is longer than the 0.5 s load, giving a next ad time to get ready, so that its
    // absence below comes from the interval.
    g.Run(1.0);
    EXPECT_FALSE(g.local.showing().has_value());
    g.slot->CloseEvaluation(true);
    g.slot->popups.OnClickCloseEvaluation(false);
    g.Run(0.1);
    EXPECT_FALSE(g.local.showing().has_value()) << "the second request came under 30 s later";
}

// Child processes watch videos (closing some early) and press the time bonus
// on one save file and are killed with SIGKILL at random frames. After every
// restart the meters add up, no reward is paid twice (never more video
// rewards than videos begun) and none reported is lost.
TEST(AdsSceneTest, KilledWhileVideosAndTimeBonusPressesRunNoRewardIsPaidTwiceOrLost) {
    const TempFolder folder{"dartsbar-ads-kill"};
    // The fixed seed gives the same sequence of kill frames in each run of the test.
    std::mt19937 random(20261224);
    int videosBegun = 0;
    int rewardsReported = 0;
    int survived = 0;
    constexpr int kKills = 24;
    for (int kill = 0; kill < kKills; ++kill) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            // The database is opened after the fork, so the child has its own handle. The parent's
            // handle from the round before was closed at the end of that round.
            auto db = SaveDatabase::Open(folder.path().string());
            // Leaves with _exit so that the copied test process runs none of its exit handlers.
            // The parent sees a normal exit where it expects a signal.
            if (!db) ::_exit(3);
            // Videos of 2 s let several fit into the 600 frames, or 10 s, a child may get. Each
            // round starts 40 minutes after the one before: round 3 begins at 14:00.
            AdsGameRun g({.store = db.store.get(),
                          .ads = {.loadSeconds = 0.3, .rewardedSeconds = 2.0, .seed = 100u + kill},
                          .now = DateTime::FromLocal(2026, 12, 24, 12, 0, 0) + TimeSpan::FromMinutes(40 * kill),
                          .seed = 2000u + static_cast<std::uint64_t>(kill)});
            std::mt19937 mine(static_cast<unsigned>(kill));
            auto tell = [&](char c) {
                if (::write(progress[1], &c, 1) != 1) ::_exit(4);
            };
            // Holds the finished state of the previous frame, so that a video which stays on
            // screen after its end is reported once.
            bool finished = false;
            double closeAt = 2.2;
            for (int frame = 0; frame < 100000; ++frame) {
                // New actions start at every 20th frame at most, and just when no video runs and
                // the machine takes input.
                if (!g.ads->RewardVideoRunning() && InputOpen(g.slot->Phase()) && frame % 20 == 0) {
                    if (mine() % 4 == 0) {
                        g.Press("MedalPlusButtonMintes/TimeBonusButton");
                        // Moves the clock past the 30 minute wait, so that a later press in this
                        // child can pay again.
                        g.clock.Advance(TimeSpan::FromMinutes(31));
                    } else if (g.ads->RewardVideoCanShow()) {
                        g.Press("AdvertisementButton");
                        // Sent before the press: a kill between the two leaves a video counted
                        // that never began, which the upper bound below allows.
                        tell('V');
                        g.Press(kWatch);
                        // About one video in three closes after 1.0 s, halfway; the others run to
                        // 2.2 s, past their end at 2.0 s.
                        closeAt = mine() % 3 == 0 ? 1.0 : 2.2;
                    }
                }
                if (g.local.showing() && g.local.showing()->elapsed > closeAt) g.local.Close();
                g.Run(1.0 / 60);
                // The reward is reported (and saved) in the frame the video reaches its end.
                const bool end = g.local.showing() && g.local.showing()->finished;
                // Sent after the frame that saved the reward. A kill in between leaves a saved
                // reward untold, so the payments may exceed the reports but not fall below them.
                if (end && !finished) tell('R');
                finished = end;
                // Closes the frame's messages; the parent counts these dots to decide when to
                // kill.
                tell('.');
            }
            ::_exit(0);
        }
        ::close(progress[1]);
        const int frames = std::uniform_int_distribution<int>(5, 600)(random);
        for (int got = 0; got < frames;) {
            char c = 0;
            // The parent has closed its own write end, so a child that dies early ends the stream
            // and the loop stops instead of waiting forever.
            if (::read(progress[0], &c, 1) != 1) break;
            if (c == '.') ++got;
            if (c == 'V') ++videosBegun;
            if (c == 'R') ++rewardsReported;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(progress[0]);
        // A child that left through one of its _exit calls was not killed in mid-play, and the
        // round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself (status " << status << ")";

        auto db = SaveDatabase::Open(folder.path().string());
        ASSERT_TRUE(db) << db.error;
        AdsGameRun g({.store = db.store.get(), .ads = {.loadSeconds = 0.3, .seed = 1}});
        // This is the audit made at the start, on the save just as the kill left it and before the
        // run below can pay anything.
        ASSERT_TRUE(g.run->session.StartUpAudit().ok) << g.run->session.StartUpAudit().breakText;
        g.Run(1.0);  // a reward left unpaid is paid now
        EXPECT_EQ(SaveManager::LoadRewardVideoPending(), 0);
        // The journal holds the payments of the earlier rounds as well, which is why it is
        // compared with the running totals. With 5 videos begun and 3 rewards reported, 3 to 5
        // payments pass.
        const int paid = JournalCount(g, MedalCause::RewardedVideo);
        EXPECT_LE(paid, videosBegun) << "a reward paid twice";
        EXPECT_GE(paid, rewardsReported) << "a reported reward was lost";
        EXPECT_TRUE(AuditAddsUp(g));
        // HasFailure covers the whole test so far, so once a round has failed, no later one counts
        // as survived.
        if (!testing::Test::HasFailure()) ++survived;
    }
    std::printf("[ kills    ] %d of %d kills survived; %d videos begun, %d rewards reported\n", survived, kKills,
                videosBegun, rewardsReported);
    EXPECT_EQ(survived, kKills);
}
