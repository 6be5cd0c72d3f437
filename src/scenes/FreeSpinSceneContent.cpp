// Index: helpers; animator controllers (selection backdrop, logo, shakers,
// revealed words and count, hostess, "+10", background light); the free
// spin background and stools; the counter; the selection screen (backdrop
// and series title, the shakers before the choice, the choice).
#include "scenes/FreeSpinSceneContent.h"

#include "scenes/UiParts.h"

#include <memory>
#include <string>

#include "controller/SlotMachine.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "reels/FreeSpinShaker.h"
#include "reels/FreeSpinSound.h"
#include "scenes/FreeSpinSelectionLink.h"
#include "scenes/UiParts.h"
#include "scenes/WinPresentationParts.h"
#include "texts/LanguageText.h"

using namespace platform;

// Declared at global scope on purpose: inside the unnamed namespace below, this would name a
// separate function with internal linkage, and the call in BuildSelection would not reach the
// external one.
void BuildHostessFigure(Engine& e, GameObject& parent, int order, bool facingFront);

namespace {

constexpr Color kCream{1.0f, 0.95f, 0.85f, 1.0f};
constexpr Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kPink{1.0f, 0.45f, 0.85f, 1.0f};
constexpr Color kInk{0.12f, 0.03f, 0.08f, 1.0f};
// The selection screen's canvas lies over the game interface (20) and under
// the popups (40); the hostess on it draws in front of its veil.
constexpr int kSelectionOrder = 30;
constexpr int kHostessOrder = 32;
// Layout, in reference units: positions relative to the screen centre, or
// to the reel window's centre where the builder is given it; the sizes the
// art is drawn at.
namespace layout {
constexpr Vec2 kScreen{kReferenceWidth, kReferenceHeight};
constexpr Vec2 kLogoSize{600, 400};  // the series title's ribbon and the logo's badge (the art's own size)
// The series' background: its turning light and the cabinet in place of the bar's.
constexpr Vec2 kLightSize{1000, 1000};
constexpr Vec2 kCabinetSize{760, 470};     // the art's own size
constexpr Vec2 kReelStripSize{660, 352};   // the strips and the shade over them
constexpr Vec3 kStoolLeft{-532, -172, 0};  // the two stools at the bar, either side
constexpr Vec3 kStoolRight{532, -172, 0};
constexpr Vec2 kStoolSize{72, 120};
// The free spin counter left of the reels, and its lines.
constexpr Vec3 kCounter{-466, 96, 0};
constexpr Vec2 kCounterPlateSize{180, 100};
constexpr Vec3 kCounterCaption{0, 26, 0};
constexpr Vec2 kCounterCaptionBox{170, 26};
constexpr Vec3 kCounterCount{0, -12, 0};
constexpr Vec3 kCounterAdded{0, 40, 0};  // the "+10" of a retrigger, over the count
constexpr Vec2 kCounterCountBox{170, 52};
// The selection backdrop, its rays, the series title and the glow behind it.
constexpr Vec3 kBackdropRays{0, 10, 0};
constexpr Vec2 kBackdropRaysSize{980, 980};
constexpr Vec3 kTitleText{0, 4, 0};
constexpr Vec2 kTitleTextBox{560, 70};
constexpr Vec2 kTitleGlowSize{760, 760};
// Before the choice: the logo and its lines, the prompt and the three shakers.
constexpr Vec3 kLogo{0, 40, 0};
constexpr Vec3 kLogoTitle{0, 4, 0};
constexpr Vec2 kLogoTitleBox{560, 80};
constexpr Vec3 kLogoSubtitle{0, 118, 0};
constexpr Vec3 kLogoTapToStart{0, -160, 0};
constexpr Vec2 kLogoLineBox{560, 50};
constexpr Vec3 kShakerPrompt{0, 210, 0};
constexpr Vec2 kShakerPromptBox{900, 52};
constexpr float kShakerSpacing = 280;  // the middle shaker at the centre
constexpr float kShakerY = -460;       // where each enters from before its animator lifts it
constexpr Vec2 kShakerHitSize{170, 300};
constexpr Vec2 kShakerArtSize{132, 275};
// After the choice: the hostess beside the words, the words and the count.
constexpr Vec3 kChoiceHostess{-330, 20, 0};
constexpr Vec3 kChoiceHostessScale{1.1f, 1.1f, 1};
constexpr Vec3 kChoiceCongratulations{90, 170, 0};
constexpr Vec2 kChoiceCongratulationsBox{700, 64};
constexpr Vec3 kChoiceCount{90, 30, 0};
constexpr Vec2 kChoiceCountSize{300, 210};
constexpr Vec3 kChoiceWords{90, -110, 0};
constexpr Vec2 kChoiceWordsBox{700, 74};
constexpr Vec3 kChoiceContinue{0, -90, 0};  // under the words
constexpr Vec2 kChoiceContinueBox{600, 44};
}  // namespace layout
using layout::kLogoSize;
using layout::kScreen;

// Adds the folder of the free spin art. Pictures shared with the normal game, such as
// "slot/reel_window", are passed without it.
std::string Art(std::string_view name) { return "freespin/" + std::string(name); }

// The text of the saved language; the scene is built each time it opens.
std::string Say(TextId id) { return std::string(*PlayerText(id, win_content::SavedLanguage() == 0 ? 0 : 1)); }

// Makes an outlined text on its own child object. It is no touch target, so a caption lying over a
// button or a tap area does not swallow the tap. The returned reference lets the caller adjust it,
// as BuildCounter does to hide the "+10".
Text& AddText(Engine& e, GameObject& parent, const char* name, Vec3 at, std::string text, float size, Color color,
              Vec2 box) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    Text& t = o.AddComponent<Text>(std::move(text), size);
    t.size = box;
    t.color = color;
    t.outline = true;
    t.outlineColor = kInk;
    t.outlineWidth = 3.0f;
    t.raycastTarget = false;
    return t;
}

