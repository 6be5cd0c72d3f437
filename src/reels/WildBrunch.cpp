// WildBrunch: scene start, then the fixed step in its order: state refresh,
// exit slide, presentation permit, synchronisation with the presentation,
// and the per-reel displays (darts notice wild, normal, free spin, hold).
#include "reels/WildBrunch.h"

#include <stdexcept>

#include "platform/anim/Easing.h"
#include "platform/core/Engine.h"
#include "platform/anim/TweenService.h"
#include "reels/Tile.h"
#include "reels/WildBrunchLink.h"
#include "rules/Lottery.h"

namespace {

// Covers reels with expanded wild images and keeps their animators in step with the spin and the
// win animation. Start fills parallel arrays (image, animator, frame, home position) with one slot
// per base type and reel, and the fixed step reads the spin state, the drawn kind and position and
// the row states to pick a slot. Animator states are read at the start of a step, so an image
// shown late in one step is judged in the next. WildExpantionState is raised by the permit and can
// be taken back later in the same step, so its value settles only when the step ends.
struct BaseTypeContent {
    const char* folder;
    const char* image;
    const char* frame;
};
// By WILD_EXPANSION_BASE_TYPE value.
constexpr BaseTypeContent kContent[5] = {
    {"CenterWild1_3", "icon03_0_center", "waku3_a_4f_0"},
    {"LowWild1_3", "icon03_0_low", "waku3_a_4f_0"},
    {"HighWild1_3", "icon03_0_high", "waku3_a_4f_0"},
    {"LowWild1_2", "icon02_0_low", "waku2_a_4f_0"},
    {"HighWild1_2", "icon02_0_high", "waku2_a_4f_0"},
};

constexpr int kNoWild = 255;
constexpr int kKindOne = static_cast<int>(WILD_EXPANSION_TYPE::ONE);
constexpr int kKindTwo = static_cast<int>(WILD_EXPANSION_TYPE::TWO);

}  // namespace

// Scene name of an image, with the reel counted from 1: CENTER_1_3 on reel 0 gives
// "CenterWild1_3/icon03_0_center (1)". The base type indexes kContent directly, so it must be
// below 5, and a new base type needs its own entry there.
std::string WildBrunch::ImagePath(WILD_EXPANSION_BASE_TYPE baseType, int reel) {
    const BaseTypeContent& c = kContent[static_cast<int>(baseType)];
    return std::string(c.folder) + "/" + c.image + " (" + std::to_string(reel + 1) + ")";
}

// The frame's name extends the image's own path: the example above becomes
// "CenterWild1_3/icon03_0_center (1)/waku3_a_4f_0".
std::string WildBrunch::FramePath(WILD_EXPANSION_BASE_TYPE baseType, int reel) {
    return ImagePath(baseType, reel) + "/" + kContent[static_cast<int>(baseType)].frame;
}

// Resolves the controller and the scene objects once. A missing controller, image, animator or
// frame throws here, because the fixed step uses the image slots without checking them again. The
// rules object and the audio source may stay null: the first is asked for again in FixedUpdate,
// the second just leaves the wilds silent.
void WildBrunch::Start() {
    WildExpantionState = true;
    auto& e = engine();
    if (!slotMachine) slotMachine = FindWildBrunchLink(e);
    if (!slotMachine) {
        throw std::logic_error(
            "WildBrunch: no controller to follow; the scene object \"SlotMachine\" needs a component implementing "
            "WildBrunchLink (the SlotMachine controller implements it)");
    }
    if (!lottery) lottery = slotMachine->GetLottery();
    if (!wildAudio) {
        if (platform::GameObject* se = e.FindNamed("WildSe")) wildAudio = se->GetComponent<platform::AudioSource>();
    }
    for (int reel = 0; reel < kReels; ++reel) {
        for (int b = 0; b < static_cast<int>(Base::MAX); ++b) {
            const auto base = static_cast<Base>(b);
            const auto i = static_cast<std::size_t>(ImageIndex(base, reel));
            platform::GameObject* image = e.FindNamed(ImagePath(base, reel));
            platform::GameObject* frame = e.FindNamed(FramePath(base, reel));
            if (!image || !frame) {
                throw std::logic_error("WildBrunch: the wild image \"" + FramePath(base, reel) +
                                       "\" is missing; build the wild display with BuildWildDisplay");
            }
            WildZgrObj_Lines[i] = image;
            WildZgrAnimator[i] = image->GetComponent<platform::Animator>();
            WildZgrObj_Waku[i] = frame->GetComponent<platform::SpriteRenderer>();
            if (!WildZgrAnimator[i] || !WildZgrObj_Waku[i]) {
                throw std::logic_error("WildBrunch: \"" + ImagePath(base, reel) +
                                       "\" needs an Animator and its frame a SpriteRenderer");
            }
            // The home position is taken before any slide has moved the image; ExitSlide and the
            // slide's completion both put the image back here.
            WildZgrObj_position[i] = image->transform().position();
            frame->SetActive(false);
            image->SetActive(false);
        }
    }
}

