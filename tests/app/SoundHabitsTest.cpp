// The desktop's sound habits: M mutes everything and the choice outlives a
// restart; a window that goes away pauses the game (time, auto spin, sound)
// and it goes on from exactly there when the window is back.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "FocusPause.h"
#include "SoundChoices.h"
#include "controller/GameAudioSource.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "support/GameSceneRun.h"
#include "support/TempFolder.h"

namespace {

using platform::Key;

// One start of the game's sound over the save file at `file`: the mute as
// the program keeps it; `press` presses M once.
bool StartAndMaybePressM(const std::filesystem::path& file, bool press) {
    auto opened = platform::SqliteKeyValueStore::Open(file);
    EXPECT_TRUE(opened) << opened.error;
    ScopedSaveStore save(*opened.store);
    platform::Engine engine(1);
    platform::AudioSystem audio;
    audio.Attach(engine);
    app::KeepMuteInSave(audio);
    if (press) {
        engine.input().InjectKey(Key::M, true);
        engine.Advance(1.0 / 60);
        engine.input().InjectKey(Key::M, false);
    }
    engine.Advance(1.0 / 60);
    const bool muted = audio.muted();
    EXPECT_EQ(audio.mixer().GroupGain("BGM") == 0.0f, muted);
    EXPECT_EQ(audio.mixer().GroupGain("SE") == 0.0f, muted);
    engine.Shutdown();
    audio.Detach(engine);
    return muted;
}

TEST(SoundHabitsTest, MuteIsRememberedAcrossARestartAndLeavesTheVolumesAlone) {
    const TempFolder folder{"dartsbar-mute"};
    const auto file = folder.path() / "save.db";
    {
        auto opened = platform::SqliteKeyValueStore::Open(file);
        ScopedSaveStore save(*opened.store);
        SaveManager::SaveBgmVolume(0.4f);
        SaveManager::SaveSeVolume(0.7f);
    }
    EXPECT_FALSE(StartAndMaybePressM(file, false)) << "a fresh game is not muted";
    EXPECT_TRUE(StartAndMaybePressM(file, true));
    EXPECT_TRUE(StartAndMaybePressM(file, false)) << "still muted after a restart";
    EXPECT_FALSE(StartAndMaybePressM(file, true)) << "M again unmutes";
    EXPECT_FALSE(StartAndMaybePressM(file, false));
    auto opened = platform::SqliteKeyValueStore::Open(file);
    ScopedSaveStore save(*opened.store);
    EXPECT_FLOAT_EQ(SaveManager::LoadBgmVolume(), 0.4f);
    EXPECT_FLOAT_EQ(SaveManager::LoadSeVolume(), 0.7f);
}

// A device that plays nothing but says what it was asked.
struct RecordingDevice final : platform::AudioDevice {
    bool paused = false;
    int plays = 0;
    std::vector<platform::VoiceId> live;
    bool IsSilent() const override { return false; }
    platform::VoiceId Play(const platform::AudioClipPtr&, float, bool) override {
        ++plays;
        live.push_back(plays);
        return plays;
    }
    void Stop(platform::VoiceId v) override { std::erase(live, v); }
    bool IsPlaying(platform::VoiceId v) const override { return std::find(live.begin(), live.end(), v) != live.end(); }
    void SetGain(platform::VoiceId, float) override {}
    void SetPaused(bool p) override { paused = p; }
};

TEST(SoundHabitsTest, AWindowThatGoesAwayPausesSoundAndAutoSpinAndComesBackWhereItStood) {
    RecordingDevice device;
    GameLaunchOptions launch;
    launch.autoSpin = 50;
    GameSceneRun run({.seed = 7, .launch = launch, .services = [&device](platform::Engine& e) {
                          e.Find<platform::AudioSystem>()->SetDevice(&device);
                      }});
    auto* start = run.engine.FindObject("InGameSounds/StartSound", true)->GetComponent<GameAudioSource>();
    FocusPause away;
    // The main loop's frame: nothing advances while the window is away.
    auto frame = [&] {
        if (away.Update(&device)) run.Step();
    };
    // No window manager ever gave the focus: never paused.
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_FALSE(device.paused);
    ASSERT_GT(start->playCount(), 0) << "auto spin is spinning";

    away.SetFocused(true);
    for (int i = 0; i < 45; ++i) frame();  // mid-spin
    away.SetFocused(false);
    const double time = run.engine.time().time();
    const int spins = start->playCount();
    const int plays = device.plays;
    const double money = SaveManager::LoadHaveMedalNum();
    for (int i = 0; i < 600; ++i) frame();  // ten seconds away
    EXPECT_TRUE(device.paused);
    EXPECT_DOUBLE_EQ(run.engine.time().time(), time) << "game time stands still";
    EXPECT_EQ(start->playCount(), spins) << "no spin starts";
    EXPECT_EQ(device.plays, plays) << "no sound starts";
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), money);

    away.SetMinimized(true);
    away.SetFocused(true);
    frame();
    EXPECT_TRUE(device.paused) << "minimised pauses even with the focus";
    away.SetMinimized(false);
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_FALSE(device.paused);
    EXPECT_NEAR(run.engine.time().time(), time + 10.0, 0.05) << "on from where it stood";
    EXPECT_GT(start->playCount(), spins) << "auto spin goes on";

    FocusPause off(false);
    off.SetFocused(true);
    off.SetFocused(false);
    EXPECT_TRUE(off.Update(&device)) << "--no-pause never pauses";
}

}  // namespace