// Makes a sprite on its own child object; `order` alone sets its depth among the other sprites,
// which is why callers pass explicit numbers.
SpriteRenderer& AddSprite(Engine& e, GameObject& parent, const char* name, Vec3 at, std::string art, Vec2 size,
                          int order) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    auto& sprite = o.AddComponent<SpriteRenderer>(std::move(art));
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

// A full-screen tap area that takes taps only while it is a touch target.
Image& AddTapArea(Engine& e, GameObject& parent, const char* name, std::function<void()> onTap) {
    GameObject& o = e.CreateObject(name, &parent);
    Image& image = o.AddComponent<Image>("", kScreen);
    image.color = {0, 0, 0, 0};
    Button& button = o.AddComponent<Button>();
    button.onClick.AddListener(std::move(onTap));
    button.focusFirst = true;  // the keyboard's Enter or Space taps it too
    return image;
}

void Pop(AnimatorStateBuilder& s, const std::string& path, float at, float peak = 1.18f) {
    for (AnimatedProperty p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
        s.Track(path, p).AddKey(0, 0).AddKey(at, 0).AddKey(at + 0.25f, peak).AddKey(at + 0.4f, 1.0f);
    }
}

// Starts and ends at scale 1, so a looping state repeats without a jump and follows Pop, which
// also ends at 1. Length 1.2 and amount 0.06 give 1.06 at 0.6 s.
void Pulse(AnimatorStateBuilder& s, const std::string& path, float length, float amount) {
    for (AnimatedProperty p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
        s.Track(path, p).AddKey(0, 1.0f).AddKey(length / 2, 1.0f + amount).AddKey(length, 1.0f);
    }
}

// Swells to 1.12 during the first 30% and then falls to 0 exactly at `length`. For 0.45 s the
// swell peaks at 0.135 s.
void Shrink(AnimatorStateBuilder& s, const std::string& path, float length) {
    for (AnimatedProperty p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
        s.Track(path, p).AddKey(0, 1.0f).AddKey(length * 0.3f, 1.12f).AddKey(length, 0.0f);
    }
}

// ---- animator controllers ---------------------------------------------------

