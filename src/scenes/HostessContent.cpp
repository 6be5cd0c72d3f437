// The hostess "Zoraya_mot_03": a layered figure (hair, torso, head, arms,
// props) behind her bar counter, and the animator controller that plays her
// idle motions. Index:
//   the figure
//   poses and the motions of the ten ZORA_STAY_MOTION_TYPE values
//   the controller: states, transitions
//   BuildHostess
//
// The controller's contract with ZoraYokokuBrunch: "CounterIdle" and
// "FrontIdle" are tagged "LotTiming" (a motion is drawn on entering them);
// from either, "ZoraPattern" 1 to 9 starts that motion at once; every motion
// returns by itself to the idle state of the way it ends facing; "Dance"
// (tagged "FreeSpin", looping) is entered from anywhere by "Dance1" and left
// for the counter on "ZoraPattern" 1.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "effects/ZoraYokokuBrunch.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/EffectsContent.h"

using namespace platform;
using P = AnimatedProperty;

namespace {

constexpr const char* kSide = "hostess/head_side";
constexpr const char* kFront = "hostess/head_front";
constexpr const char* kWink = "hostess/head_wink";

SpriteRenderer& Part(Engine& e, GameObject& parent, const char* name, const char* art, Vec3 at, int order,
                     Vec2 pivot = {0.5f, 0.5f}) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    SpriteRenderer& s = o.AddComponent<SpriteRenderer>(art);
    s.sortingOrder = order;
    s.pivot = pivot;
    return s;
}

// ---- poses ---------------------------------------------------------------------

// Every property a motion may move. Each state keys all of them at its start,
// so no motion inherits a limb from the one before.
struct Pose {
    float bodyY = 0, bodyRot = 0, bodyScaleX = 1;
    float headRot = 0, headY = 128;
    float armL = -6, armR = 6;
    float hairRot = 0;
    const char* head = kSide;
    bool shaker = false, glass = false;
};

Pose Counter() { return {}; }
Pose Front() {
    Pose p;
    p.head = kFront;
    return p;
}

void Key(AnimatorStateBuilder& s, float t, const Pose& p) {
    s.Track("Body", P::LocalPositionY).AddKey(t, p.bodyY);
    s.Track("Body", P::RotationZ).AddKey(t, p.bodyRot);
    s.Track("Body", P::LocalScaleX).AddKey(t, p.bodyScaleX);
    s.Track("Body/Head", P::RotationZ).AddKey(t, p.headRot);
    s.Track("Body/Head", P::LocalPositionY).AddKey(t, p.headY);
    s.Track("Body/Head", P::SpriteName).AddSpriteKey(t, p.head);
    s.Track("Body/ArmL", P::RotationZ).AddKey(t, p.armL);
    s.Track("Body/ArmR", P::RotationZ).AddKey(t, p.armR);
    s.Track("Body/Hair", P::RotationZ).AddKey(t, p.hairRot);
    s.Track("Body/ArmR/Shaker", P::Active).AddKey(t, p.shaker ? 1.0f : 0.0f);
    s.Track("Body/ArmR/Glass", P::Active).AddKey(t, p.glass ? 1.0f : 0.0f);
}

using Keys = std::initializer_list<std::pair<float, Pose>>;

void AddMotion(AnimatorController& c, const char* name, float length, Keys keys, const char* tag = nullptr,
               bool loop = false) {
    AnimatorStateBuilder s = c.AddState(name, length);
    if (tag) s.Tag(tag);
    if (loop) s.Loop();
    for (const auto& [t, pose] : keys) Key(s, t, pose);
}

// ---- the controller --------------------------------------------------------------