// Nothing runs until the controller has 7 cells for each reel, since the step indexes them as 7 *
// reel + c; reel 2, for example, uses cells 14 to 20.
void WildBrunch::FixedUpdate() {
    if (!slotMachine || slotMachine->GetItems().size() < static_cast<std::size_t>(kReels * 7)) return;
    // The controller takes its rules object when it starts, which may be
    // after this component did.
    if (!lottery) lottery = slotMachine->GetLottery();
    const bool rotating = slotMachine->GetDoRotating();

    // State refresh of every shown image.
    for (int reel = 0; reel < kReels; ++reel) {
        for (Base b : {Base::CENTER_1_3, Base::HIGHT_1_3, Base::LOW_1_3, Base::HIGHT_1_2, Base::LOW_1_2}) {
            const int i = ImageIndex(b, reel);
            // Hidden images are skipped and keep their last stored state, which is why the end of
            // a slide has to clear it.
            if (Shown(i)) WildZgrAnimStateInfo[static_cast<std::size_t>(i)] = WildZgrAnimator[static_cast<std::size_t>(i)]->GetCurrentAnimatorStateInfo(0);
        }
    }
    // Exit slide at the spin start.
    ExitSlide();
    // Presentation permit.
    PresentationPermit();
    // Synchronisation with the result presentation.
    if (NormalGameSync() && !rotating) PresentationActivation();
    // Per-reel display.
    const bool freeSpin = lottery && lottery->NowSpinState == static_cast<int>(SPIN_STATE::FREE);
    const auto& items = slotMachine->GetItems();
    const double now = engine().time().time();
    for (int reel = 0; reel < kReels; ++reel) {
        // Runs before the spin as a whole has ended: a reel whose first cell has stopped gets its
        // wild while others still turn. ReelDisplay later finds that image already active and so
        // plays no sound for it.
        if (slotMachine->GetDartsYokokuWildForceExpantion() && items[static_cast<std::size_t>(7 * reel)]->StoppedAt(now)) {
            DartsNoticeWild(reel);
        }
        if (!rotating) {
            if (AnyRowHeld(reel)) {
                HoldDisplay(reel);
            } else {
                // The covered state is what a row must hold for the image to appear over it: WILD
                // in free spins, NONE otherwise, which includes the time before a rules object is
                // known.
                ReelDisplay(reel, freeSpin ? WILD_STATE::WILD : WILD_STATE::NONE);
            }
        } else {
            for (Base b : {Base::CENTER_1_3, Base::LOW_1_3, Base::HIGHT_1_3}) {
                const int i = ImageIndex(b, reel);
                if (WildZgrObj_Waku[static_cast<std::size_t>(i)]->gameObject().activeSelf()) SetFrame(i, false);
            }
        }
    }
}

bool WildBrunch::Shown(int index) const {
    const platform::GameObject* image = WildZgrObj_Lines[static_cast<std::size_t>(index)];
    return image && image->activeSelf();
}