// The selection's backdrop: hidden; "In" raises the violet veil and its
// light; "Out" lets it go and raises the "FREE SPINS START" title.
RuntimeAnimatorController ShakerBgController() {
    // In runs on into Shown and Out into Hidden by exit time; the two triggers start In and Out
    // from whatever state is current. The track paths are the child names that BuildSelection
    // gives under "FreeSpinShakerBg", so both places must change together.
    auto c = std::make_shared<AnimatorController>("FreeSpinShakerBg");
    c->AddTrigger("In").AddTrigger("Out");
    auto hidden = c->AddState("Hidden", 0.1f);
    // Hidden switches off the veil and the rays, and In switches them on again. The title has no
    // track here, so the way back from Out does not key it off.
    hidden.Track("Veil", AnimatedProperty::Active).AddKey(0, 0);
    hidden.Track("Rays", AnimatedProperty::Active).AddKey(0, 0);
    auto in = c->AddState("In", 0.5f);
    in.Track("Veil", AnimatedProperty::Active).AddKey(0, 1);
    in.Track("Rays", AnimatedProperty::Active).AddKey(0, 1);
    in.Track("Veil", AnimatedProperty::ColorA).AddKey(0, 0).AddKey(0.5f, 0.8f);
    in.Track("Rays", AnimatedProperty::ColorA).AddKey(0, 0).AddKey(0.5f, 0.8f);
    auto shown = c->AddState("Shown", 12.0f);
    shown.Loop();
    // The same 0.8 that In ends on and Out starts from, so the veil does not step when the state
    // changes.
    shown.Track("Veil", AnimatedProperty::ColorA).AddKey(0, 0.8f);
    // A full turn takes exactly the state's 12 s; 360 degrees looks the same as 0, so the loop has
    // no visible seam.
    shown.Track("Rays", AnimatedProperty::RotationZ).AddKey(0, 0).AddKey(12.0f, 360);
    auto out = c->AddState("Out", 1.2f);
    out.Track("Veil", AnimatedProperty::ColorA).AddKey(0, 0.8f).AddKey(1.2f, 0);
    out.Track("Rays", AnimatedProperty::ColorA).AddKey(0, 0.8f).AddKey(1.2f, 0);
    out.Track("fxTitleObject", AnimatedProperty::Active).AddKey(0.6f, 1);
    // Pop keeps the title at scale 0 until 0.6 s, when the veil is half gone, then brings it to
    // 1.3 at 0.85 s and to 1 at 1.0 s, inside the 1.2 s state.
    Pop(out, "fxTitleObject", 0.6f, 1.3f);
    c->AddTransition("In", "Shown").ExitTime(1.0f);
    c->AddTransition("Out", "Hidden").ExitTime(1.0f);
    c->AddAnyStateTransition("In").When("In");
    c->AddAnyStateTransition("Out").When("Out");
    c->SetDefaultState("Hidden");
    return c;
}

// The award's entrance: for its first moments the screen stays clear so the
// three hearts that won it are seen pulsing on the reels; then the shade
// comes down and the logo pops in.
constexpr float kAwardShownSeconds = 1.6f;
// Used for both the end of ShadeDown and the steady Shown state, so the shade does not change
// brightness between them.
constexpr float kShadeAlpha = 0.68f;

// Runs by time alone, without triggers. Hearts lasts kAwardShownSeconds, as does Wait in
// LogoController, so the shade starts to fall at the moment the logo starts to pop; a separate
// number in either place would pull them apart.
RuntimeAnimatorController ShakerEntranceController() {
    auto c = std::make_shared<AnimatorController>("FreeSpinShaker");
    auto clear = c->AddState("Hearts", kAwardShownSeconds);
    clear.Track("Shade", AnimatedProperty::ColorA).AddKey(0, 0);
    auto down = c->AddState("ShadeDown", 0.3f);
    down.Track("Shade", AnimatedProperty::ColorA).AddKey(0, 0).AddKey(0.3f, kShadeAlpha);
    c->AddState("Shown", 1.0f).Loop().Track("Shade", AnimatedProperty::ColorA).AddKey(0, kShadeAlpha);
    c->AddTransition("Hearts", "ShadeDown").ExitTime(1.0f);
    c->AddTransition("ShadeDown", "Shown").ExitTime(1.0f);
    c->SetDefaultState("Hearts");
    return c;
}

// The logo: waits for the hearts, pops in, breathes until the start tap;
// "logo_out" sends it away.
RuntimeAnimatorController LogoController() {
    // The tracks act on the child "Body", so the object that carries this animator stays active
    // while the logo itself is switched off during Wait.
    auto c = std::make_shared<AnimatorController>("FreeSpinShakerLogo");
    c->AddTrigger("logo_out");
    auto wait = c->AddState("Wait", kAwardShownSeconds);
    wait.Track("Body", AnimatedProperty::Active).AddKey(0, 0);
    auto pop = c->AddState("In", 0.4f);
    pop.Track("Body", AnimatedProperty::Active).AddKey(0, 1);
    // With a start of 0 the pop ends at 0.4 s, exactly the length of this state, and Stay takes
    // over at scale 1.
    Pop(pop, "Body", 0.0f);
    auto stay = c->AddState("Stay", 1.2f);
    stay.Loop();
    stay.Track("Body", AnimatedProperty::Active).AddKey(0, 1);
    Pulse(stay, "Body", 1.2f, 0.06f);
    // The prompt dims to 0.35 at half time and is back at 1 when the loop restarts, in step with
    // the 1.2 s pulse of the body.
    stay.Track("Body/TapToStart", AnimatedProperty::ColorA).AddKey(0, 1).AddKey(0.6f, 0.35f).AddKey(1.2f, 1);
    auto out = c->AddState("Out", 0.45f);
    Shrink(out, "Body", 0.45f);
    // The switch-off is keyed at 0.45 s, where Shrink reaches scale 0, so the logo is not cut off
    // while still visible. Out has no transition onward, so the logo stays away.
    out.Track("Body", AnimatedProperty::Active).AddKey(0, 1).AddKey(0.45f, 0);
    c->AddTransition("Wait", "In").ExitTime(1.0f);
    c->AddTransition("In", "Stay").ExitTime(1.0f);
    c->AddAnyStateTransition("Out").When("logo_out");
    c->SetDefaultState("Wait");
    return c;
}

