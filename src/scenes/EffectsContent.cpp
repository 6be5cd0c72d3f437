// Scene content of the wild display and the notice effects. Index:
//   sounds and small helpers
//   wild images and their animator controllers
//   reel frames (tease and coloured) and darts notice objects
//   cut-ins, heart effect, effect spawner
#include "scenes/EffectsContent.h"

#include <memory>
#include <string>

#include "effects/AoriReelEffectBrunch.h"
#include "effects/CutInBrunch.h"
#include "effects/DartsYokokuBrunch.h"
#include "effects/Effect_Controler.h"
#include "effects/HeartEfYokokuBrunch.h"
#include "effects/WakuEfYokokuBrunch.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/RectMask.h"
#include "platform/core/Engine.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/ui/SpriteRenderer.h"
#include "reels/WildBrunch.h"

using namespace platform;
using P = AnimatedProperty;

namespace {

// ---- sounds and small helpers ----------------------------------------------

AudioClipPtr Clip(Engine& e, const char* name) {
    // Without an audio system in the engine the clip is synthesized directly, so the scene can
    // still be built with its sounds assigned.
    if (AudioSystem* audio = e.Find<AudioSystem>()) return audio->sounds().Get(name);
    return SoundLibrary::Synthesize(name);
}

// Adds a child with a source that has its clip and group set but is not started here.
AudioSource& SoundObject(Engine& e, GameObject& parent, const char* name, const char* clip) {
    AudioSource& s = e.CreateObject(name, &parent).AddComponent<AudioSource>();
    s.clip = Clip(e, clip);
    s.outputGroup = "SE";
    return s;
}

// The new object is left active, so callers that want it hidden must switch it off themselves. The
// returned reference lets them adjust pivot, colour or scale afterwards.
SpriteRenderer& Sprite(Engine& e, GameObject& parent, const std::string& name, const char* art, Vec2 size,
                       int order, Vec3 at = {0, 0, 0}) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    SpriteRenderer& s = o.AddComponent<SpriteRenderer>(art);
    s.size = size;
    s.sortingOrder = order;
    return s;
}

// ---- wild images ---------------------------------------------------------------

// The expansion grows the image from the cell its wild stopped on (the
// pivot) to its full size, then loops a slow shimmer.
RuntimeAnimatorController WildImageController(bool wholeReel) {
    // The loop state takes its name from the driver's own constants, so both sides refer to the
    // same state.
    const char* loop = wholeReel ? WildBrunch::kLoopState3 : WildBrunch::kLoopState2;
    auto c = std::make_shared<AnimatorController>(wholeReel ? "wild size3" : "wild size2");
    // The starting height is about one cell: a third of an image 2.95 cells tall is 0.98 cells,
    // and half of one 1.95 cells tall is 0.975.
    const float from = wholeReel ? 1.0f / 3.0f : 0.5f;
    auto grow = c->AddState(wholeReel ? "wild_size3_expand" : "wild_size2_expand", 0.5f);
    // The height overshoots to 1.07 at 0.32 s and settles at 1 just as the state ends at 0.5 s;
    // the width follows with a smaller overshoot.
    grow.Track("", P::LocalScaleY).AddKey(0, from).AddKey(0.32f, 1.07f).AddKey(0.5f, 1.0f);
    grow.Track("", P::LocalScaleX).AddKey(0, 0.9f).AddKey(0.32f, 1.04f).AddKey(0.5f, 1.0f);
    grow.Track("", P::ColorA).AddKey(0, 0.55f).AddKey(0.2f, 1.0f);
    // Holds the colour at full during the growth, because the shimmer state dims these same
    // channels to 0.8.
    for (P ch : {P::ColorR, P::ColorG, P::ColorB}) grow.Track("", ch).AddKey(0, 1.0f);
    auto shimmer = c->AddState(loop, 1.2f);
    // Each shimmer track ends on the value it starts with, so the loop repeats without a jump.
    shimmer.Tag(WildBrunch::kLoopTag).Loop();
    shimmer.Track("", P::LocalScaleY).AddKey(0, 1.0f).AddKey(0.6f, 1.025f).AddKey(1.2f, 1.0f);
    shimmer.Track("", P::LocalScaleX).AddKey(0, 1.0f).AddKey(0.6f, 1.025f).AddKey(1.2f, 1.0f);
    shimmer.Track("", P::ColorA).AddKey(0, 1.0f);
    for (P ch : {P::ColorR, P::ColorG, P::ColorB}) shimmer.Track("", ch).AddKey(0, 1.0f).AddKey(0.6f, 0.8f).AddKey(1.2f, 1.0f);
    // The expansion ends at scale 1 with full colour and alpha, which are also the first keys of
    // the loop, so the change of state is not visible.
    c->AddTransition(grow.State().name, loop).ExitTime(1.0f);
    return c;
}

}  // namespace

