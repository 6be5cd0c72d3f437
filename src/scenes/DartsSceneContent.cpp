// Index: the hostess's darts poses and motions; the controller; her dart;
// the sounds; labels and buttons.
#include "scenes/DartsSceneContent.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/WinPresentationParts.h"

using namespace platform;
using P = AnimatedProperty;

namespace {

// Sprite names for the head. Key writes one into each key of Body/Head, so a motion changes her
// expression by swapping the sprite.
constexpr const char* kSide = "hostess/head_side";
constexpr const char* kFront = "hostess/head_front";
constexpr const char* kWink = "hostess/head_wink";

// ---- poses ---------------------------------------------------------------------

// Every property a darts motion moves; each state keys all of them at its
// start, so no motion inherits a limb from the one before.
struct Pose {
    float bodyY = 0, bodyRot = 0, bodyScaleX = 1;
    float headRot = 0, headY = 128;
    float armL = -30, armR = 10;  // armL throws: -90 points at the board on her left
    float hairRot = 0;
    const char* head = kSide;
    // The dart shows by default, so a pose used after the release has to clear this or the dart
    // would be back in her hand.
    bool dart = true;
};

// Writes one pose as keys on twelve tracks at time t. A property added to Pose needs its track
// here too, or setting it changes nothing. The paths name the hostess's children and have to match
// them.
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
    s.Track("Body/ArmL/Dart", P::Active).AddKey(t, p.dart ? 1.0f : 0.0f);
    // Shaker and Glass have no field in Pose: each key turns them off, so props that were showing
    // before this controller took over cannot stay in her right hand.
    s.Track("Body/ArmR/Shaker", P::Active).AddKey(t, 0.0f);
    s.Track("Body/ArmR/Glass", P::Active).AddKey(t, 0.0f);
}

using Keys = std::initializer_list<std::pair<float, Pose>>;

// Builds one state from its timed poses and returns the builder, so a caller can chain an Event
// onto it. Each key list passed here starts at 0 and ends at the state's length, which leaves no
// stretch without a key at either end.
AnimatorStateBuilder Motion(AnimatorController& c, const char* name, float length, Keys keys, const char* tag,
                            bool loop = false) {
    AnimatorStateBuilder s = c.AddState(name, length);
    if (tag) s.Tag(tag);
    if (loop) s.Loop();
    for (const auto& [t, pose] : keys) Key(s, t, pose);
    return s;
}

Pose Ready() { return {}; }
Pose Facing(Pose p) {
    p.head = kFront;
    return p;
}

}  // namespace

// ---- the controller ---------------------------------------------------------------

