/*
 * Shows five frames, one per reel, in the colour the rules object drew, with that colour's sound,
 * and fades them out when the controller asks. Start collects the frames, their graphics and the
 * sounds, and throws if one is missing, so the other methods use them unchecked. EffectAlphaValue
 * and EffectFadeEnd carry the fade from one Update to the next.
 */
#include "effects/WakuEfYokokuBrunch.h"

#include <stdexcept>
#include <string>

#include "effects/NoticeEffectLink.h"
#include "platform/core/Engine.h"
#include "rules/Lottery.h"

namespace {
platform::AudioSource* SoundOn(platform::Engine& e, const char* name) {
    platform::GameObject* o = e.FindNamed(name);
    platform::AudioSource* s = o ? o->GetComponent<platform::AudioSource>() : nullptr;
    if (!s) throw std::logic_error(std::string("WakuEfYokokuBrunch: no sound source on \"") + name + "\"");
    return s;
}
}  // namespace

void WakuEfYokokuBrunch::Start() {
    auto& e = engine();
    BlueWakuSound = SoundOn(e, "BlueWakuEffectSound");
    GreenWakuSound = SoundOn(e, "GreenWakuEffectSound");
    RedWakuSound = SoundOn(e, "RedWakuEffectSound");
    if (!slotMachine) slotMachine = &RequireNoticeEffectLink(e, "WakuEfYokokuBrunch");
    struct Colour {
        const char* name;
        Frames& frames;
        Images& images;
    };
    for (Colour c : {Colour{"WakuBlue", WakuBlue, WakuBlueImage}, Colour{"WakuGreen", WakuGreen, WakuGreenImage},
                     Colour{"WakuRed", WakuRed, WakuRedImage}}) {
        // Names run from 1 while the index runs from 0: r = 0 looks for "WakuBlue1". Frames set
        // beforehand are kept, but their graphic is still fetched.
        for (std::size_t r = 0; r < 5; ++r) {
            const std::string name = c.name + std::to_string(r + 1);
            if (!c.frames[r]) c.frames[r] = gameObject().Find(name);
            if (!c.frames[r] || !(c.images[r] = c.frames[r]->GetComponent<platform::Graphic>())) {
                throw std::logic_error("WakuEfYokokuBrunch: frame \"" + name + "\" missing; build it with BuildNoticeEffects");
            }
            c.frames[r]->SetActive(false);
        }
    }
}

void WakuEfYokokuBrunch::ApplyAlpha() {
    for (Images* set : {&WakuBlueImage, &WakuGreenImage, &WakuRedImage}) {
        for (platform::Graphic* g : *set) g->color.a = EffectAlphaValue;
    }
}

void WakuEfYokokuBrunch::HideAll() {
    for (Frames* set : {&WakuBlue, &WakuGreen, &WakuRed}) {
        for (platform::GameObject* f : *set) {
            if (f->activeSelf()) f->SetActive(false);
        }
    }
}

void WakuEfYokokuBrunch::Update() {
    if (!lottery) lottery = slotMachine->GetLottery();
    if (!lottery) return;
    // Each Update takes 0.05 off the alpha until it is below 0.1, about 18 steps from 1. One
    // further Update marks the fade as ended and the one after it hides the frames, so the length
    // of the fade depends on the frame rate.
    if (slotMachine->GetQuitWakuEffectState()) {
        if (EffectFadeEnd) {
            HideAll();
        } else if (EffectAlphaValue < 0.1f) {
            EffectFadeEnd = true;
        } else {
            EffectAlphaValue -= 0.05f;
            ApplyAlpha();
        }
        return;
    }
    // Restores full opacity after a fade before frames are shown again; otherwise they would come
    // back nearly transparent.
    if (EffectAlphaValue != 1.0f) {
        EffectAlphaValue = 1.0f;
        ApplyAlpha();
    }
    Frames* frames = nullptr;
    platform::AudioSource* sound = nullptr;
    switch (lottery->wakuEfYokokuResult) {
        case 3: frames = &WakuRed, sound = RedWakuSound; break;
        case 2: frames = &WakuGreen, sound = GreenWakuSound; break;
        case 1: frames = &WakuBlue, sound = BlueWakuSound; break;
        default: break;
    }
    if (frames) {
        // The first frame stands for the whole set: while it is still inactive the set is only now
        // appearing, so the sound starts once and not on every Update. This test must come before
        // the loop that activates the frames.
        if (!(*frames)[0]->activeSelf()) sound->Play();
        for (platform::GameObject* f : *frames) {
            if (!f->activeSelf()) f->SetActive(true);
        }
    }
    // Rearms the fade; left true, the next quit request would hide the frames at once without
    // fading.
    EffectFadeEnd = false;
}