RuntimeAnimatorController HostessController() {
    auto c = std::make_shared<AnimatorController>("Zoraya_mot_03");
    c->AddInt("ZoraPattern").AddTrigger("Dance1");

    // Idle states: a breath, then the next motion is drawn.
    Pose breath = Counter();
    breath.bodyY = 2;
    AddMotion(*c, "CounterIdle", 0.5f, {{0, Counter()}, {0.25f, breath}, {0.5f, Counter()}}, "LotTiming");
    Pose frontBreath = Front();
    frontBreath.bodyY = 2;
    AddMotion(*c, "FrontIdle", 0.5f, {{0, Front()}, {0.25f, frontBreath}, {0.5f, Front()}}, "LotTiming");

    // 1 COUNTER_LOOP: polishes a glass on the counter.
    {
        Pose a = Counter(), b = Counter();
        a.glass = b.glass = true;
        a.armR = 48, a.armL = -34, a.headRot = -8;
        b.armR = 64, b.armL = -24, b.headRot = -6, b.bodyY = -2;
        Pose in = Counter();
        in.glass = true;
        AddMotion(*c, "CounterLoop", 2.4f,
                  {{0, in}, {0.3f, a}, {0.6f, b}, {0.9f, a}, {1.2f, b}, {1.5f, a}, {1.8f, b}, {2.1f, a}, {2.4f, in}});
    }
    // 2 COCKTAIL: shakes a cocktail over her shoulder.
    {
        Pose up = Counter(), hi = Counter(), lo = Counter();
        for (Pose* p : {&up, &hi, &lo}) p->shaker = true, p->headRot = 6;
        up.armR = 150, up.armL = -150;
        hi.armR = 165, hi.armL = -165, hi.bodyY = 4;
        lo.armR = 138, lo.armL = -138, lo.bodyY = -3;
        Pose start = Counter();
        start.shaker = true;
        AddMotion(*c, "Cocktail", 2.4f,
                  {{0, start}, {0.3f, up}, {0.45f, hi}, {0.6f, lo}, {0.75f, hi}, {0.9f, lo}, {1.05f, hi}, {1.2f, lo},
                   {1.35f, hi}, {1.5f, lo}, {1.65f, hi}, {1.8f, up}, {2.4f, start}});
    }
    // 3 HEAR_UP: puts her hair up.
    {
        Pose lift = Counter(), tilt = Counter();
        lift.armL = -165, lift.headRot = 10, lift.hairRot = -5;
        tilt.armL = -155, tilt.headRot = 14, tilt.hairRot = 6, tilt.bodyRot = -3;
        AddMotion(*c, "HairUp", 2.0f, {{0, Counter()}, {0.5f, lift}, {0.9f, tilt}, {1.3f, lift}, {2.0f, Counter()}});
    }
    // 4 TURN_AROUND_FRONT and 9 TURN_AROUND_COUNTER: she turns (the figure
    // narrows as she turns side-on, the face changes, it widens again); a
    // flat figure narrowed further reads as squashed, not as turning.
    {
        Pose edgeSide = Counter(), edgeFront = Front();
        edgeSide.bodyScaleX = edgeFront.bodyScaleX = 0.62f;
        edgeSide.bodyY = edgeFront.bodyY = 4;
        AddMotion(*c, "TurnAroundFront", 0.8f, {{0, Counter()}, {0.38f, edgeSide}, {0.42f, edgeFront}, {0.8f, Front()}});
        AddMotion(*c, "TurnAroundCounter", 0.8f, {{0, Front()}, {0.38f, edgeFront}, {0.42f, edgeSide}, {0.8f, Counter()}});
    }
    // 5 PT1: waves to the player.
    {
        Pose a = Front(), b = Front();
        a.armR = 150, a.headRot = 6;
        b.armR = 125, b.headRot = 4;
        AddMotion(*c, "Pt1", 2.0f, {{0, Front()}, {0.35f, a}, {0.6f, b}, {0.85f, a}, {1.1f, b}, {1.35f, a}, {2.0f, Front()}});
    }
    // 6 PT2: leans in and winks.
    {
        Pose lean = Front();
        lean.bodyRot = 6, lean.headRot = -12, lean.armL = -40, lean.head = kWink;
        Pose hold = lean;
        hold.bodyRot = 7, hold.headRot = -14;
        AddMotion(*c, "Pt2", 2.0f, {{0, Front()}, {0.45f, lean}, {1.5f, hold}, {2.0f, Front()}});
    }
    // 7 PT3: blows a kiss.
    {
        Pose lips = Front(), blow = Front();
        lips.armR = 128, lips.headRot = -4;
        blow.armR = 70, blow.head = kWink, blow.headRot = 8, blow.bodyRot = -4;
        AddMotion(*c, "Pt3", 2.0f, {{0, Front()}, {0.5f, lips}, {0.9f, lips}, {1.2f, blow}, {1.6f, blow}, {2.0f, Front()}});
    }
    // 8 FRONT_LOOP: sways to the music.
    {
        Pose l = Front(), r = Front();
        l.bodyRot = 5, l.headRot = -6, l.hairRot = 4, l.armL = -14, l.armR = 2;
        r.bodyRot = -5, r.headRot = 6, r.hairRot = -4, r.armL = -2, r.armR = 14;
        AddMotion(*c, "FrontLoop", 2.4f, {{0, Front()}, {0.6f, l}, {1.2f, r}, {1.8f, l}, {2.4f, Front()}});
    }
    // Free spins: dances, arms up by turns.
    {
        Pose a = Front(), b = Front();
        a.armR = 160, a.armL = -24, a.bodyY = 8, a.bodyRot = -6, a.headRot = 8, a.hairRot = -6;
        b.armR = 24, b.armL = -160, b.bodyY = 8, b.bodyRot = 6, b.headRot = -8, b.hairRot = 6;
        Pose dip = Front();
        dip.bodyY = -4, dip.armR = 90, dip.armL = -90;
        AddMotion(*c, "Dance", 2.0f, {{0, dip}, {0.5f, a}, {1.0f, dip}, {1.5f, b}, {2.0f, dip}}, "FreeSpin", true);
    }

    // Transitions: any pattern from either idle state; each motion back to
    // the idle state of the way it ends facing.
    struct Motion {
        int pattern;
        const char* state;
        const char* endsIn;
    };
    const Motion motions[] = {{1, "CounterLoop", "CounterIdle"}, {2, "Cocktail", "CounterIdle"},
                              {3, "HairUp", "CounterIdle"},      {4, "TurnAroundFront", "FrontIdle"},
                              {5, "Pt1", "FrontIdle"},           {6, "Pt2", "FrontIdle"},
                              {7, "Pt3", "FrontIdle"},           {8, "FrontLoop", "FrontIdle"},
                              {9, "TurnAroundCounter", "CounterIdle"}};
    for (const Motion& m : motions) {
        for (const char* idle : {"CounterIdle", "FrontIdle"}) {
            c->AddTransition(idle, m.state).WhenInt("ZoraPattern", AnimatorConditionMode::Equals, m.pattern).Duration(0.12f);
        }
        c->AddTransition(m.state, m.endsIn).ExitTime(1.0f);
    }
    c->AddAnyStateTransition("Dance").When("Dance1").Duration(0.2f);
    c->AddTransition("Dance", "CounterIdle").WhenInt("ZoraPattern", AnimatorConditionMode::Equals, 1).Duration(0.25f);
    c->SetDefaultState("CounterIdle");
    return c;
}

}  // namespace