RuntimeAnimatorController DartsHostessController() {
    auto c = std::make_shared<AnimatorController>("Zoraya_darts");
    c->AddInt("ThrowPat").AddInt("ResultPat").AddInt("JoyPattern").AddInt("MortifyPattern");
    c->AddTrigger("clear_game_start").AddTrigger("success1").AddTrigger("success2").AddTrigger("miss1");

    // Ready with a dart, aiming now and then.
    Pose aim = Ready();
    aim.armL = -48, aim.bodyY = 2, aim.headRot = 4;
    Motion(*c, "Idle", 1.6f, {{0, Ready()}, {0.8f, aim}, {1.6f, Ready()}}, "Idle", true);

    // The normal throw: the arm comes up and back, snaps forward at the
    // board and the dart leaves her hand; she follows through.
    {
        // The arm swings 82 degrees, from -170 to -88, between 0.38 and 0.5, which makes the snap.
        // The release key and the ReleaseDart event share time 0.5, so the hand's dart goes as the
        // event is sent. Move both together.
        Pose cock = Ready(), release = Ready(), follow = Ready();
        cock.armL = -170, cock.bodyRot = 5, cock.headRot = 6, cock.bodyY = 3;
        release.armL = -88, release.bodyRot = -7, release.dart = false;
        follow.armL = -70, follow.bodyRot = -4, follow.dart = false;
        Motion(*c, "Throw1", 1.0f, {{0, Ready()}, {0.38f, cock}, {0.5f, release}, {0.8f, follow}, {1.0f, follow}}, "Throw")
            .Event(0.5f, "ReleaseDart");
    }
    // The special throw: she spins once before she lets fly.
    {
        // The spin is drawn by the body's X scale: 1, 0.12, -1, 0.12, 1 at times 0, 0.2, 0.4, 0.6
        // and 0.8. Both halves of the turn pass through the same thin edge pose.
        Pose edge = Ready(), back = Facing(Ready()), cock = Ready(), release = Ready();
        edge.bodyScaleX = 0.12f, edge.bodyY = 6;
        back.bodyScaleX = -1, back.armL = -120;
        cock.armL = -175, cock.bodyRot = 6;
        release.armL = -85, release.bodyRot = -8, release.dart = false;
        Pose follow = release;
        follow.armL = -68;
        Motion(*c, "Throw2", 1.4f,
               {{0, Ready()}, {0.2f, edge}, {0.4f, back}, {0.6f, edge}, {0.8f, cock}, {0.92f, release}, {1.4f, follow}},
               "Throw")
            .Event(0.92f, "ReleaseDart");
    }
    // Reactions, all tagged "Result".
    Pose done = Ready();
    // The reactions and the glass game build their poses from done. The dart therefore stays out
    // of her hand until the first key of Idle shows it again.
    done.dart = false;
    {
        // Joy 1: both arms up, a hop.
        Pose up = Facing(done), hop = Facing(done);
        up.armL = -160, up.armR = 160;
        hop = up;
        hop.bodyY = 16, hop.hairRot = 6;
        // Ends on up rather than done; the 0.15 blend back to Idle brings the arms down.
        Motion(*c, "Joy1", 1.2f, {{0, done}, {0.2f, up}, {0.4f, hop}, {0.6f, up}, {0.8f, hop}, {1.2f, up}}, "Result").Event(0.05f, "Joy");
    }
    {
        // Joy 2: a fist pump and a wink.
        Pose a = Facing(done), b = Facing(done);
        a.head = b.head = kWink;
        a.armR = 150, b.armR = 95, a.bodyY = 4;
        Motion(*c, "Joy2", 1.2f, {{0, done}, {0.2f, a}, {0.4f, b}, {0.6f, a}, {0.8f, b}, {1.2f, a}}, "Result").Event(0.05f, "Joy");
    }
    {
        // Mortified 1 (arm): hands to the head, head bowed.
        Pose a = done;
        a.armL = -150, a.armR = 150, a.headRot = 18, a.headY = 118, a.bodyY = -4;
        Motion(*c, "Mortify1", 1.2f, {{0, done}, {0.3f, a}, {1.2f, a}}, "Result").Event(0.05f, "Mortify");
    }
    {
        // Mortified 2 (leg): stamps her foot.
        Pose a = done, b = done;
        a.bodyY = -8, a.bodyRot = 4, a.armL = -20, a.armR = 20, a.headRot = -10;
        b.bodyY = 2, b.bodyRot = -4, b.armL = -20, b.armR = 20, b.headRot = -10;
        Motion(*c, "Mortify2", 1.2f, {{0, done}, {0.2f, a}, {0.4f, b}, {0.6f, a}, {0.8f, b}, {1.2f, done}}, "Result").Event(0.05f, "Mortify");
    }
    {
        Pose nod = done;
        nod.headRot = 8, nod.headY = 124;
        Motion(*c, "Plain", 0.8f, {{0, done}, {0.3f, nod}, {0.8f, done}}, "Result");
    }
    // The glass game: she turns to the player and hopes; then her answer to
    // the card.
    {
        Pose l = Facing(done), r = Facing(done);
        // l and r mirror each other in body and head tilt, so the loop sways. It starts and ends
        // on l to join without a jump.
        l.armL = -25, l.armR = 25, l.bodyRot = 3, l.headRot = -5;
        r.armL = -25, r.armR = 25, r.bodyRot = -3, r.headRot = 5;
        Motion(*c, "ClearGame", 1.6f, {{0, l}, {0.8f, r}, {1.6f, l}}, "ClearGame", true);
        Pose up = Facing(done), hop = Facing(done);
        up.armL = -165, up.armR = 165, up.head = kWink;
        hop = up;
        hop.bodyY = 18;
        // This one loops, so she keeps hopping until another trigger moves her; Success2 and Miss1
        // play once and hold their last pose.
        Motion(*c, "Success1", 0.8f, {{0, up}, {0.4f, hop}, {0.8f, up}}, "Success", true);
        Pose pump = Facing(done);
        pump.armR = 140;
        Motion(*c, "Success2", 1.0f, {{0, done}, {0.3f, pump}, {1.0f, pump}}, "Success");
        Pose slump = done;
        slump.armL = -8, slump.armR = 8, slump.headRot = 22, slump.headY = 116, slump.bodyY = -10;
        Motion(*c, "Miss1", 1.0f, {{0, done}, {0.4f, slump}, {1.0f, slump}}, "Miss");
    }

    using M = AnimatorConditionMode;
    // The two throws exclude each other: 2 takes this one, any other value above 0 takes Throw1,
    // and 0 or less leaves her in Idle. Idle tests the value again after the reaction, so a
    // ThrowPat still above 0 by then starts another throw.
    c->AddTransition("Idle", "Throw2").WhenInt("ThrowPat", M::Equals, 2).Duration(0.1f);
    c->AddTransition("Idle", "Throw1").WhenInt("ThrowPat", M::Greater, 0).WhenInt("ThrowPat", M::NotEqual, 2).Duration(0.1f);
    // Apart from the triggers, nothing leaves a throw before its end, so ResultPat and the pattern
    // have to be set by then. The conditions cover every integer: 1 goes to a Joy, 2 to a Mortify,
    // the rest to Plain. With ResultPat 1 and JoyPattern 0, for instance, she plays Joy1.
    for (const char* from : {"Throw1", "Throw2"}) {
        c->AddTransition(from, "Joy2").ExitTime(1.0f).WhenInt("ResultPat", M::Equals, 1).WhenInt("JoyPattern", M::Equals, 2);
        c->AddTransition(from, "Joy1").ExitTime(1.0f).WhenInt("ResultPat", M::Equals, 1).WhenInt("JoyPattern", M::NotEqual, 2);
        c->AddTransition(from, "Mortify2").ExitTime(1.0f).WhenInt("ResultPat", M::Equals, 2).WhenInt("MortifyPattern", M::Equals, 2);
        c->AddTransition(from, "Mortify1").ExitTime(1.0f).WhenInt("ResultPat", M::Equals, 2).WhenInt("MortifyPattern", M::NotEqual, 2);
        c->AddTransition(from, "Plain").ExitTime(1.0f).WhenInt("ResultPat", M::NotEqual, 1).WhenInt("ResultPat", M::NotEqual, 2);
    }
    for (const char* reaction : {"Joy1", "Joy2", "Mortify1", "Mortify2", "Plain"}) {
        c->AddTransition(reaction, "Idle").ExitTime(1.0f).Duration(0.15f);
    }
    // These fire from whatever state she is in, even mid-throw. No transition leads back to Idle
    // from ClearGame, Success1, Success2 or Miss1, so once in the glass game she moves only
    // between these four states.
    c->AddAnyStateTransition("ClearGame").When("clear_game_start").Duration(0.2f);
    c->AddAnyStateTransition("Success1").When("success1").Duration(0.1f);
    c->AddAnyStateTransition("Success2").When("success2").Duration(0.1f);
    c->AddAnyStateTransition("Miss1").When("miss1").Duration(0.1f);
    c->SetDefaultState("Idle");
    return c;
}