// Turns the drawn kind and position into an image slot, or -1 when there is nothing to show, which
// callers must test before indexing. Kind TWO with position 2 gives LOW_1_3; kind ONE with
// position 1 has no image and gives -1.
int WildBrunch::SelectedImage(int reel) const {
    // A held reel shows its whole-reel image whatever this spin's draw.
    if (AnyRowHeld(reel)) return ImageIndex(Base::CENTER_1_3, reel);
    const int kind = WildExpantion[static_cast<std::size_t>(reel)];
    const int pos = wild_pos[static_cast<std::size_t>(reel)];
    if (kind == kKindOne) {
        if (pos == 0) return ImageIndex(Base::HIGHT_1_2, reel);
        if (pos == 2) return ImageIndex(Base::LOW_1_2, reel);
    } else if (kind == kKindTwo) {
        if (pos == 0) return ImageIndex(Base::HIGHT_1_3, reel);
        if (pos == 1) return ImageIndex(Base::CENTER_1_3, reel);
        if (pos == 2) return ImageIndex(Base::LOW_1_3, reel);
    }
    return -1;
}

bool WildBrunch::RowState(int row, int reel, WILD_STATE s) const {
    return slotMachine->GetWildExpantion(row, reel) == static_cast<int>(s);
}

bool WildBrunch::AnyRowHeld(int reel) const {
    for (int row = 0; row < 3; ++row) {
        if (RowState(row, reel, WILD_STATE::HOLD)) return true;
    }
    return false;
}

// ---- exit slide ---------------------------------------------------------

void WildBrunch::ExitSlide() {
    // The controller's flag opens the slide phase, and it stays open over several steps because
    // reels may start turning at different times.
    if (!slotMachine->GetWildExpantionAnimeInit()) return;
    for (int i = 0; i < kImages; ++i) {
        // Going home first matters because StartSlide adds its offset to the current position; a
        // slide cut off halfway would otherwise shift the next target.
        WildZgrObj_Lines[static_cast<std::size_t>(i)]->transform().SetPosition(WildZgrObj_position[static_cast<std::size_t>(i)]);
    }
    bool all = true;
    for (int reel = 0; reel < kReels; ++reel) {
        auto& marked = deactivatedWildZgr[static_cast<std::size_t>(reel)];
        // The mark lets a reel's slide start once per spin, although this code runs on every step
        // of the phase. PresentationPermit clears the marks when the reels are at rest.
        if (slotMachine->getStartRotate(reel) && !marked) {
            for (int b = 0; b < static_cast<int>(Base::MAX); ++b) StartSlide(ImageIndex(static_cast<Base>(b), reel), reel);
            marked = true;
        }
        all = all && marked;
    }
    // Cleared only once every reel is marked, so a reel that starts late still gets its slide.
    if (all) slotMachine->ClearWildExpantionAnimeInit();
}

void WildBrunch::StartSlide(int index, int reel) {
    const auto i = static_cast<std::size_t>(index);
    platform::GameObject& image = *WildZgrObj_Lines[i];
    // A slide still running on this image is ended first, so that two tweens never write the same
    // position.
    slides_[i].Kill();
    const float duration = static_cast<float>(WildMoveTo) * slotMachine->getNormalRotateSpeed();
    const platform::Vec3 to = image.transform().localPosition + AddPosition;
    const int baseType = index / kReels;
    slides_[i] = engine()
                     .Get<platform::TweenService>()
                     .LocalMove(image, to, duration)
                     .SetEase(platform::Ease::Linear)
                     .SetLink(gameObject())
                     .SetDebugName("wild exit slide")
                     .OnComplete([this, i, reel, baseType] {
                         platform::GameObject& img = *WildZgrObj_Lines[i];
                         // Hidden before it is moved back, so the jump home is not seen.
                         img.SetActive(false);
                         img.transform().SetPosition(WildZgrObj_position[i]);
                         // A hidden image has no state: shown again it
                         // expands from the start and must be waited for.
                         WildZgrAnimStateInfo[i] = {};
                         if (reel == kReels - 1) WildZgrActiveState[static_cast<std::size_t>(baseType)] = false;
                     });
}

// ---- permit and synchronisation -------------------------------------------

void WildBrunch::PresentationPermit() {
    // Withdraws the permit while the reels turn and grants it from the second resting step on: the
    // first finds the counter at 0 and only raises it to 1, the next finds 1 and sets the flag.
    // That spare step lets the displays activate their images before anything relies on the
    // permit.
    if (slotMachine->GetDoRotating()) {
        WildExpantionState = false;
        AnimationPermitDelayCounter = 0;
        return;
    }
    deactivatedWildZgr.fill(false);
    if (AnimationPermitDelayCounter > 0) WildExpantionState = true;
    ++AnimationPermitDelayCounter;
}