// The three shakers rise into place; at the end they take touches.
RuntimeAnimatorController ShakersInController() {
    auto c = std::make_shared<AnimatorController>("freeSpinShakerIn");
    auto in = c->AddState("In", 0.9f);
    const char* names[3] = {"ShakerButtonL", "ShakerButtonC", "ShakerButtonR"};
    for (int i = 0; i < 3; ++i) {
        // Staggers the shakers by 0, 0.12 and 0.24 s. The last one overshoots to -30 at 0.74 s and
        // settles at -50 at 0.89 s, just inside the 0.9 s state; a larger stagger needs a longer
        // state. The start height -460 matches the position set in BuildSelection.
        const float start = 0.12f * static_cast<float>(i);
        in.Track(names[i], AnimatedProperty::LocalPositionY)
            .AddKey(0, -460)
            .AddKey(start, -460)
            .AddKey(start + 0.5f, -30)
            .AddKey(start + 0.65f, -50);
    }
    in.Track("Prompt", AnimatedProperty::ColorA).AddKey(0, 0).AddKey(0.6f, 0).AddKey(0.9f, 1);
    in.Event(0.1f, "PlaySound");  // the hostess's voice (FreeSpinSound)
    // Comes after the last shaker has reached its top at 0.74 s, while it is still settling until
    // 0.89 s.
    in.Event(0.8f, "ShakerTouchOn");
    auto wait = c->AddState("Wait", 1.0f);
    wait.Loop();
    wait.Track("Prompt", AnimatedProperty::ColorA).AddKey(0, 1).AddKey(0.5f, 0.45f).AddKey(1.0f, 1);
    c->AddTransition("In", "Wait").ExitTime(1.0f);
    c->SetDefaultState("In");
    return c;
}

// One shaker: bobs while waiting; "Select" shakes it hard and then the count
// is drawn; "Out" makes way.
RuntimeAnimatorController ShakerController(float phase) {
    // The tracks move the child "Art" and leave the button object alone, because
    // ShakersInController animates that object's height. Select and Out can start from any state;
    // Out fades on into Gone, while Select has no way onward and holds its last pose.
    auto c = std::make_shared<AnimatorController>("ShakerButton");
    c->AddTrigger("Select").AddTrigger("Out");
    auto stay = c->AddState("Stay", 1.6f);
    stay.Loop();
    // `phase` shifts the two swings so that the three shakers do not sway together: 0.2 moves the
    // keys from 0.4 and 1.2 s to 0.6 and 1.3 s. The first and last keys stay at 0 for a smooth
    // loop. Keep it below 0.8, or the second swing would pass the end key at 1.6 s.
    stay.Track("Art", AnimatedProperty::RotationZ)
        .AddKey(0, 0)
        .AddKey(0.4f + phase, 4)
        .AddKey(1.2f + phase * 0.5f, -4)
        .AddKey(1.6f, 0);
    auto select = c->AddState("Select", 1.4f);
    auto& rot = select.Track("Art", AnimatedProperty::RotationZ);
    // Fifteen keys 0.08 s apart swing between -22 and 22 degrees, ending with -22 at 1.12 s. The
    // key added after the loop then brings the shaker upright by 1.4 s.
    for (int i = 0; i <= 14; ++i) rot.AddKey(0.08f * static_cast<float>(i), i % 2 == 0 ? -22.0f : 22.0f);
    rot.AddKey(1.4f, 0);
    // Lifts the shaker by 60 and leaves it at 30, so the chosen one stays raised above its resting
    // place.
    select.Track("Art", AnimatedProperty::LocalPositionY).AddKey(0, 0).AddKey(0.3f, 60).AddKey(1.2f, 60).AddKey(1.4f, 30);
    Pulse(select, "Art", 1.4f, 0.2f);
    // The name is the constant that FreeSpinSelectionLink on the same button compares with. It
    // fires 0.1 s before the end of the state, when the shaker is already coming down.
    select.Event(1.3f, FreeSpinSelectionLink::kEvent);
    auto out = c->AddState("Out", 0.5f);
    out.Track("Art", AnimatedProperty::ColorA).AddKey(0, 1).AddKey(0.5f, 0.15f);
    out.Track("Art", AnimatedProperty::LocalPositionY).AddKey(0, 0).AddKey(0.5f, -60);
    auto gone = c->AddState("Gone", 1.0f);
    gone.Loop();
    // Holds the 0.15 that Out faded to, so a shaker that was not chosen stays faint instead of
    // returning to full strength.
    gone.Track("Art", AnimatedProperty::ColorA).AddKey(0, 0.15f);
    c->AddTransition("Out", "Gone").ExitTime(1.0f);
    c->AddAnyStateTransition("Select").When("Select");
    c->AddAnyStateTransition("Out").When("Out");
    c->SetDefaultState("Stay");
    return c;
}