// Prepares every image the wild display can need: five shapes on five reels, each with a frame as
// its child, all hidden. Nothing is created when a wild expands; an image only has to be
// activated. The object names come from WildBrunch's own path functions, so a change to the
// hierarchy here must keep to those paths.
void BuildWildDisplay(Engine& e, GameObject& arena, const ReelArenaLayout& L) {
    using Base = WildBrunch::WILD_EXPANSION_BASE_TYPE;
    const auto three = WildImageController(true);
    const auto two = WildImageController(false);
    const float w = L.cellWidth * 0.96f;
    // Slightly under three and two full cells, so a little of the cell area stays free around the
    // image.
    const float h3 = L.cellHeight * 2.95f, h2 = L.cellHeight * 1.95f;
    // Outer edges of the three-cell window formed by slots 2 to 4, with slot 3 in the centre.
    const float top = L.SlotY(4) + L.cellHeight * 0.5f, bottom = L.SlotY(2) - L.cellHeight * 0.5f;
    struct Shape {
        Base base;
        bool wholeReel;
        float pivotY;  // 0 bottom, 0.5 centre, 1 top
        // Where the pivot is placed, not the centre of the image.
        float y;
    };
    // The pivot decides the direction of growth: LOW shapes are held at the bottom and grow
    // upwards, HIGHT shapes are held at the top and grow downwards, and the centre shape grows
    // both ways.
    const Shape shapes[] = {
        {Base::CENTER_1_3, true, 0.5f, L.SlotY(3)}, {Base::LOW_1_3, true, 0.0f, bottom - L.cellHeight * 0.025f},
        {Base::HIGHT_1_3, true, 1.0f, top + L.cellHeight * 0.025f}, {Base::LOW_1_2, false, 0.0f, bottom + 0.02f},
        {Base::HIGHT_1_2, false, 1.0f, top - 0.02f},
    };
    for (const Shape& s : shapes) {
        // The part before the first slash names the folder object. It is read from reel 0 only, so
        // all five reels of a shape must share that folder.
        const std::string first = WildBrunch::ImagePath(s.base, 0);
        GameObject& folder = e.CreateObject(first.substr(0, first.find('/')), &arena);
        for (int reel = 0; reel < 5; ++reel) {
            const std::string path = WildBrunch::ImagePath(s.base, reel);
            const std::string framePath = WildBrunch::FramePath(s.base, reel);
            const Vec2 size{w, s.wholeReel ? h3 : h2};
            // The image is named by what follows the first slash of its path, and is placed under
            // the folder made above.
            SpriteRenderer& image = Sprite(e, folder, path.substr(path.find('/') + 1), s.wholeReel ? "fx/wild_1_3" : "fx/wild_1_2",
                                           size, L.sortingOrder, {L.ReelX(reel), s.y, 0});
            image.pivot = {0.5f, s.pivotY};
            image.gameObject().AddComponent<Animator>(s.wholeReel ? three : two);
            // The frame is a child of the image, so it inherits the growth and shimmer scaling.
            // Only the last part of its path is used as the name, since the parents already stand
            // for the rest.
            SpriteRenderer& frame = Sprite(e, image.gameObject(), framePath.substr(framePath.rfind('/') + 1),
                                           s.wholeReel ? "fx/waku3" : "fx/waku2", {size.x * 1.07f, size.y * 1.03f},
                                           L.sortingOrder + 1);
            frame.pivot = image.pivot;
            // The frame is 3% taller but shares the image's pivot, so the extra height must be
            // spread evenly. With the pivot at the bottom the shift is -0.015 of the height, and
            // the frame then reaches 0.015 beyond both ends; with a central pivot the shift is
            // zero.
            frame.transform().localPosition = {0, (s.pivotY - 0.5f) * size.y * 0.03f, 0};
            // The frame has its own switch: activating the image alone does not show it.
            frame.gameObject().SetActive(false);
            image.gameObject().SetActive(false);
        }
    }
    SoundObject(e, arena, "WildSe", "WildExpand3");
    // The driver is added after the images and the sound object, so all it works with already
    // exists.
    WildBrunch& wild = e.CreateObject("wildExpantionController", &arena).AddComponent<WildBrunch>();
    wild.wildAudioClip = {Clip(e, "WildExpand2"), Clip(e, "WildExpand3")};
}

