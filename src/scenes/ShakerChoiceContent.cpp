// The three shakers of the free spin selection: buttons bound to
// FreeSpinShaker, their "Select" / "Out" animations, the intro that lets them
// take touches, and the hostess's intro voice.
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/audio/SoundLibrary.h"
#include "reels/FreeSpinShaker.h"
#include "reels/FreeSpinSound.h"
#include "scenes/EffectsContent.h"

using namespace platform;
using P = AnimatedProperty;

namespace {

// One shaker: idles with a small wobble until it is chosen (a shake and a
// rise) or sent away (it drops and fades).
RuntimeAnimatorController ShakerController() {
    // One controller serves all three buttons. Its tracks use an empty path, so they move
    // whichever object carries the Animator.
    auto c = std::make_shared<AnimatorController>("free spin shaker");
    c->AddTrigger("Select").AddTrigger("Out");
    auto stay = c->AddState("Stay", 1.2f);
    stay.Tag("Stay").Loop();
    // The first and last keys are both -3, so the wobble loops without a jump.
    stay.Track("", P::RotationZ).AddKey(0, -3).AddKey(0.6f, 3).AddKey(1.2f, -3);
    // Single keys hold scale and alpha at 1. Select and Out key the same properties, so each state
    // sets the full look and the blends between them have a defined start.
    stay.Track("", P::LocalScaleX).AddKey(0, 1);
    stay.Track("", P::LocalScaleY).AddKey(0, 1);
    stay.Track("", P::ColorA).AddKey(0, 1);
    auto select = c->AddState("Select", 1.2f);
    select.Tag("Select");
    auto& rot = select.Track("", P::RotationZ);
    // Eleven keys, 0.07 s apart, swing between -14 and 14: i = 0 gives -14 at 0 s, i = 1 gives 14
    // at 0.07 s, and i = 10 gives -14 at 0.7 s. The next key brings the shaker upright by 0.9 s,
    // while it is still growing.
    for (int i = 0; i <= 10; ++i) rot.AddKey(0.07f * static_cast<float>(i), i % 2 ? 14.0f : -14.0f);
    rot.AddKey(0.9f, 0);
    select.Track("", P::LocalScaleX).AddKey(0, 1).AddKey(0.8f, 1.15f).AddKey(1.2f, 1.25f);
    select.Track("", P::LocalScaleY).AddKey(0, 1).AddKey(0.8f, 1.15f).AddKey(1.2f, 1.25f);
    select.Track("", P::ColorA).AddKey(0, 1);
    auto out = c->AddState("Out", 0.5f);
    out.Tag("Out");
    out.Track("", P::RotationZ).AddKey(0, 0).AddKey(0.5f, -20);
    out.Track("", P::LocalScaleX).AddKey(0, 1).AddKey(0.5f, 0.7f);
    out.Track("", P::LocalScaleY).AddKey(0, 1).AddKey(0.5f, 0.7f);
    out.Track("", P::ColorA).AddKey(0, 1).AddKey(0.5f, 0);
    // Both ways out start at Stay and nothing leads back, so a shaker that was chosen or sent away
    // ignores later triggers and keeps its state.
    c->AddTransition("Stay", "Select").When("Select").Duration(0.1f);
    c->AddTransition("Stay", "Out").When("Out").Duration(0.1f);
    c->SetDefaultState("Stay");
    return c;
}

// The selection's intro: the shakers drop in, then take touches.
RuntimeAnimatorController IntroController() {
    auto c = std::make_shared<AnimatorController>("free spin shaker intro");
    auto in = c->AddState("In", 0.8f);
    // The group falls from 420, overshoots to -12 at 0.55 s and settles at 0 by 0.7 s.
    in.Track("Shakers", P::LocalPositionY).AddKey(0, 420).AddKey(0.55f, -12).AddKey(0.7f, 0);
    in.Event(0.3f, "PlaySound");
    // Touches open at 0.75 s, after the shakers have settled at 0.7 s and just before the state
    // ends at 0.8 s. If the drop is made longer, move this event with it.
    in.Event(0.75f, "ShakerTouchOn");
    auto stay = c->AddState("Stay", 1.0f);
    // Holds the group at the height where In left it.
    stay.Loop().Track("Shakers", P::LocalPositionY).AddKey(0, 0);
    c->AddTransition("In", "Stay").ExitTime(1.0f);
    return c;
}

}  // namespace

FreeSpinShaker& BuildShakerChoice(Engine& e, GameObject& selection) {
    // The intro's tracks look this child up by the name "Shakers", so renaming it here means
    // renaming it in IntroController too.
    GameObject& shakers = e.CreateObject("Shakers", &selection);
    FreeSpinShaker& choice = selection.AddComponent<FreeSpinShaker>();
    const auto controller = ShakerController();
    // image and animator point at the fields of FreeSpinShaker that the loop fills in, and press
    // is the handler for that side, so one loop can build and wire all three buttons.
    struct Slot {
        const char* name;
        float x;
        Image** image;
        Animator** animator;
        void (FreeSpinShaker::*press)();
    };
    const Slot slots[] = {
        {"ShakerButtonL", -260, &choice.ShakerButtonLImage, &choice.ShakerButtonLAnimator, &FreeSpinShaker::OnclicShakerButtonL},
        {"ShakerButtonC", 0, &choice.ShakerButtonCImage, &choice.ShakerButtonCAnimator, &FreeSpinShaker::OnclicShakerButtonC},
        {"ShakerButtonR", 260, &choice.ShakerButtonRImage, &choice.ShakerButtonRAnimator, &FreeSpinShaker::OnclicShakerButtonR},
    };
    for (const Slot& s : slots) {
        GameObject& b = e.CreateObject(s.name, &shakers);
        b.transform().localPosition = {s.x, 0, 0};
        *s.image = &b.AddComponent<Image>("fx/shaker_button", Vec2{200, 260});
        *s.animator = &b.AddComponent<Animator>(controller);
        // Copied out because the slots array ends with this function while the listener lives on.
        // choice is captured by reference and belongs to the selection object, so the buttons must
        // not be pressed after that component is gone.
        auto press = s.press;
        b.AddComponent<Button>().onClick.AddListener([&choice, press] { (choice.*press)(); });
    }
    FreeSpinSound& voice = selection.AddComponent<FreeSpinSound>();
    voice.freeSpinZorayaAudioSource = &selection.AddComponent<AudioSource>();
    AudioSystem* audio = e.Find<AudioSystem>();
    // Without an AudioSystem in the engine the voice is synthesized directly, so the clip is
    // filled in either way.
    voice.freeSpinZorayaAudioClip = audio ? audio->sounds().Get("ZorayaVoice") : SoundLibrary::Synthesize("ZorayaVoice");
    selection.AddComponent<Animator>(IntroController());
    return choice;
}
