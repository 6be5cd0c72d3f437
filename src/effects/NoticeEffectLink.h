#pragma once
// What the notice effect players ask of the slot machine controller on
// "SlotMachine": the spin flags they follow and the few calls with which
// they report a finished animation. The controller implements it; tests give
// the players a fake.
#include <string_view>

namespace platform {
class Engine;
}
class Lottery;

class NoticeEffectLink {
public:
    virtual ~NoticeEffectLink() = default;

    // The rules object of the scene, whose notice results the players show.
    virtual Lottery* GetLottery() const = 0;
    // All five reels spin at full speed.
    virtual bool GetAllRotating() const = 0;
    // The darts cut-in may play (set at each spin start).
    virtual bool GetPlayDartsYokokuCutIn() const = 0;
    virtual void DeactivatePlayDartsYokokuCutIn() = 0;
    // The coloured frame notice must fade out.
    virtual bool GetQuitWakuEffectState() const = 0;
    // A free spin series is running (its result screen included).
    virtual bool GetFreeSpinDuring() const = 0;
    // Reel `reel` is being teased.
    virtual bool GetPlayAoriWakuEffect(int reel) const = 0;
    // Plays the heart sound the first time in a spin only.
    virtual void PlayHeartEfSoundOnce() = 0;
    // The tease level (an AORI_LEVEL) the spin sequence has reached.
    virtual int GetReelAoriLevel() const = 0;
};

// The first component on `objectName` that implements the host, or null.
NoticeEffectLink* FindNoticeEffectLink(const platform::Engine& engine, std::string_view objectName = "SlotMachine");
// The same, or std::logic_error naming `who` and the fix.
NoticeEffectLink& RequireNoticeEffectLink(const platform::Engine& engine, std::string_view who);