// ---- reel frames and darts notice objects ------------------------------------

namespace {

// The dart falls from 3.2 units above its resting place in 0.16 s, then swings 7, -4 and 2 degrees
// until it is still. The tracks address a child called "Dart", so the animated object must have
// one by that name.
RuntimeAnimatorController DartHitController() {
    auto c = std::make_shared<AnimatorController>("darts notice dart");
    auto hit = c->AddState("hit", 0.6f);
    hit.Track("Dart", P::LocalPositionY).AddKey(0, 3.2f).AddKey(0.16f, 0.0f);
    hit.Track("Dart", P::RotationZ).AddKey(0, -20).AddKey(0.16f, 0).AddKey(0.26f, 7).AddKey(0.36f, -4).AddKey(0.46f, 2).AddKey(0.6f, 0);
    // Holds the dart upright, at the same angle the hit ends on, for as long as the object stays
    // active.
    c->AddState("stuck", 1.0f).Loop().Track("Dart", P::RotationZ).AddKey(0, 0);
    c->AddTransition("hit", "stuck").ExitTime(1.0f);
    return c;
}

// A pulse that repeats until its object is switched off: the burst is most transparent when it is
// largest, and returns to its first values after 0.5 s.
RuntimeAnimatorController BurstController() {
    auto c = std::make_shared<AnimatorController>("darts notice burst");
    auto s = c->AddState("burst", 0.5f);
    s.Loop();
    s.Track("", P::LocalScaleX).AddKey(0, 0.6f).AddKey(0.25f, 1.15f).AddKey(0.5f, 0.6f);
    s.Track("", P::LocalScaleY).AddKey(0, 0.6f).AddKey(0.25f, 1.15f).AddKey(0.5f, 0.6f);
    s.Track("", P::ColorA).AddKey(0, 1.0f).AddKey(0.25f, 0.5f).AddKey(0.5f, 1.0f);
    return c;
}

// One hidden frame around the three visible cells of a reel. At 3.12 cells tall and centred on
// slot 3, it reaches 0.06 cells past the window above and below. It is drawn over the wild images
// and their own frames, which use the two orders beneath it.
GameObject& ReelFrame(Engine& e, GameObject& parent, const std::string& name, int reel, const ReelArenaLayout& L,
                      Color tint) {
    SpriteRenderer& s = Sprite(e, parent, name, "fx/reel_glow_frame", {L.cellWidth * 1.06f, L.cellHeight * 3.12f},
                               L.sortingOrder + 2, {L.ReelX(reel), L.SlotY(3), 0});
    s.color = tint;
    s.gameObject().SetActive(false);
    return s.gameObject();
}

// ---- cut-ins --------------------------------------------------------------------

void SlideInOut(AnimatorStateBuilder& s, float length, float from, float to) {
    // Moves the whole cut-in: in within 0.18 s, still in the middle, and out during the last 0.2
    // s. A length of 1.5 s gives a hold from 0.18 to 1.3 s. The length must be more than 0.38 s,
    // or the keys would no longer be in time order.
    s.Track("", P::LocalPositionX).AddKey(0, from).AddKey(0.18f, 0).AddKey(length - 0.2f, 0).AddKey(length, to);
}

RuntimeAnimatorController FaceCutInController() {
    auto c = std::make_shared<AnimatorController>("cut-in face gold");
    auto s = c->AddState("cutin_face_gold_20f_", 1.5f);
    SlideInOut(s, 1.5f, 1400, -1400);
    // These keys replace the scale given to "Face" when it is built, zooming past the final size
    // just after the slide has stopped.
    s.Track("Face", P::LocalScaleX).AddKey(0, 2.0f).AddKey(0.3f, 2.7f).AddKey(0.45f, 2.5f);
    s.Track("Face", P::LocalScaleY).AddKey(0, 2.0f).AddKey(0.3f, 2.7f).AddKey(0.45f, 2.5f);
    // The flash stays invisible until the band has arrived, peaks at 0.28 s and is gone by 0.5 s.
    s.Track("Flash", P::ColorA).AddKey(0, 0).AddKey(0.2f, 0).AddKey(0.28f, 0.8f).AddKey(0.5f, 0);
    return c;
}

RuntimeAnimatorController PoseCutInController() {
    auto c = std::make_shared<AnimatorController>("cut-in pose");
    auto s = c->AddState("cutin_pose_20f_", 1.6f);
    // Enters from the left and leaves to the right, opposite to the face cut-in.
    SlideInOut(s, 1.6f, -1400, 1400);
    s.Track("Figure", P::RotationZ).AddKey(0, -12).AddKey(0.35f, 4).AddKey(0.5f, 0);
    s.Track("Figure", P::LocalScaleX).AddKey(0.2f, 1.5f).AddKey(0.4f, 1.75f).AddKey(0.55f, 1.6f);
    s.Track("Figure", P::LocalScaleY).AddKey(0.2f, 1.5f).AddKey(0.4f, 1.75f).AddKey(0.55f, 1.6f);
    // The arm and head are addressed by path, so the figure built under "Figure" must contain
    // "Body" with children of these names. Renaming one of them would leave its track without a
    // target.
    s.Track("Figure/Body/ArmR", P::RotationZ).AddKey(0, 20).AddKey(0.5f, 150).AddKey(0.8f, 140);
    s.Track("Figure/Body/Head", P::SpriteName).AddSpriteKey(0, "hostess/head_front").AddSpriteKey(0.6f, "hostess/head_wink");
    return c;
}

RuntimeAnimatorController ThrowCutInController() {
    auto c = std::make_shared<AnimatorController>("cut-in throw");
    auto s = c->AddState("CutIn_Throw", 1.3f);
    s.Track("", P::ColorA).AddKey(0, 1);
    // The band opens from a thin line and closes to one again. The scale is on the root, so the
    // darts are flattened along with it.
    s.Track("", P::LocalScaleY).AddKey(0, 0.05f).AddKey(0.15f, 1.0f).AddKey(1.15f, 1.0f).AddKey(1.3f, 0.05f);
    for (int d = 0; d < 3; ++d) {
        // Start times are 0.2, 0.42 and 0.64 s and each flight takes 0.3 s, so the last dart lands
        // at 0.94 s, before the band begins to close at 1.15 s.
        const float t0 = 0.2f + 0.22f * static_cast<float>(d);
        const std::string dart = "Dart" + std::to_string(d + 1);
        // The two equal first keys keep the dart waiting at the left until its turn; without the
        // second it would drift from time zero. The darts stop at 330, 355 and 380, so they do not
        // cover each other.
        s.Track(dart, P::LocalPositionX).AddKey(0, -760).AddKey(t0, -760).AddKey(t0 + 0.3f, 330 + 25.0f * static_cast<float>(d));
        s.Track(dart, P::Active).AddKey(0, 0).AddKey(t0, 1);
    }
    return c;
}

RuntimeAnimatorController HeartController() {
    auto c = std::make_shared<AnimatorController>("heart effect");
    auto s = c->AddState("beat", 0.9f);
    s.Loop();
    // Two beats, a strong and a weaker one, followed by a slow return to rest before the loop
    // repeats.
    s.Track("Heart", P::LocalScaleX).AddKey(0, 1).AddKey(0.12f, 1.18f).AddKey(0.24f, 0.96f).AddKey(0.36f, 1.1f).AddKey(0.9f, 1);
    s.Track("Heart", P::LocalScaleY).AddKey(0, 1).AddKey(0.12f, 1.18f).AddKey(0.24f, 0.96f).AddKey(0.36f, 1.1f).AddKey(0.9f, 1);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Rise" + std::to_string(i + 1);
        // Each small heart runs 0.15 s ahead of the one before it, so they do not rise in step.
        const float off = 0.15f * static_cast<float>(i);
        // The rise wraps around inside the loop. For the third heart the offset is 0.3: it starts
        // at -31, reaches 120 at 0.6 s, drops back to -40 a millisecond later and is at -31 again
        // at 0.9 s, where the loop restarts.
        s.Track(name, P::LocalPositionY).AddKey(0, -40 + 30 * off).AddKey(0.9f - off, 120).AddKey(0.9f - off + 0.001f, -40).AddKey(0.9f, -40 + 30 * off);
        // The fade follows the same timing: the heart is fully transparent when it jumps back
        // down, which hides the jump.
        s.Track(name, P::ColorA).AddKey(0, 1 - off).AddKey(0.9f - off, 0).AddKey(0.9f - off + 0.001f, 1).AddKey(0.9f, 1 - off);
    }
    return c;
}