// A revealed word or the count: pops in after `delay`, breathes, and leaves on "Out".
RuntimeAnimatorController RevealController(const std::string& name, float delay) {
    // The empty path addresses the object that carries the animator. In lasts delay + 0.4 s,
    // exactly as long as Pop needs. BuildSelection passes 0, 0.35 and 0.7, so the three lines come
    // one after another and the last is settled at 1.1 s.
    auto c = std::make_shared<AnimatorController>(name);
    c->AddTrigger("Out");
    auto in = c->AddState("In", delay + 0.4f);
    Pop(in, "", delay, 1.3f);
    auto stay = c->AddState("Stay", 1.0f);
    stay.Loop();
    Pulse(stay, "", 1.0f, 0.05f);
    auto out = c->AddState("Out", 0.5f);
    Shrink(out, "", 0.5f);
    auto gone = c->AddState("Gone", 1.0f);
    gone.Loop();
    // Keeps the scale at the 0 that Shrink ended on, so the word stays away once Out is over.
    for (AnimatedProperty p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) gone.Track("", p).AddKey(0, 0);
    c->AddTransition("In", "Stay").ExitTime(1.0f);
    c->AddTransition("Out", "Gone").ExitTime(1.0f);
    c->AddAnyStateTransition("Out").When("Out");
    c->SetDefaultState("In");
    return c;
}

// The hostess of the choice: slides in, cheers, and leaves on "Out".
RuntimeAnimatorController ChoiceHostessController() {
    // The empty path moves the whole figure sideways, while "Body" and the arms sway inside it, so
    // sliding and cheering do not fight over one property. The part names must match those of the
    // figure built under "freeSpinZora".
    auto c = std::make_shared<AnimatorController>("freeSpinZora");
    c->AddTrigger("Out");
    auto in = c->AddState("In", 0.6f);
    // Starts at -760, left of the screen edge at -568, and stops at -330, the place BuildSelection
    // gives her and Cheer keeps.
    in.Track("", AnimatedProperty::LocalPositionX).AddKey(0, -760).AddKey(0.6f, -330);
    auto cheer = c->AddState("Cheer", 1.6f);
    cheer.Loop();
    cheer.Track("", AnimatedProperty::LocalPositionX).AddKey(0, -330);
    cheer.Track("Body", AnimatedProperty::RotationZ).AddKey(0, 0).AddKey(0.4f, -5).AddKey(1.2f, 5).AddKey(1.6f, 0);
    cheer.Track("Body/ArmR", AnimatedProperty::RotationZ).AddKey(0, 150).AddKey(0.8f, 120).AddKey(1.6f, 150);
    cheer.Track("Body/ArmL", AnimatedProperty::RotationZ).AddKey(0, -30).AddKey(0.8f, -60).AddKey(1.6f, -30);
    auto out = c->AddState("Out", 0.6f);
    // Ends at -800, beyond the left edge. Out has no transition onward, so she stays there.
    out.Track("", AnimatedProperty::LocalPositionX).AddKey(0, -330).AddKey(0.6f, -800);
    c->AddTransition("In", "Cheer").ExitTime(1.0f);
    c->AddAnyStateTransition("Out").When("Out");
    c->SetDefaultState("In");
    return c;
}

// "+10" beside the counter: hidden ("Stay"); "addGame" pops it up and holds.
RuntimeAnimatorController AddGameController() {
    // There is no exit time here: AddGame keeps its last pose until the "Stay" trigger hides the
    // text again.
    auto c = std::make_shared<AnimatorController>("addGameNumText");
    c->AddTrigger("addGame").AddTrigger("Stay");
    auto stay = c->AddState("Stay", 0.2f);
    stay.Tag("Stay");
    stay.Track("", AnimatedProperty::ColorA).AddKey(0, 0);
    auto add = c->AddState("AddGame", 1.5f);
    add.Tag("AddGame");
    add.Track("", AnimatedProperty::ColorA).AddKey(0, 0).AddKey(0.15f, 1);
    // Rises from its built height of 40 to 72, which lifts its centre clear of the counter plate,
    // whose top edge lies at 50.
    add.Track("", AnimatedProperty::LocalPositionY).AddKey(0, 40).AddKey(0.5f, 72).AddKey(1.5f, 72);
    Pop(add, "", 0.0f, 1.5f);
    c->AddAnyStateTransition("AddGame").When("addGame");
    c->AddAnyStateTransition("Stay").When("Stay");
    c->SetDefaultState("Stay");
    return c;
}