// Returns true when no selected image holds the presentation back, which is also the case when no
// reel has one. It has side effects on animators and on WildExpantionState, so FixedUpdate calls
// it before testing for rotation; swapping the two conditions would skip it during a spin.
bool WildBrunch::NormalGameSync() {
    bool result = true;
    for (int reel = 0; reel < kReels; ++reel) {
        const int index = SelectedImage(reel);
        if (index < 0) continue;
        const auto i = static_cast<std::size_t>(index);
        if (WildZgrAnimStateInfo[i].IsTag(kLoopTag)) {
            if (slotMachine->GetProductFlag()) continue;
            // An image that has finished expanding is frozen on the first frame of its loop until
            // its reel's presentation has begun. Base types up to HIGHT_1_3 use the three-row loop
            // state, the later ones the two-row state.
            if (!WildZgrActiveState[static_cast<std::size_t>(reel)]) {
                HoldStill(index, index / kReels <= static_cast<int>(Base::HIGHT_1_3) ? kLoopState3 : kLoopState2);
            }
            result = false;
        } else {
            // Still expanding: the speed is restored because HoldStill may have left it at 0, and
            // the permit granted earlier in this step is taken back.
            WildZgrAnimator[i]->SetSpeed(1.0f);
            WildExpantionState = false;
            result = false;
        }
    }
    return result;
}

// Lets the frozen loops run on reels where at least one of the 7 cells plays its win animation.
// The active mark then stops NormalGameSync from freezing them again.
void WildBrunch::PresentationActivation() {
    const auto& items = slotMachine->GetItems();
    for (int reel = 0; reel < kReels; ++reel) {
        bool presented = false;
        for (int c = 0; c < 7; ++c) presented = presented || items[static_cast<std::size_t>(7 * reel + c)]->playNyuushoAnimation;
        if (!presented) continue;
        for (int b = 0; b < static_cast<int>(Base::MAX); ++b) {
            const int i = ImageIndex(static_cast<Base>(b), reel);
            if (Shown(i)) WildZgrAnimator[static_cast<std::size_t>(i)]->SetSpeed(1.0f);
        }
        WildZgrActiveState[static_cast<std::size_t>(reel)] = true;
    }
}

void WildBrunch::HoldStill(int index, const char* state) {
    platform::Animator* a = WildZgrAnimator[static_cast<std::size_t>(index)];
    a->Play(state, 0, 0.0f);
    a->SetSpeed(0.0f);
}

// ---- displays ----------------------------------------------------------------

void WildBrunch::DartsNoticeWild(int reel) {
    // The notice applies to whole-reel wilds only; other draws wait for ReelDisplay.
    if (WildExpantion[static_cast<std::size_t>(reel)] != kKindTwo) return;
    const int pos = wild_pos[static_cast<std::size_t>(reel)];
    if (pos < 0 || pos > 2) return;
    const Base b = pos == 0 ? Base::HIGHT_1_3 : pos == 1 ? Base::CENTER_1_3 : Base::LOW_1_3;
    const int i = ImageIndex(b, reel);
    WildZgrObj_Lines[static_cast<std::size_t>(i)]->SetActive(true);
    // The expansion is skipped by jumping straight to the held loop. The stored state is refreshed
    // at the start of a step, so the permit stays withdrawn until a later step has read the loop
    // tag.
    if (!WildZgrAnimStateInfo[static_cast<std::size_t>(i)].IsTag(kLoopTag)) {
        HoldStill(i, kLoopState3);
        WildExpantionState = false;
    }
}

