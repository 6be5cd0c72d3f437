#pragma once
// A stand-in slot controller for the wild display, the notice players and
// the hostess, without a real machine: its reels never start, nothing is
// held or forced, and the few answers the effects branch on are fields a
// test or benchmark sets (reels reported turning, every reel teased, the
// tease level).
#include <vector>

#include "effects/NoticeEffectLink.h"
#include "platform/core/Cloneable.h"
#include "reels/Tile.h"
#include "reels/WildBrunchLink.h"
#include "rules/Lottery.h"

struct StillReelsLink : platform::Cloneable<StillReelsLink>, WildBrunchLink, NoticeEffectLink {
    Lottery* lottery = nullptr;
    std::vector<Tile*> items;
    bool allRotating = false;
    bool teaseEveryReel = false;
    int aoriLevel = 0;

    Lottery* GetLottery() const override { return lottery; }
    bool GetDoRotating() const override { return false; }
    bool GetProductFlag() const override { return false; }
    bool GetWildExpantionAnimeInit() const override { return false; }
    void ClearWildExpantionAnimeInit() override {}
    bool GetDartsYokokuWildForceExpantion() const override { return false; }
    float getNormalRotateSpeed() const override { return 0.04f; }
    bool getStartRotate(int) const override { return false; }
    bool AllLinePlayAnim() const override { return false; }
    const std::vector<Tile*>& GetItems() const override { return items; }
    int GetWildExpantion(int, int) const override { return 0; }
    bool GetAllRotating() const override { return allRotating; }
    bool GetPlayDartsYokokuCutIn() const override { return false; }
    void DeactivatePlayDartsYokokuCutIn() override {}
    bool GetQuitWakuEffectState() const override { return false; }
    bool GetFreeSpinDuring() const override { return false; }
    bool GetPlayAoriWakuEffect(int) const override { return teaseEveryReel; }
    void PlayHeartEfSoundOnce() override {}
    int GetReelAoriLevel() const override { return aoriLevel; }
};