// The light behind the free spin cabinet turns slowly and breathes.
RuntimeAnimatorController BackgroundLightController() {
    // One loop is a full turn at 18 degrees a second with two breaths in it. The rotation and the
    // alpha end where they began, so the restart does not show.
    auto c = std::make_shared<AnimatorController>("FreeSpinBgEf");
    auto turn = c->AddState("Turn", 20.0f);
    turn.Loop();
    turn.Track("", AnimatedProperty::RotationZ).AddKey(0, 0).AddKey(20.0f, 360);
    turn.Track("", AnimatedProperty::ColorA)
        .AddKey(0, 0.55f)
        .AddKey(5.0f, 0.9f)
        .AddKey(10.0f, 0.55f)
        .AddKey(15.0f, 0.9f)
        .AddKey(20.0f, 0.55f);
    c->SetDefaultState("Turn");
    return c;
}

// ---- pieces ------------------------------------------------------------------

void BuildBackground(Scene& scene, GameObject& backgroundCanvas, Vec3 windowCentre, FreeSpinSeries& series) {
    Engine& e = scene.engine();
    // The violet lounge of a series, shown in place of the bar ("nomalBg")
    // on the background canvas, so the hostess stays in front of it; its
    // light turns slowly behind the machine.
    GameObject& bg = e.CreateObject("FreeSpinBg", &backgroundCanvas);
    series.FreeSpinBg = &bg;
    ui_parts::AddPicture(e, bg, "Backdrop", {0, 0, 0}, Art("backdrop"), kScreen);
    ui_parts::AddPicture(e, bg, "Light", windowCentre, Art("rays"), layout::kLightSize)
        .gameObject()
        .AddComponent<Animator>(BackgroundLightController());
    bg.SetActive(false);
    // The series' cabinet in place of the bar's ("nomalReelBg"), at its depth.
    GameObject& cabinet = scene.CreateObject("FreeSpinBgEf");
    series.FreeSpinBgEf = &cabinet;
    cabinet.transform().localPosition = windowCentre;
    auto& lacquer = cabinet.AddComponent<SpriteRenderer>(Art("cabinet"));
    lacquer.size = layout::kCabinetSize;
    lacquer.sortingOrder = 1;
    AddSprite(e, cabinet, "ReelStrips", {0, 0, 0}, "slot/reel_window", layout::kReelStripSize, 2);
    AddSprite(e, cabinet, "ReelShade", {0, 0, 0}, "slot/reel_shade", layout::kReelStripSize, 9);
    cabinet.SetActive(false);

    // Two stools at the bar; they make room during a series.
    GameObject& stools = scene.CreateObject("Stools");
    series.chair01 = &AddSprite(e, stools, "chair01", layout::kStoolLeft, Art("stool"), layout::kStoolSize, -4).gameObject();
    series.chair02 = &AddSprite(e, stools, "chair02", layout::kStoolRight, Art("stool"), layout::kStoolSize, -4).gameObject();
}

void BuildCounter(Engine& e, GameObject& counter, FreeSpinSeries& series) {
    counter.transform().localPosition = layout::kCounter;
    ui_parts::AddPicture(e, counter, "Plate", {0, 0, 0}, Art("counter_plate"), layout::kCounterPlateSize);
    AddText(e, counter, "Caption", layout::kCounterCaption, Say(TextId::FreeSpinCaption), 18, kPink, layout::kCounterCaptionBox);
    AddText(e, counter, "FreeSpinsLabel", layout::kCounterCount, "0", 44, kGold, layout::kCounterCountBox);
    Text& add = AddText(e, counter, "addGameNumText", layout::kCounterAdded, "+10", 40, kGold, layout::kCounterCountBox);
    add.color.a = 0;
    series.addGameNumText = &add.gameObject();
    series.addGameNumAnimator = &add.gameObject().AddComponent<Animator>(AddGameController());
}

