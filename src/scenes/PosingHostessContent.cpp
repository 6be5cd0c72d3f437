/*
 * Assembles a posing hostess: a root object, the shared figure and a counter beneath it, and an
 * Animator on the root. The Animator's controller is made from lists of timed poses: With derives
 * a pose from the rest pose, Motion turns a list into one state, and Key spreads each pose over
 * seven tracks. Trigger names double as state names, so kPosingHostessTriggers and the motions
 * must stay in step. Track paths start at the root, so the figure has to supply Body with Head,
 * ArmL, ArmR and Hair under it.
 */
#include "scenes/PosingHostessContent.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/ui/SpriteRenderer.h"

using namespace platform;
using P = AnimatedProperty;

// The figure itself is the game scene's (HostessContent.cpp).
void BuildHostessFigure(Engine& e, GameObject& parent, int order, bool facingFront);

namespace {

constexpr const char* kFront = "hostess/head_front";
constexpr const char* kWink = "hostess/head_wink";
constexpr const char* kSide = "hostess/head_side";

// What a motion moves; every key sets all of it, so no motion inherits a
// limb from the one before.
struct Pose {
    // These defaults are the rest pose. The arms mirror each other by sign: -6 on the left matches
    // 6 on the right, as -160 and 160 do at the top of Joy1's hop.
    float bodyY = 0, bodyRot = 0, headRot = 0, armL = -6, armR = 6, hairRot = 0;
    const char* head = kFront;
};

// A field added to Pose needs its track here as well, or setting it in a pose has no effect.
void Key(AnimatorStateBuilder& s, float t, const Pose& p) {
    s.Track("Body", P::LocalPositionY).AddKey(t, p.bodyY);
    s.Track("Body", P::RotationZ).AddKey(t, p.bodyRot);
    s.Track("Body/Head", P::RotationZ).AddKey(t, p.headRot);
    s.Track("Body/Head", P::SpriteName).AddSpriteKey(t, p.head);
    s.Track("Body/ArmL", P::RotationZ).AddKey(t, p.armL);
    s.Track("Body/ArmR", P::RotationZ).AddKey(t, p.armR);
    s.Track("Body/Hair", P::RotationZ).AddKey(t, p.hairRot);
}

// Each list below starts and ends at rest, with its last key at the state's length. That keeps the
// looping Idle free of a jump at its seam.
void Motion(AnimatorController& c, const char* name, float length, std::initializer_list<std::pair<float, Pose>> keys,
            bool loop = false) {
    AnimatorStateBuilder s = c.AddState(name, length);
    if (loop) s.Loop();
    for (const auto& [t, pose] : keys) Key(s, t, pose);
}

// p is a copy, so the caller's rest pose is unchanged. Leaving out head gives kFront whatever p
// held; only hairRot is carried over from p.
Pose With(Pose p, float bodyY, float bodyRot, float headRot, float armL, float armR, const char* head = kFront) {
    p.bodyY = bodyY, p.bodyRot = bodyRot, p.headRot = headRot, p.armL = armL, p.armR = armR, p.head = head;
    return p;
}

RuntimeAnimatorController PosingController() {
    auto c = std::make_shared<AnimatorController>("zora");
    for (std::string_view t : kPosingHostessTriggers) c->AddTrigger(std::string(t));
    const Pose rest;
    Motion(*c, "Idle", 2.0f, {{0, rest}, {1.0f, With(rest, 3, 0, 2, -8, 8)}, {2.0f, rest}}, true);
    // Joy1: a hop with both arms up and a wink.
    Motion(*c, "Joy1", 1.2f,
           {{0, rest}, {0.2f, With(rest, -6, 0, 0, -40, 40)}, {0.45f, With(rest, 24, 0, 6, -160, 160, kWink)},
            {0.7f, With(rest, 0, 0, 4, -150, 150, kWink)}, {1.2f, rest}});
    // Joy2: claps in front of her chest, bobbing.
    Motion(*c, "Joy2", 1.4f,
           {{0, rest}, {0.2f, With(rest, 4, 0, 5, -70, 70)}, {0.35f, With(rest, 0, 0, 5, -35, 35, kWink)},
            {0.5f, With(rest, 4, 0, -5, -70, 70)}, {0.65f, With(rest, 0, 0, -5, -35, 35, kWink)},
            {0.8f, With(rest, 4, 0, 5, -70, 70)}, {0.95f, With(rest, 0, 0, 5, -35, 35, kWink)}, {1.4f, rest}});
    // Mortifying_arm: shakes her fists, head bowed.
    Motion(*c, "Mortifying_arm", 1.4f,
           {{0, rest}, {0.2f, With(rest, -4, -4, -14, -25, 25, kSide)}, {0.35f, With(rest, -6, 3, -16, 5, -5, kSide)},
            {0.5f, With(rest, -4, -4, -14, -25, 25, kSide)}, {0.65f, With(rest, -6, 3, -16, 5, -5, kSide)},
            {0.8f, With(rest, -4, -4, -14, -25, 25, kSide)}, {1.4f, rest}});
    // mortifying_legs_loop: stamps her feet, swaying side to side.
    Motion(*c, "mortifying_legs_loop", 1.6f,
           {{0, rest}, {0.2f, With(rest, -8, -6, -10, -20, 10, kSide)}, {0.4f, With(rest, 2, 0, -12, -12, 12, kSide)},
            {0.6f, With(rest, -8, 6, -10, -10, 20, kSide)}, {0.8f, With(rest, 2, 0, -12, -12, 12, kSide)},
            {1.0f, With(rest, -8, -6, -10, -20, 10, kSide)}, {1.2f, With(rest, 2, 0, -12, -12, 12, kSide)},
            {1.6f, rest}});
    // Dance1: dances, one arm up and then the other.
    Motion(*c, "Dance1", 2.0f,
           {{0, rest}, {0.25f, With(rest, 8, -6, 8, -24, 160)}, {0.5f, With(rest, -4, 0, 0, -90, 90)},
            {0.75f, With(rest, 8, 6, -8, -160, 24)}, {1.0f, With(rest, -4, 0, 0, -90, 90)},
            {1.25f, With(rest, 8, -6, 8, -24, 160, kWink)}, {1.5f, With(rest, -4, 0, 0, -90, 90)}, {2.0f, rest}});
    // Throw1: aims a dart and throws it at the player's board.
    Motion(*c, "Throw1", 1.2f,
           {{0, rest}, {0.3f, With(rest, 0, 4, -6, -10, 150, kSide)}, {0.5f, With(rest, 2, 6, -8, -12, 170, kSide)},
            {0.62f, With(rest, 4, -8, 6, -20, 60)}, {0.9f, With(rest, 2, -4, 4, -14, 40, kWink)}, {1.2f, rest}});
    for (std::string_view t : kPosingHostessTriggers) {
        // Entry from any state lets a new trigger cut into a motion that is still playing. The way
        // back waits on exit time alone, with no trigger. A trigger without a Motion of the same
        // name above would point at a state that was never added.
        c->AddAnyStateTransition(std::string(t)).When(t).Duration(0.1f);
        c->AddTransition(std::string(t), "Idle").ExitTime(1.0f).Duration(0.15f);
    }
    c->SetDefaultState("Idle");
    return c;
}

}  // namespace

GameObject& BuildPosingHostess(Engine& e, GameObject& parent, const char* name, Vec2 at, float scale) {
    GameObject& hostess = e.CreateObject(name, &parent);
    hostess.transform().localPosition = {at.x, at.y, 0};
    hostess.transform().localScale = {scale, scale, 1};
    constexpr int kOrder = 5;
    BuildHostessFigure(e, hostess, kOrder, true);
    GameObject& counter = e.CreateObject("BarCounter", &hostess);
    // The bar reaches the floor: her figure is drawn to her heels.
    counter.transform().localPosition = {0, -157, 0};
    auto& art = counter.AddComponent<SpriteRenderer>("hostess/counter");
    // This gives 15, ten above the order handed to the figure. No track names the counter, so it
    // stays still while Body hops and sways.
    art.sortingOrder = kOrder + 10;
    art.size = {300, 270};
    hostess.AddComponent<Animator>(PosingController());
    return hostess;
}
