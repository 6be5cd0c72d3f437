#pragma once
// DartsYokokuBrunch: the darts-throw cut-in of the free spin darts notice.
// While the notice is drawn and all reels spin, the cut-in shows as long as
// the controller allows it; once its animation has played through the
// controller is told, which ends it. The darts that land on the reels are
// the rotation driver's.
#include "platform/anim/Animator.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

class Lottery;
class NoticeEffectLink;

class DartsYokokuBrunch : public platform::Cloneable<DartsYokokuBrunch> {
public:
    static constexpr const char* kThrowPath = "CutInZgr_ef/CutIn_Throw";

    NoticeEffectLink* slotMachine = nullptr;
    Lottery* lottery = nullptr;
    platform::Animator* CutInThrowAnimator = nullptr;
    platform::GameObject* CutInThrow = nullptr;

    void Start() override;
    void Update() override;
};
