#pragma once
// WildBrunch: the wild expansion display (scene object
// "wildExpantionController"). When a stopped wild expands over two cells or
// its whole reel, it lays the matching large wild image over the reel, plays
// the expansion sound once, frames the image while a winning line through it
// is presented, and holds the controller's result presentation back until
// every expansion animation has reached its loop. When the next spin starts
// it slides the images off, reel by reel as each reel starts. It also shows
// the whole-reel wild that a darts notice forces.
//
// The rules object writes WildExpantion and wild_pos (LotteryWildDisplayLink)
// every spin; the controller reads WildExpantionState. Everything else runs in
// this component's fixed step.
//
// Images: 25 objects, five shapes per reel, index = base type x 5 + reel,
// found by path at scene start (ImagePath); each carries an Animator whose
// loop state is tagged "WildExpantionLoop" and a frame child (FramePath).
#include <array>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/anim/Tween.h"
#include "rules/LotteryWildDisplayLink.h"

class Lottery;
class WildBrunchLink;

class WildBrunch : public platform::Cloneable<WildBrunch>, public LotteryWildDisplayLink {
public:
    enum class WILD_EXPANSION_BASE_TYPE : int { CENTER_1_3 = 0, LOW_1_3 = 1, HIGHT_1_3 = 2, LOW_1_2 = 3, HIGHT_1_2 = 4, MAX = 5 };
    // The same values as the hold grid of the rules.
    enum class WILD_STATE : int { NONE = 0, WILD = 1, HOLD = 2, MAX = 3 };

    static constexpr int REEL_HOSEI = 2;
    // Length of the exit slide in normal reel steps.
    static constexpr int WildMoveTo = 5;
    static constexpr int kReels = 5;
    static constexpr int kImages = 25;
    static constexpr const char* kLoopTag = "WildExpantionLoop";
    static constexpr const char* kLoopState3 = "wild_size3_30f_660-1575_";
    static constexpr const char* kLoopState2 = "wild_size2_30f_660-1060_";

    // The scene path of the image of `baseType` on `reel` (0 to 4), and of
    // its frame.
    static std::string ImagePath(WILD_EXPANSION_BASE_TYPE baseType, int reel);
    static std::string FramePath(WILD_EXPANSION_BASE_TYPE baseType, int reel);
    static int ImageIndex(WILD_EXPANSION_BASE_TYPE baseType, int reel) {
        return static_cast<int>(baseType) * kReels + reel;
    }

    std::array<int, 5> WildEfTypeIndex{0, 5, 10, 15, 20};
    // WildExpantion and wild_pos come from LotteryWildDisplayLink.

    // Links, found at scene start unless set before.
    WildBrunchLink* slotMachine = nullptr;
    Lottery* lottery = nullptr;
    platform::AudioSource* wildAudio = nullptr;
    // [0] two-cell expansion, [1] whole-reel expansion.
    std::array<platform::AudioClipPtr, 2> wildAudioClip{};

    std::array<platform::Animator*, kImages> WildZgrAnimator{};
    std::array<platform::AnimatorStateInfo, kImages> WildZgrAnimStateInfo{};
    std::array<platform::GameObject*, kImages> WildZgrObj_Lines{};
    std::array<platform::SpriteRenderer*, kImages> WildZgrObj_Waku{};
    std::array<platform::Vec3, kImages> WildZgrObj_position{};

    // The expansion animations allow the result presentation to start.
    bool WildExpantionState = true;
    unsigned AnimationPermitDelayCounter = 0;
    std::array<bool, kReels> deactivatedWildZgr{};
    std::array<bool, kReels> WildZgrActiveState{};
    // The exit slide. The reels of this game run along local y, so the slide
    // moves down that axis.
    platform::Vec3 AddPosition{0.0f, -5.5f, 0.0f};

    bool GetWildZgrPlayAnimState() const { return WildExpantionState; }

    void Start() override;
    void FixedUpdate() override;

private:
    using Base = WILD_EXPANSION_BASE_TYPE;

    platform::GameObject* Image(Base b, int reel) const { return WildZgrObj_Lines[static_cast<std::size_t>(ImageIndex(b, reel))]; }
    bool Shown(int index) const;
    // The image the reel's kind and offset select, or -1.
    int SelectedImage(int reel) const;
    bool RowState(int row, int reel, WILD_STATE s) const;
    bool AnyRowHeld(int reel) const;

    void ExitSlide();
    void StartSlide(int index, int reel);
    void PresentationPermit();
    bool NormalGameSync();
    void PresentationActivation();
    void DartsNoticeWild(int reel);
    // Normal and free spin display: `covered` is the hold state the other
    // rows of the reel must be in.
    void ReelDisplay(int reel, WILD_STATE covered);
    void HoldDisplay(int reel);
    // Frames of the reel's whole-reel images on for a presented cell in the
    // window; then all five frames off unless a win animation runs.
    void WholeReelFrames(int reel);
    void FramesOffUnlessAnimating(int reel);
    void SetFrame(int index, bool on);
    void ShowImage(int index, int clip);
    void HoldStill(int index, const char* state);

    std::array<platform::Tween, kImages> slides_{};
};
