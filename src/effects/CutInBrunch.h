#pragma once
// CutInBrunch: the character cut-ins of the notice lottery. CutInPattern 1
// plays the pose cut-in, 2 the face cut-in; each shows while the rules'
// CutInExpantion is set and clears it once its animation has played through
// once, which hides it on the next frame.
#include "platform/anim/Animator.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"

class Lottery;
class NoticeEffectLink;

class CutInBrunch : public platform::Cloneable<CutInBrunch> {
public:
    static constexpr const char* kFacePath = "CutInZgr_ef/cutin_face_gold_20f_";
    static constexpr const char* kPosePath = "CutInZgr_ef/cutin_pose_20f_";

    NoticeEffectLink* slotMachine = nullptr;
    Lottery* lottery = nullptr;
    platform::Animator* CutInFaceAnimator = nullptr;
    platform::Animator* CutInPoseAnimator = nullptr;
    platform::GameObject* CutInFaceEf = nullptr;
    platform::GameObject* CutInPoseEf = nullptr;

    void Start() override;
    void Update() override;
};