// Backdrop of the whole selection, and the series title it leaves
// behind over the reel window's centre; on a canvas of its own just under it, the glow that rises behind
// that title while it shows (the controller shows and hides it with the
// title).
void BuildSelectionBackdrop(Scene& scene, GameObject& canvas, Vec3 windowCentre, FreeSpinSeries& series) {
    Engine& e = scene.engine();
    GameObject& bg = e.CreateObject("FreeSpinShakerBg", &canvas);
    Image& veil = ui_parts::AddPicture(e, bg, "Veil", {0, 0, 0}, "", kScreen);
    veil.color = {0.16f, 0.02f, 0.24f, 0.0f};
    Image& rays = ui_parts::AddPicture(e, bg, "Rays", layout::kBackdropRays, Art("rays"), layout::kBackdropRaysSize);
    rays.color.a = 0;
    GameObject& title = e.CreateObject("fxTitleObject", &bg);
    title.transform().localPosition = windowCentre;
    ui_parts::AddPicture(e, title, "Ribbon", {0, 0, 0}, Art("logo"), kLogoSize);
    AddText(e, title, "Text", layout::kTitleText, Say(TextId::FreeSpinStart), 46, kCream, layout::kTitleTextBox);
    title.SetActive(false);
    series.fxTitleObject = &title;
    series.FreeSpinShakerBg = &bg.AddComponent<Animator>(ShakerBgController());

    GameObject& resultUi = scene.CreateObject("Canvas_Result_UI");
    resultUi.AddComponent<Canvas>().sortingOrder = kSelectionOrder - 1;
    GameObject& titleGlow = e.CreateObject("ef_FREESPIN", &resultUi);
    titleGlow.transform().localPosition = title.transform().localPosition;
    Image& glowRays = ui_parts::AddPicture(e, titleGlow, "Rays", {0, 0, 0}, Art("rays"), layout::kTitleGlowSize);
    glowRays.color = {1.0f, 0.85f, 0.45f, 0.55f};
    titleGlow.SetActive(false);
}

// Before the choice: the logo and the start tap, then the three shakers
// (each a button with its animator and the link to the controller) and
// the hostess's voice.
void BuildShakerEntrance(Engine& e, GameObject& canvas, SlotMachine& slot) {
    FreeSpinSeries& series = slot.freeSpin;
    GameObject& shaker = e.CreateObject("FreeSpinShaker", &canvas);
    series.FreeSpinShaker = &shaker;
    Image& shade = ui_parts::AddPicture(e, shaker, "Shade", {0, 0, 0}, "", kScreen);
    shade.color = {0.03f, 0.0f, 0.06f, 0.68f};
    shade.raycastTarget = true;  // the reels and buttons below wait
    shaker.AddComponent<Animator>(ShakerEntranceController());
    GameObject& logo = e.CreateObject("FreeSpinShakerLogo", &shaker);
    logo.transform().localPosition = layout::kLogo;
    GameObject& body = e.CreateObject("Body", &logo);
    ui_parts::AddPicture(e, body, "Badge", {0, 0, 0}, Art("logo"), kLogoSize);
    AddText(e, body, "Title", layout::kLogoTitle, "FREE SPIN", 64, kCream, layout::kLogoTitleBox);
    AddText(e, body, "Subtitle", layout::kLogoSubtitle, Say(TextId::FreeSpinWon), 34, kGold, layout::kLogoLineBox);
    AddText(e, body, "TapToStart", layout::kLogoTapToStart, Say(TextId::FreeSpinTapToStart), 34, kPink, layout::kLogoLineBox);
    series.FreeSpinShakerLogo = &logo;
    series.FreeSpinShakerLogoAnimator = &logo.AddComponent<Animator>(LogoController());

    GameObject& shakers = e.CreateObject("freeSpinShakerIn", &shaker);
    series.freeSpinShakerIn = &shakers;
    AddText(e, shakers, "Prompt", layout::kShakerPrompt, Say(TextId::FreeSpinChooseShaker), 34, kCream, layout::kShakerPromptBox);
    auto& choice = shakers.AddComponent<FreeSpinShaker>();
    auto& voice = shakers.AddComponent<FreeSpinSound>();
    voice.freeSpinZorayaAudioSource = &shakers.AddComponent<AudioSource>();
    voice.freeSpinZorayaAudioSource->outputGroup = "SE";
    AudioSystem* audio = e.Find<AudioSystem>();
    voice.freeSpinZorayaAudioClip = audio ? audio->sounds().Get("ZorayaVoice") : SoundLibrary::Synthesize("ZorayaVoice");
    const char* names[3] = {"ShakerButtonL", "ShakerButtonC", "ShakerButtonR"};
    const char* arts[3] = {"shaker_gold", "shaker_silver", "shaker_rose"};
    for (int i = 0; i < 3; ++i) {
        GameObject& button = e.CreateObject(names[i], &shakers);
        button.transform().localPosition = {-layout::kShakerSpacing + layout::kShakerSpacing * static_cast<float>(i), layout::kShakerY, 0};
        Image& hit = button.AddComponent<Image>("", layout::kShakerHitSize);
        hit.color = {0, 0, 0, 0};
        ui_parts::AddPicture(e, button, "Art", {0, 0, 0}, Art(arts[i]), layout::kShakerArtSize);
        Button& b = button.AddComponent<Button>();
        Animator& animator = button.AddComponent<Animator>(ShakerController(0.1f * static_cast<float>(i)));
        button.AddComponent<FreeSpinSelectionLink>().slotMachine = &slot;
        if (i == 0) {
            choice.ShakerButtonLImage = &hit;
            choice.ShakerButtonLAnimator = &animator;
            b.onClick.AddListener([&choice] { choice.OnclicShakerButtonL(); });
        } else if (i == 1) {
            choice.ShakerButtonCImage = &hit;
            b.focusFirst = true;  // the middle shaker for the keyboard's Enter or Space
            choice.ShakerButtonCAnimator = &animator;
            b.onClick.AddListener([&choice] { choice.OnclicShakerButtonC(); });
        } else {
            choice.ShakerButtonRImage = &hit;
            choice.ShakerButtonRAnimator = &animator;
            b.onClick.AddListener([&choice] { choice.OnclicShakerButtonR(); });
        }
    }
    shakers.AddComponent<Animator>(ShakersInController());
    shakers.SetActive(false);
    // Above the shakers: it takes the first tap only.
    series.BeforeShakerSelectContinueButton =
        &AddTapArea(e, shaker, "BeforeShakerSelectContinueButton", [&series] { series.OnclickTapToStart(); });
    shaker.SetActive(false);
}

