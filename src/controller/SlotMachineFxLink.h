#pragma once
// SlotMachineFxLink: lets the wild display and the notice effect players
// follow the controller. It sits on the scene object "SlotMachine" next to
// the SlotMachine component and forwards the flags and calls those players
// use (WildBrunchHost, NoticeEffectHost) to it. Should SlotMachine take the
// two bases itself, this link is no longer needed.
#include "effects/NoticeEffectHost.h"
#include "platform/core/Cloneable.h"
#include "reels/WildBrunchHost.h"

class SlotMachine;

class SlotMachineFxLink : public platform::Cloneable<SlotMachineFxLink>,
                          public WildBrunchHost,
                          public NoticeEffectHost {
public:
    // The controller on the same object; found on first use. Throws naming
    // the fix when the object has none.
    SlotMachine& Machine() const;

    // Both bases.
    Lottery* GetLottery() const override;

    // WildBrunchHost.
    bool GetDoRotating() const override;
    bool GetProductFlag() const override;
    bool GetWildExpantionAnimeInit() const override;
    void ClearWildExpantionAnimeInit() override;
    bool GetDartsYokokuWildForceExpantion() const override;
    float getNormalRotateSpeed() const override;
    bool getStartRotate(int reel) const override;
    bool AllLinePlayAnim() const override;
    const std::vector<Tile*>& GetItems() const override;
    int GetWildExpantion(int row, int reel) const override;

    // NoticeEffectHost.
    bool GetAllRotating() const override;
    bool GetPlayDartsYokokuCutIn() const override;
    void DeactivatePlayDartsYokokuCutIn() override;
    bool GetQuitWakuEffectState() const override;
    bool GetFreeSpinDuring() const override;
    bool GetPlayAoriWakuEffect(int reel) const override;
    void PlayHeartEfSoundOnce() override;
    int GetReelAoriLevel() const override;

private:
    mutable SlotMachine* machine_ = nullptr;
};