// Returns without a dart if the hostess has no Body/ArmL. The controller's Active track looks the
// object up by the name Dart, so the two must stay equal. Call it once per hostess, since each
// call creates another object.
void AddDartToHostess(Engine& e, GameObject& hostess) {
    GameObject* arm = hostess.Find("Body/ArmL");
    if (!arm) return;
    GameObject& dart = e.CreateObject("Dart", arm);
    dart.transform().localPosition = {0, -132, 0};
    auto& art = dart.AddComponent<SpriteRenderer>("darts/dart_hand");
    art.size = {22, 88};
    // Over her hand (the arm's parts draw up to order + 5).
    if (auto* armArt = arm->GetComponent<SpriteRenderer>()) art.sortingOrder = armArt->sortingOrder + 4;
    // Off from the start, so that it does not show under another controller; Idle's first key
    // turns it on.
    dart.SetActive(false);
}

// ---- sounds ------------------------------------------------------------------------

void AddDartsSounds(SoundLibrary& sounds) {
    using namespace SoundSynth;
    // Keeps a clip that is already in the library, so a second call, from the other scene for
    // instance, adds no duplicate and replaces nothing.
    auto add = [&](const char* name, Samples s) {
        if (!sounds.Find(name)) sounds.Add(std::make_shared<AudioClip>(name, std::move(s)));
    };
    // The throw: a short whoosh rising in pitch.
    Samples whoosh = NoiseBurst(0.25, 0.25f, 41);
    MixInto(whoosh, Sweep(220, 880, 0.22, 0.18f, Wave::Sine), 0.0);
    add("DartsThrow", std::move(whoosh));
    // The dart lands: a thunk and the board's ring.
    Samples thunk = NoiseBurst(0.06, 0.55f, 43);
    MixInto(thunk, Tone(NoteHz(-26), 0.12, 0.5f, Wave::Sine), 0.0);
    MixInto(thunk, Chime(NoteHz(3), 0.3, 0.12f), 0.02);
    add("DartsHit", std::move(thunk));
    Samples miss = NoiseBurst(0.1, 0.35f, 47);
    MixInto(miss, Sweep(300, 120, 0.3, 0.3f, Wave::Square), 0.05);
    add("DartsMiss", std::move(miss));
    add("DartsJoy", Melody({NoteHz(3), NoteHz(7), NoteHz(10), NoteHz(15)}, 0.12, 0.4f));
    add("DartsMortify", Melody({NoteHz(3), NoteHz(2), NoteHz(1), NoteHz(-2)}, 0.18, 0.35f));
    add("GlassReveal", Sweep(400, 1600, 0.25, 0.3f, Wave::Triangle));
    Samples win;
    for (int i = 0; i < 6; ++i) MixInto(win, Chime(NoteHz(3 + i * 4), 0.6, 0.3f), i * 0.08);
    add("CardWin", std::move(win));
    add("CardMiss", Melody({NoteHz(-5), NoteHz(-9), NoteHz(-14)}, 0.25, 0.35f));
    add("BonusTick", Tone(NoteHz(15), 0.03, 0.25f, Wave::Square));
    Samples stop = Chime(NoteHz(10), 0.5, 0.45f);
    MixInto(stop, Tone(NoteHz(-2), 0.2, 0.3f, Wave::Square), 0.0);
    add("BonusPanelStop", std::move(stop));
    add("BonusNext", Sweep(300, 1200, 0.5, 0.35f, Wave::Saw));
    Samples award;
    for (int i = 0; i < 8; ++i) MixInto(award, Chime(NoteHz(i % 2 == 0 ? 15 : 19), 0.4, 0.3f), i * 0.1);
    add("BonusAward", std::move(award));
    Samples jackpot;
    // Three groups of four: 3, 7, 11, 15, then 15, 19, 23, 27, then 27, 31, 35, 39. i % 4 climbs
    // within a group and i / 4 shifts the group by 12, so each group starts on the note where the
    // last ended.
    for (int i = 0; i < 12; ++i) MixInto(jackpot, Chime(NoteHz(3 + (i % 4) * 4 + (i / 4) * 12), 0.5, 0.28f), i * 0.09);
    add("JackpotWin", std::move(jackpot));
    add("BonusMiss", Melody({NoteHz(0), NoteHz(-4), NoteHz(-8)}, 0.22, 0.3f));
}