// Shows the drawn image once the rows it covers are in the covered state, and lights its frame
// while lines animate. It runs on every resting step, so it relies on ShowImage and SetFrame doing
// nothing when the object is already as wanted.
void WildBrunch::ReelDisplay(int reel, WILD_STATE covered) {
    const int kind = WildExpantion[static_cast<std::size_t>(reel)];
    const int pos = wild_pos[static_cast<std::size_t>(reel)];
    if (kind != kKindOne && kind != kKindTwo) return;
    const bool animating = slotMachine->AllLinePlayAnim();
    const auto& items = slotMachine->GetItems();
    if (kind == kKindOne) {
        if (pos != 0 && pos != 2) {
            for (int b = 0; b < static_cast<int>(Base::MAX); ++b) SetFrame(ImageIndex(static_cast<Base>(b), reel), false);
            return;
        }
        if (RowState(1, reel, covered)) {
            const int i = ImageIndex(pos == 0 ? Base::HIGHT_1_2 : Base::LOW_1_2, reel);
            // The frame follows the two slots under the image: 3 and 4 for position 0, 2 and 3 for
            // position 2. A winning cell elsewhere on the reel does not light it.
            const int lowSlot = pos == 0 ? 3 : 2;
            for (int c = 0; c < 7; ++c) {
                const Tile* cell = items[static_cast<std::size_t>(7 * reel + c)];
                if ((cell->idx == lowSlot || cell->idx == lowSlot + 1) && animating && cell->playNyuushoAnimation) SetFrame(i, true);
            }
            ShowImage(i, 0);
        }
    } else {
        WholeReelFrames(reel);
        Base b = Base::CENTER_1_3;
        int rowA = 0, rowB = 0;
        if (pos == 0) {
            b = Base::HIGHT_1_3, rowA = 1, rowB = 0;
        } else if (pos == 1) {
            b = Base::CENTER_1_3, rowA = 2, rowB = 0;
        } else if (pos == 2) {
            b = Base::LOW_1_3, rowA = 2, rowB = 1;
        }
        // Both rows must match, so a reel with one row still in another state keeps its image
        // hidden. Position 1, for instance, tests rows 2 and 0.
        if (pos >= 0 && pos <= 2 && RowState(rowA, reel, covered) && RowState(rowB, reel, covered)) {
            ShowImage(ImageIndex(b, reel), 1);
        }
    }
    FramesOffUnlessAnimating(reel);
}

void WildBrunch::HoldDisplay(int reel) {
    WholeReelFrames(reel);
    FramesOffUnlessAnimating(reel);
    // A held reel plays as wild in every cell: it is covered by its
    // whole-reel image, silently, as the reel itself stops silently.
    ShowImage(ImageIndex(Base::CENTER_1_3, reel), -1);
}

void WildBrunch::WholeReelFrames(int reel) {
    if (!slotMachine->AllLinePlayAnim()) return;
    const auto& items = slotMachine->GetItems();
    for (int c = 0; c < 7; ++c) {
        const Tile* cell = items[static_cast<std::size_t>(7 * reel + c)];
        // Only the three slots from REEL_HOSEI to REEL_HOSEI + 2 count; a cell outside them cannot
        // light a frame even if it is animating.
        if (cell->idx < REEL_HOSEI || cell->idx > REEL_HOSEI + 2 || !cell->playNyuushoAnimation) continue;
        for (Base b : {Base::CENTER_1_3, Base::LOW_1_3, Base::HIGHT_1_3}) SetFrame(ImageIndex(b, reel), true);
    }
}

// Counterpart of the code that lights frames: while lines animate, lit frames are left alone, and
// once the animation ends all of the reel's frames go off.
void WildBrunch::FramesOffUnlessAnimating(int reel) {
    if (slotMachine->AllLinePlayAnim()) return;
    for (int b = 0; b < static_cast<int>(Base::MAX); ++b) SetFrame(ImageIndex(static_cast<Base>(b), reel), false);
}

void WildBrunch::SetFrame(int index, bool on) {
    platform::GameObject& frame = WildZgrObj_Waku[static_cast<std::size_t>(index)]->gameObject();
    if (frame.activeSelf() != on) frame.SetActive(on);
}

void WildBrunch::ShowImage(int index, int clip) {
    platform::GameObject& image = *WildZgrObj_Lines[static_cast<std::size_t>(index)];
    // This return keeps the sound to one play per appearance, as the displays call here on every
    // step.
    if (image.activeSelf()) return;
    // Clip 0 belongs to the two-row images and 1 to the whole-reel ones; a negative clip shows the
    // image without sound. If the slot holds no clip, the source plays whatever clip it already
    // had.
    if (clip >= 0 && wildAudio) {
        if (const auto& c = wildAudioClip[static_cast<std::size_t>(clip)]) wildAudio->clip = c;
        wildAudio->Play();
    }
    image.SetActive(true);
}