// After the choice: the hostess, the words and the count, the continue tap.
void BuildShakerChoice(Engine& e, GameObject& canvas, SlotMachine& slot) {
    FreeSpinSeries& series = slot.freeSpin;
    GameObject& result = e.CreateObject("FreeSpinShakerChoice", &canvas);
    series.FreeSpinShakerChoice = &result;
    Image& resultShade = ui_parts::AddPicture(e, result, "Shade", {0, 0, 0}, "", kScreen);
    resultShade.color = {0.03f, 0.0f, 0.06f, 0.35f};
    resultShade.raycastTarget = true;
    GameObject& zora = e.CreateObject("freeSpinZora", &result);
    // She stands whole, head to heels, beside the words.
    zora.transform().localPosition = layout::kChoiceHostess;
    zora.transform().localScale = layout::kChoiceHostessScale;
    BuildHostessFigure(e, zora, kHostessOrder, true);
    series.freeSpinZora = &zora.AddComponent<Animator>(ChoiceHostessController());
    series.freeSpinMoji03 =
        &AddText(e, result, "freeSpinMoji03", layout::kChoiceCongratulations, Say(TextId::FreeSpinCongratulations), 46, kPink,
                  layout::kChoiceCongratulationsBox)
             .gameObject()
             .AddComponent<Animator>(RevealController("freeSpinMoji03", 0.0f));
    GameObject& number = ui_parts::AddPicture(e, result, "freeSpinMojiNum", layout::kChoiceCount, Art("num_5"), layout::kChoiceCountSize).gameObject();
    number.GetComponent<Image>()->preserveAspect = true;
    series.freeSpinNumSpriteRenderer = number.GetComponent<Image>();
    series.freeSpinMojiNum = &number.AddComponent<Animator>(RevealController("freeSpinMojiNum", 0.35f));
    GameObject& words = AddText(e, result, "freeSpinMoji04", layout::kChoiceWords, Say(TextId::FreeSpinCaption), 58, kGold,
                                 layout::kChoiceWordsBox).gameObject();
    series.freeSpinMoji04 = &words.AddComponent<Animator>(RevealController("freeSpinMoji04", 0.7f));
    // Under the words, so it leaves with them at the continue tap.
    AddText(e, words, "ContinuePrompt", layout::kChoiceContinue, Say(TextId::FreeSpinTapToContinue), 28, kCream,
            layout::kChoiceContinueBox);
    Image& after =
        AddTapArea(e, result, "AfterShakerSelectContinueButton", [&series] { series.OnclickFreeSpinTapToContinue(); });
    series.AfterShakerSelectContinueButton = &after;
    after.raycastTarget = false;
    result.SetActive(false);
}

void BuildSelection(Scene& scene, SlotMachine& slot, Vec3 windowCentre) {
    GameObject& canvas = scene.CreateObject("Canvas_FreeSpin");
    canvas.AddComponent<Canvas>().sortingOrder = kSelectionOrder;
    BuildSelectionBackdrop(scene, canvas, windowCentre, slot.freeSpin);
    BuildShakerEntrance(scene.engine(), canvas, slot);
    BuildShakerChoice(scene.engine(), canvas, slot);
}

}  // namespace

void BuildFreeSpinScene(Scene& scene, SlotMachine& slot, GameObject& backgroundCanvas, GameObject& counter,
                        Vec3 windowCentre) {
    slot.freeSpin.freeSpinNumSprite = {Art("num_5"), Art("num_7"), Art("num_10")};
    BuildBackground(scene, backgroundCanvas, windowCentre, slot.freeSpin);
    BuildCounter(scene.engine(), counter, slot.freeSpin);
    BuildSelection(scene, slot, windowCentre);
}