// Hair, torso, head and arms with their props under `parent`; shared with
// the pose cut-in, the selection screen and the other scenes. "Body" is the
// joint the motions move; its parts are its children in drawing order
// (hair behind the torso, the left arm, the head, the right arm in front),
// which a canvas follows as the world follows their sorting orders.
void BuildHostessFigure(Engine& e, GameObject& parent, int order, bool facingFront) {
    GameObject& body = e.CreateObject("Body", &parent);
    Part(e, body, "Hair", "hostess/hair_back", {0, 84, 0}, order, {0.5f, 0.5f});
    // The torso is drawn down to her heels; its neck (the top of the art)
    // sits 90 units above the joint, where the head and arms join it.
    Part(e, body, "Torso", "hostess/torso", {0, 0, 0}, order + 1, {0.5f, 1.0f - 90.0f / 380.0f});
    Part(e, body, "ArmL", "hostess/arm", {-60, 58, 0}, order + 2, {0.5f, 0.95f}).flipX = true;
    Part(e, body, "Head", facingFront ? kFront : kSide, {0, 128, 0}, order + 3, {0.5f, 0.3f});
    GameObject& armR = Part(e, body, "ArmR", "hostess/arm", {60, 58, 0}, order + 4, {0.5f, 0.95f}).gameObject();
    Part(e, armR, "Shaker", "hostess/shaker", {0, -128, 0}, order + 5).gameObject().SetActive(false);
    Part(e, armR, "Glass", "hostess/glass", {0, -132, 0}, order + 5).gameObject().SetActive(false);
}

void BuildHostess(Engine& e, GameObject& parent, Vec2 at, float scale) {
    GameObject& hostess = e.CreateObject(ZoraYokokuBrunch::kHostessPath, &parent);
    hostess.transform().localPosition = {at.x, at.y, 0};
    hostess.transform().localScale = {scale, scale, 1};
    constexpr int kOrder = 5;
    BuildHostessFigure(e, hostess, kOrder, false);
    // Her bar reaches the floor: she is seen from the waist up behind it.
    Part(e, hostess, "BarCounter", "hostess/counter", {0, -157, 0}, kOrder + 10).size = {300, 270};
    // What the help overlay frames as "the hostess": her figure above the
    // counter (invisible; it takes no taps).
    GameObject& helpArea = e.CreateObject("HelpArea", &hostess);
    helpArea.transform().localPosition = {0, 60, 0};
    auto& area = helpArea.AddComponent<Image>("", Vec2{190, 250});
    area.color = {0, 0, 0, 0};
    area.raycastTarget = false;
    hostess.AddComponent<Animator>(HostessController());
    e.CreateObject("ZoraYokoku", &parent).AddComponent<ZoraYokokuBrunch>();
}