AudioSource& AddSound(Engine& e, GameObject& parent, const std::string& name, const std::string& clip, bool loop,
                      bool music) {
    GameObject& o = e.CreateObject(name, &parent);
    auto& source = o.AddComponent<AudioSource>();
    source.loop = loop;
    source.outputGroup = music ? "BGM" : "SE";
    // Without an AudioSystem the source is still made and returned, so callers need no check; it
    // merely has no clip set here.
    if (auto* audio = e.Find<AudioSystem>()) source.clip = audio->sounds().Get(clip);
    return source;
}

// ---- labels and buttons --------------------------------------------------------------

Text& AddLabel(Engine& e, GameObject& parent, const std::string& name, Vec3 at, std::string text, float size, Vec2 box,
               Color color) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    Text& t = o.AddComponent<Text>(std::move(text), size);
    t.size = box;
    t.color = color;
    t.outline = true;
    t.outlineColor = {0.12f, 0.03f, 0.08f, 1.0f};
    t.outlineWidth = 2.5f;
    return t;
}

// Image and button sit on one object, with the caption as its child. The caption's size starts at
// 0.34 of the height, in a box 20 narrower and 10 lower than the button: 300 by 100 gives size 34
// in a box of 280 by 90.
GameObject& AddCaptionButton(Engine& e, GameObject& parent, const std::string& name, Vec3 at, const std::string& art,
                             Vec2 size, std::string caption, std::function<void()> onClick) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    o.AddComponent<Image>(art, size);
    Button& b = o.AddComponent<Button>();
    // An empty function is left out, because calling an empty std::function throws. Such a button
    // can still be given a listener later through the returned object.
    if (onClick) b.onClick.AddListener(std::move(onClick));
    // A caption stays on one line: a long one ("グラスゲームへ ▶") is set smaller.
    AddLabel(e, o, "Text", {0, 0, 0}, std::move(caption), size.y * 0.34f, {size.x - 20, size.y - 10}).shrinkToFit = true;
    return o;
}

std::string DartsSay(const char* japanese, const char* english) {
    return win_content::SavedLanguage() == 0 ? japanese : english;
}