// Plays once and ends fully transparent, so a finished sparkle is no longer seen even while its
// object still exists.
RuntimeAnimatorController SparkleController() {
    auto c = std::make_shared<AnimatorController>("spawned sparkle");
    auto s = c->AddState("sparkle", 0.8f);
    s.Track("", P::LocalScaleX).AddKey(0, 0.2f).AddKey(0.3f, 1.2f).AddKey(0.8f, 0.4f);
    s.Track("", P::LocalScaleY).AddKey(0, 0.2f).AddKey(0.3f, 1.2f).AddKey(0.8f, 0.4f);
    s.Track("", P::ColorA).AddKey(0, 1).AddKey(0.8f, 0);
    return c;
}

}  // namespace

// A small copy of the hostess for the pose cut-in (HostessContent.cpp).
void BuildHostessFigure(Engine& e, GameObject& parent, int order, bool facingFront);

namespace {

constexpr int kCutInOrder = 200;  // cut-ins over the interface; the heart and sparkles just under
// Used for both the mask and the band picture, so the two cannot drift apart.
constexpr Vec2 kFaceBand{1136, 300};
constexpr Vec2 kPoseBand{1136, 340};

// The white tease frames, then the coloured frames and their sounds.
void BuildReelFrames(Engine& e, GameObject& arena, const ReelArenaLayout& L) {
    // The frames are children numbered from 1, while the reel index passed to the layout counts
    // from 0.
    GameObject& tease = e.CreateObject("AoriReelEffectController", &arena);
    for (int r = 0; r < 5; ++r) ReelFrame(e, tease, "WakuWhite" + std::to_string(r + 1), r, L, Color::White());
    tease.AddComponent<AoriReelEffectBrunch>();
    GameObject& waku = e.CreateObject("WakuEfYokoku", &arena);
    struct Colour {
        const char* name;
        Color tint;
    };
    for (Colour c : {Colour{"WakuBlue", {0.35f, 0.65f, 1.0f, 1}}, Colour{"WakuGreen", {0.35f, 1.0f, 0.5f, 1}},
                     Colour{"WakuRed", {1.0f, 0.25f, 0.3f, 1}}}) {
        // All three colours share one picture and differ only in tint, giving names from
        // "WakuBlue1" to "WakuRed5".
        for (int r = 0; r < 5; ++r) ReelFrame(e, waku, c.name + std::to_string(r + 1), r, L, c.tint);
    }
    // Each sound object carries the name of its clip.
    for (const char* s : {"BlueWakuEffectSound", "GreenWakuEffectSound", "RedWakuEffectSound"}) SoundObject(e, waku, s, s);
    waku.AddComponent<WakuEfYokokuBrunch>();
}

// The darts notice: a dart and a hit burst on each of reels 2 to 5, shown
// by the rotation driver.
DartsNoticeObjects BuildDartsNotice(Engine& e, GameObject& arena, const ReelArenaLayout& L) {
    DartsNoticeObjects built;
    const auto dartHit = DartHitController();
    const auto burst = BurstController();
    // Reel indexes count from 0, so the loop skips the first reel. Index 1 gives the objects
    // ending in "002" and fills entry 0 of the result; index 4 gives "005" and entry 3.
    for (int r = 1; r < 5; ++r) {
        char name[32];
        std::snprintf(name, sizeof name, "DartsYokokuEffect%03d", r + 1);
        SpriteRenderer& b = Sprite(e, arena, name, "fx/hit_burst", {L.cellWidth * 1.2f, L.cellWidth * 1.2f}, L.sortingOrder + 3,
                                   {L.ReelX(r), L.SlotY(3), 0});
        b.gameObject().AddComponent<Animator>(burst);
        b.gameObject().SetActive(false);
        std::snprintf(name, sizeof name, "DartsYokokuObj%03d", r + 1);
        // The holder keeps the place on the reel, while the animation writes the position and
        // angle of the child "Dart" relative to it. Animating the holder itself would pull every
        // dart to the same height.
        GameObject& holder = e.CreateObject(name, &arena);
        holder.transform().localPosition = {L.ReelX(r) + L.cellWidth * 0.1f, L.SlotY(3) + L.cellHeight * 0.35f, 0};
        // The pivot close to the lower end makes the dart swing about that end instead of about
        // its middle.
        Sprite(e, holder, "Dart", "fx/dart_stuck", {L.cellWidth * 0.42f, L.cellHeight * 0.95f}, L.sortingOrder + 4).pivot = {0.5f, 0.05f};
        holder.AddComponent<Animator>(dartHit);
        holder.SetActive(false);
        // The result holds plain pointers to objects parented to the arena, so it is usable only
        // as long as they exist.
        built.hits[static_cast<std::size_t>(r - 1)] = &b.gameObject();
        built.darts[static_cast<std::size_t>(r - 1)] = &holder;
    }
    return built;
}

// The close-up of her face in a gold band, with three darts and a flash.
void BuildFaceCutIn(Engine& e, GameObject& cutIns) {
    GameObject& face = e.CreateObject("cutin_face_gold_20f_", &cutIns);
    face.transform().localPosition = {0, 40, 0};
    face.AddComponent<RectMask>().size = kFaceBand;  // the close-up stays inside its band
    Sprite(e, face, "Band", "fx/cutin_gold_band", kFaceBand, kCutInOrder);
    // Hair and head share this parent so that the zoom on "Face" enlarges them together; their
    // orders put the hair behind the head.
    GameObject& hair = e.CreateObject("Face", &face);
    hair.transform().localPosition = {-230, -40, 0};
    hair.transform().localScale = {2.2f, 2.2f, 1};
    Sprite(e, hair, "HairBack", "hostess/hair_back", {0, 0}, kCutInOrder + 1, {0, -30, 0});
    Sprite(e, hair, "Head", "hostess/head_front", {0, 0}, kCutInOrder + 2);
    for (int i = 0; i < 3; ++i) {
        // The darts step down to the right, from (120, 60) through (230, 10) to (340, -40). They
        // have no tracks of their own and simply travel with the band.
        Sprite(e, face, "Dart" + std::to_string(i + 1), "fx/dart_flying", {0, 0}, kCutInOrder + 3,
               {120.0f + 110.0f * static_cast<float>(i), 60.0f - 50.0f * static_cast<float>(i), 0});
    }
    // A second copy of the band over everything else in the cut-in, transparent until its
    // animation raises the alpha.
    SpriteRenderer& flash = Sprite(e, face, "Flash", "fx/cutin_gold_band", kFaceBand, kCutInOrder + 4);
    flash.color = {1, 1, 1, 0};
    face.AddComponent<Animator>(FaceCutInController());
    face.SetActive(false);
}

// Her whole figure posing beside a board.
void BuildPoseCutIn(Engine& e, GameObject& cutIns) {
    GameObject& pose = e.CreateObject("cutin_pose_20f_", &cutIns);
    pose.transform().localPosition = {0, 30, 0};
    pose.AddComponent<RectMask>().size = kPoseBand;
    Sprite(e, pose, "Band", "fx/cutin_pose_band", kPoseBand, kCutInOrder);
    GameObject& figure = e.CreateObject("Figure", &pose);
    figure.transform().localPosition = {150, -120, 0};
    // The same scale the pose animation settles on at 0.55 s.
    figure.transform().localScale = {1.6f, 1.6f, 1};
    BuildHostessFigure(e, figure, kCutInOrder + 1, true);
    // The board is attached to the cut-in and not to the figure, so it slides along but does not
    // tilt or grow with her.
    Sprite(e, pose, "Board", "dartboard", {0, 0}, kCutInOrder + 1, {-300, 0, 0}).transform().localScale = {0.9f, 0.9f, 1};
    pose.AddComponent<Animator>(PoseCutInController());
    pose.SetActive(false);
}

// Three darts thrown across a band.
void BuildThrowCutIn(Engine& e, GameObject& cutIns) {
    // There is no mask here, and the darts wait at -760, beyond the band's left edge at -568.
    // Their active tracks are what keep them out of sight until they fly.
    GameObject& thrown = e.CreateObject("CutIn_Throw", &cutIns);
    thrown.transform().localPosition = {0, 60, 0};
    Sprite(e, thrown, "Band", "fx/cutin_throw_band", {1136, 220}, kCutInOrder);
    for (int d = 0; d < 3; ++d) {
        // The darts fan out slightly: heights 30, 0 and -30 with angles 4, 0 and -4 degrees.
        Sprite(e, thrown, "Dart" + std::to_string(d + 1), "fx/dart_flying", {0, 0}, kCutInOrder + 1,
               {-760, 30.0f - 30.0f * static_cast<float>(d), 0})
            .gameObject()
            .transform()
            .localRotation = {0, 0, 4.0f - 4.0f * static_cast<float>(d)};
    }
    thrown.AddComponent<Animator>(ThrowCutInController());
    thrown.SetActive(false);
}

// The heart above the reels with the small hearts rising from it.
void BuildHeartEffect(Engine& e, GameObject& screen) {
    // The driver sits on this outer object, which stays active, and only the inner "HeartEffect"
    // is hidden. On the hidden object itself it would be switched off together with the effect.
    GameObject& heartPlayer = e.CreateObject("HeartEfYokoku", &screen);
    GameObject& heart = e.CreateObject("HeartEffect", &heartPlayer);
    heart.transform().localPosition = {0, 236, 0};
    Sprite(e, heart, "Heart", "fx/heart", {0, 0}, kCutInOrder - 10).transform().localScale = {0.6f, 0.6f, 1};
    for (int i = 0; i < 6; ++i) {
        // Spread evenly from -150 to 150 in steps of 60, one order behind the large heart.
        Sprite(e, heart, "Rise" + std::to_string(i + 1), "fx/heart_small", {0, 0}, kCutInOrder - 11,
               {-150.0f + 60.0f * static_cast<float>(i), -40, 0});
    }
    heart.AddComponent<Animator>(HeartController());
    heart.SetActive(false);
    heartPlayer.AddComponent<HeartEfYokokuBrunch>();
}

// The effect spawner with its seven templates (inactive originals).
void BuildEffectSpawner(Engine& e, GameObject& screen) {
    GameObject& spawner = e.CreateObject("Effect_Controler", &screen);
    Effect_Controler& effects = spawner.AddComponent<Effect_Controler>();
    // Addresses of the seven separate fields, so that the loop below can fill them by index; entry
    // 0 belongs to "Effect1".
    GameObject** slots[7] = {&effects.Effect1, &effects.Effect2, &effects.Effect3, &effects.Effect4,
                           &effects.Effect5, &effects.Effect6, &effects.Effect7};
    const auto sparkle = SparkleController();
    const char* art[7] = {"fx/hit_burst", "fx/heart_small", "fx/hit_burst", "fx/heart_small", "fx/hit_burst", "fx/heart_small", "fx/hit_burst"};
    for (int i = 0; i < 7; ++i) {
        SpriteRenderer& s = Sprite(e, spawner, "Effect" + std::to_string(i + 1), art[i], {0, 0}, kCutInOrder - 5);
        // The templates share one controller and differ only in their picture.
        s.gameObject().AddComponent<Animator>(sparkle);
        s.gameObject().SetActive(false);
        *slots[i] = &s.gameObject();
    }
}

}  // namespace

// Arena effects are placed with the reel layout, while cut-ins, heart and sparkles go on the
// screen. Only the darts objects are returned, because the rotation driver shows them directly.
DartsNoticeObjects BuildNoticeEffects(Engine& e, GameObject& arena, GameObject& screen, const ReelArenaLayout& L) {
    BuildReelFrames(e, arena, L);
    const DartsNoticeObjects darts = BuildDartsNotice(e, arena, L);
    // Cut-ins, on the screen, and the drivers of the cut-ins and darts notices.
    GameObject& cutIns = e.CreateObject("CutInZgr_ef", &screen);
    BuildFaceCutIn(e, cutIns);
    BuildPoseCutIn(e, cutIns);
    BuildThrowCutIn(e, cutIns);
    // The drivers are siblings of the cut-ins and stay active, so they do not depend on whether a
    // cut-in is currently shown.
    e.CreateObject("CutInBrunch", &screen).AddComponent<CutInBrunch>();
    e.CreateObject("DartsYokokuBrunch", &screen).AddComponent<DartsYokokuBrunch>();
    BuildHeartEffect(e, screen);
    BuildEffectSpawner(e, screen);
    return darts;
}
