#pragma once
// AoriReelEffectBrunch: the white frames of teased reels (on
// "AoriReelEffectController"). Every blink period of the current tease level
// each teased reel's frame flips between fully shown and fully clear; the
// frames of reels that are not teased are hidden at the same moment. All
// teased reels blink in one phase. With the player's "reduce flashing" on, a
// frame flips at most six times a second of real time (three flashes), at
// any tease level and game speed.
//
// Frames: the children "WakuWhite1" to "WakuWhite5" (reels left to right),
// each with a Graphic, unless set before the scene starts.
#include <array>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

class NoticeEffectLink;

class AoriReelEffectBrunch : public platform::Cloneable<AoriReelEffectBrunch> {
public:
    enum class AORI_LEVEL : int { LOW = 0, MIDDLE = 1, HIGH = 2, EXTREME = 3, MAX = 4 };

    NoticeEffectLink* slotMachine = nullptr;
    std::array<platform::GameObject*, 5> WakuWhite{};
    // A scene setting; the spin sequence raises it as the tease progresses.
    int ReelAoriLevel = static_cast<int>(AORI_LEVEL::LOW);
    float WaitTime = 0.0f;
    std::array<float, 5> AlphaValue{1, 1, 1, 1, 1};
    float addAlphaValue = 1.0f;
    // Blink period in seconds per level.
    std::array<float, 4> PatternWaitTime{0.375f, 0.25f, 0.125f, 0.0625f};
    std::array<platform::Graphic*, 5> WakuWhilteImage{};
    // Read from the save when the scene starts.
    bool reduceFlashing = false;
    // The shortest time between two flips while reduceFlashing is on.
    static constexpr float kMinFlipSeconds = 1.0f / 6.0f;

    void SetAoriLv(int AoriLv);

    void Start() override;
    void Update() override;

private:
    // The controller's level when last read: a change there is taken over,
    // so SetAoriLv and the spin sequence can both set the level.
    int followedLevel_ = -1;
    double realSinceFlip_ = 0;
};
