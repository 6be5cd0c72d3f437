/*
 * Blinks a white frame over each teased reel by switching its alpha between 1 and 0 on a timer.
 * Start resolves the link, the frames and their graphics, which Update then uses without null
 * checks, so Start has to succeed first. Update polls the link for the tease level and the teased
 * reels, and applies one shared sign to all five alphas, which keeps them in phase.
 */
#include "effects/AoriReelEffectBrunch.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "effects/NoticeEffectLink.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"

void AoriReelEffectBrunch::SetAoriLv(int AoriLv) { ReelAoriLevel = AoriLv; }

void AoriReelEffectBrunch::Start() {
    if (!slotMachine) slotMachine = &RequireNoticeEffectLink(engine(), "AoriReelEffectBrunch");
    for (std::size_t r = 0; r < WakuWhite.size(); ++r) {
        if (!WakuWhite[r]) WakuWhite[r] = gameObject().Find("WakuWhite" + std::to_string(r + 1));
        if (!WakuWhite[r] || !(WakuWhilteImage[r] = WakuWhite[r]->GetComponent<platform::Graphic>())) {
            throw std::logic_error("AoriReelEffectBrunch: white frame " + std::to_string(r + 1) +
                                   " missing; build it with BuildNoticeEffects");
        }
        // Nothing is teased before the first spin.
        WakuWhite[r]->SetActive(false);
    }
    try {
        reduceFlashing = SaveManager::LoadReduceFlashing();
    } catch (const std::logic_error&) {
        // No save store in this run: the setting's default (off).
    }
}

void AoriReelEffectBrunch::Update() {
    const int hostLevel = slotMachine->GetReelAoriLevel();
    // followedLevel_ starts at -1, so the first Update replaces the scene's own level with the
    // link's, unless that is -1 too.
    if (hostLevel != followedLevel_) {
        followedLevel_ = hostLevel;
        ReelAoriLevel = hostLevel;
    }
    WaitTime += static_cast<float>(engine().time().deltaTime());
    realSinceFlip_ += engine().time().unscaledDeltaTime();
    // Levels past the table use its last period: MAX (4) reads index 3, 0.0625 s.
    const int level = std::clamp(ReelAoriLevel, 0, static_cast<int>(PatternWaitTime.size()) - 1);
    if (WaitTime < PatternWaitTime[static_cast<std::size_t>(level)]) return;
    // WaitTime is kept on this return, so the flip comes in the first frame that meets the
    // real-time minimum.
    if (reduceFlashing && realSinceFlip_ < kMinFlipSeconds) return;
    realSinceFlip_ = 0;
    addAlphaValue = -addAlphaValue;
    for (std::size_t r = 0; r < WakuWhite.size(); ++r) {
        if (slotMachine->GetPlayAoriWakuEffect(static_cast<int>(r))) {
            AlphaValue[r] = std::clamp(AlphaValue[r] + addAlphaValue, 0.0f, 1.0f);
            WakuWhilteImage[r]->color.a = AlphaValue[r];
            WakuWhite[r]->SetActive(true);
        } else {
            AlphaValue[r] = 1.0f;
            WakuWhilteImage[r]->color.a = 1.0f;
            WakuWhite[r]->SetActive(false);
        }
    }
    // Overshoot is dropped, so a long frame causes one flip, not several.
    WaitTime = 0.0f;
}
