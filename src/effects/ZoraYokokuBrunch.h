#pragma once
// ZoraYokokuBrunch: the hostess's idle motions. Each time her animation
// enters a state tagged "LotTiming" one motion is drawn (from the counter
// table or the front table, by the way she faces) and handed to the animator
// as "ZoraPattern"; while a free spin series runs she dances ("Dance1"), and
// afterwards she returns to the counter. Runs on the fixed step; does nothing
// in the darts mode.
#include "platform/anim/Animator.h"
#include "platform/core/Cloneable.h"

class Lottery;
class NoticeEffectLink;

class ZoraYokokuBrunch : public platform::Cloneable<ZoraYokokuBrunch> {
public:
    // Values of the animator's integer "ZoraPattern".
    enum class ZORA_STAY_MOTION_TYPE : int {
        NONE = 0,
        COUNTER_LOOP = 1,
        COCKTAIL = 2,
        HEAR_UP = 3,
        TURN_AROUND_FRONT = 4,
        PT1 = 5,
        PT2 = 6,
        PT3 = 7,
        FRONT_LOOP = 8,
        TURN_AROUND_COUNTER = 9,
        MAX = 10
    };
    static constexpr const char* kHostessPath = "Zoraya_mot_03";

    platform::Animator* zoraYokokuAnime = nullptr;
    Lottery* lottery = nullptr;
    NoticeEffectLink* slotMachine = nullptr;

    void Start() override;
    void FixedUpdate() override;

private:
    void SetPattern(ZORA_STAY_MOTION_TYPE t) { zoraYokokuAnime->SetInteger("ZoraPattern", static_cast<int>(t)); }
};
