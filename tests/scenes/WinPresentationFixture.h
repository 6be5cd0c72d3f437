#pragma once
// The win presentation as the game scene builds it, with a stand-in for
// the slot machine controller that does what the controller's fixed step
// does for it (the count-up of the win counter, the free spin result call)
// and records what the presentation asks of it. Sounds go to a device that
// records every sound started.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "persistence/SaveManager.h"
#include "platform/anim/AnimationServices.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "reels/CoinDrop.h"
#include "reels/PayLine.h"
#include "reels/TotalScoreDigit.h"
#include "reels/WinPresentationLink.h"
#include "rules/Lottery.h"
#include "scenes/WinPresentationContent.h"

class RecordingAudioDevice final : public platform::AudioDevice {
public:
    struct Played {
        std::string clip;
        bool loop;
    };
    std::vector<Played> played;

    bool IsSilent() const override { return false; }
    platform::VoiceId Play(const platform::AudioClipPtr& clip, float, bool loop) override {
        played.push_back({clip ? clip->name() : "", loop});
        return platform::kNoVoice;  // sources then keep time by game time
    }
    void Stop(platform::VoiceId) override {}
    bool IsPlaying(platform::VoiceId) const override { return false; }
    void SetGain(platform::VoiceId, float) override {}

    int Count(const std::string& clip) const {
        int n = 0;
        for (const Played& p : played) n += p.clip == clip;
        return n;
    }
    // Names played, in order, among `of`.
    std::vector<std::string> Among(const std::vector<std::string>& of) const {
        std::vector<std::string> out;
        for (const Played& p : played) {
            for (const auto& name : of) {
                if (p.clip == name) out.push_back(name);
            }
        }
        return out;
    }
};

// Stands in for SlotMachine on "SlotMachine".
class FakeSlotMachine : public platform::Component, public WinPresentationLink {
public:
    Lottery lottery{1};
    bool isInput = true;
    int autoSpinGameNum = 0;
    bool inProduct = false;
    bool freeSpinDuring = false;
    TotalScoreDigit* score = nullptr;

    int spinRequests = 0;
    int shakerShown = 0;
    int clearAnime = 0;
    int leftSeries = 0;
    int evaluationsOffered = 0;
    int interstitialsRequested = 0;
    int bannersShown = 0;
    std::vector<double> moneyShown;
    // Runs on every accepted spin request (scenario tests play spins here).
    std::function<void()> onSpin;
    // Every count passed to the counter, with the game time of its step.
    struct Step {
        double time;
        int count;
    };
    std::vector<Step> counts;

    Lottery* GetLottery() const override { return const_cast<Lottery*>(&lottery); }
    bool GetIsInput() const override { return isInput; }
    int GetAutoSpinGameNum() const override { return autoSpinGameNum; }
    bool GetProductFlag() const override { return inProduct; }
    bool GetFreeSpinDuring() const override { return freeSpinDuring; }
    // Free spins left live in the rules object, as with the real controller.
    int GetTotalFreeSpins() const override { return lottery.totalFreeSpins; }
    void SlotMachineSpin() override {
        if (!isInput) return;
        ++spinRequests;
        if (onSpin) onSpin();
    }
    void ShowFreeSpinShaker() override { ++shakerShown; }
    void ClearAnime() override { ++clearAnime; }
    void LeaveFreeSpinSeries() override {
        ++leftSeries;
        freeSpinDuring = false;
    }
    void StopFreeSpinBGM() override {}
    void SetMoney(double val) override { moneyShown.push_back(val); }
    void CloseEvaluation(bool isOn) override { evaluationsOffered += isOn; }
    void ShowInterstitial() override { ++interstitialsRequested; }
    void ShowBanner(bool isOn) override { bannersShown += isOn; }

    // The controller's fixed step, as far as the win counter is concerned.
    void FixedUpdate() override {
        if (!score) return;
        const bool counting = score->AnimetionStart;
        score->StepCount(counter_, engine().time().deltaTime());
        if (counting) counts.push_back({engine().time().time(), static_cast<int>(counter_)});
        if (freeSpinDuring && lottery.totalFreeSpins == 0 && !score->isShowGetNedalEfDuring && isInput) {
            score->ShowFreeSpinTotalPaySound();
        }
    }

private:
    float counter_ = 0;
};

// One game scene's worth of win presentation; each instance is a fresh
// engine, so a table of cases can build one per case.
class WinScene {
public:
    platform::Engine engine{1};
    platform::AnimationServices animation{engine};
    RecordingAudioDevice device;
    platform::AudioSystem audio{&device};
    platform::MemoryKeyValueStore store;
    FakeSlotMachine* host = nullptr;
    TotalScoreDigit* score = nullptr;
    PayLine* payLine = nullptr;
    CoinDrop* coins = nullptr;
    platform::GameObject* canvas = nullptr;

    WinScene() {
        SaveManager::AttachStore(&store);
        audio.Attach(engine);
        host = &engine.CreateObject("SlotMachine").AddComponent<FakeSlotMachine>();
        canvas = &engine.CreateObject("Canvas_Game_UI");
        canvas->AddComponent<platform::Canvas>();
        score = &BuildTotalScore(engine, *canvas);
        payLine = &BuildPayLines(engine, *canvas);
        coins = engine.FindObject("CoinDropMotion")->GetComponent<CoinDrop>();
        host->score = score;
        RunFor(0.05);  // scene start: every component has started
    }
    ~WinScene() {
        engine.Shutdown();
        audio.Detach(engine);
        SaveManager::AttachStore(nullptr);
    }

    void RunFor(double seconds, double fps = 60.0) {
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) engine.Advance(1.0 / fps);
    }
    // Advances until `done` holds or `limit` seconds pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, double limit = 60.0) {
        for (int i = 0; i < static_cast<int>(limit * 60.0); ++i) {
            if (done()) return true;
            engine.Advance(1.0 / 60.0);
        }
        return done();
    }
    bool CountEnded() const { return score->isSkipButton; }
    std::string Tag(const char* object) const {
        auto* animator = engine.FindObject(object, true)->GetComponent<platform::Animator>();
        for (const char* tag : {"winStay", "bigWin", "megaWin", "gigaWin", "superMegaWin", "Stay", "Show",
                                "GetMedalLittleNum", "GetMedalNumEf"}) {
            if (animator->GetCurrentAnimatorStateInfo(0).IsTag(tag)) return tag;
        }
        return "?";
    }
    int ShowerShown() const {
        int shown = 0;
        for (int k = 1; k <= 4; ++k) {
            if (coins->IsShowing(k)) shown = shown ? -1 : k;  // -1: more than one
        }
        return shown;
    }
    std::vector<platform::GameObject*> Pictures() const { return payLine->payLineObj->Children(); }
    int ShownPicture() const {
        int shown = -1;
        auto pictures = Pictures();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;  // -2: several
        }
        return shown;
    }
};

class WinPresentationFixture : public ::testing::Test, public WinScene {};
