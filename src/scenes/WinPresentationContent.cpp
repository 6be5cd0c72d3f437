// The win counter, the win logos, the coin showers and the free spin result
// screen.
#include "scenes/WinPresentationContent.h"

#include <cmath>
#include <memory>

#include "persistence/SaveManager.h"
#include "platform/audio/SoundOnShow.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "reels/CoinDrop.h"
#include "reels/TotalScoreDigit.h"
#include "scenes/WinPresentationParts.h"

using platform::AnimatedProperty;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Builds the state machine that scales the digit row. Each trigger jumps from any state to the
// state of the same name, so callers fire a trigger and never name a transition. The one state
// without a trigger is "GetMedalLittleNumFade", which follows "GetMedalLittleNum" and carries its
// tag, so anything that goes by tag sees a small total as one phase.
platform::RuntimeAnimatorController TotalScoreController() {
    auto c = std::make_shared<platform::AnimatorController>("TotalScore");
    for (const char* t : {"Show", "Stay", "GetMedalLittleNum", "GetMedalNumEf"}) c->AddTrigger(t);
    // Puts the same keys on both axes so the row keeps its proportions. The path "GetMedal" is
    // relative to the object holding the animator, so it must match the child name given in
    // BuildMedalRow. The state builder is returned so that a call such as Event can be chained on.
    auto scale = [](platform::AnimatorStateBuilder s, std::initializer_list<std::pair<float, float>> keys) {
        auto& x = s.Track("GetMedal", AnimatedProperty::LocalScaleX);
        for (auto [t, v] : keys) x.AddKey(t, v);
        auto& y = s.Track("GetMedal", AnimatedProperty::LocalScaleY);
        for (auto [t, v] : keys) y.AddKey(t, v);
        return s;
    };
    scale(c->AddState("Stay", 0.1f).Tag("Stay").Loop(), {{0.0f, 1.0f}});
    // Pops in: from 0.4 past full size to 1.12 at 0.16 s, then settles at 1.0 just as the state
    // ends.
    scale(c->AddState("Show", 0.25f).Tag("Show"), {{0.0f, 0.4f}, {0.16f, 1.12f}, {0.25f, 1.0f}});
    scale(c->AddState("GetMedalLittleNum", 0.7f).Tag("GetMedalLittleNum"), {{0.0f, 1.0f}, {0.2f, 1.15f}, {0.45f, 1.0f}});
    // A small total then rests while its digits fade (they start 1 s after
    // the end, by 0.03 a step) and, when they are gone, leaves the screen.
    scale(c->AddState("GetMedalLittleNumFade", 1.0f).Tag("GetMedalLittleNum"), {{0.0f, 1.0f}})
        .Event(0.95f, "FadeOutWinLogo");
    // Exit time 1 stands for one full pass of the state, so the rest begins 0.7 s after the
    // trigger and its event at 0.95 s comes about 1.65 s after it.
    c->AddTransition("GetMedalLittleNum", "GetMedalLittleNumFade").ExitTime(1.0f);
    // Two pulses, 1.25 at 0.18 s and a weaker 1.1 at 0.7 s, then still from 1.0 s on. Unlike the
    // small total, this state has no timed way out: it holds until another trigger is fired.
    scale(c->AddState("GetMedalNumEf", 2.0f).Tag("GetMedalNumEf"),
          {{0.0f, 1.0f}, {0.18f, 1.25f}, {0.4f, 1.0f}, {0.7f, 1.1f}, {1.0f, 1.0f}});
    // "Stay" may re-enter itself: a clear while already clear must consume
    // its trigger, or the stale trigger would cancel the next count.
    for (const char* t : {"Show", "Stay", "GetMedalLittleNum", "GetMedalNumEf"}) {
        // The string_view makes this a comparison of text; comparing the two char pointers
        // directly would compare addresses.
        c->AddAnyStateTransition(t).When(t).CanTransitionToSelf(std::string_view(t) == "Stay");
    }
    c->SetDefaultState("Stay");
    return c;
}

// Fades the plate behind the digits. The empty track path means the animator's own object, here
// "GetMedalBg". "FadeOut" carries the tag "Stay", so by tag the plate counts as resting while it
// is still fading. Its first key is full alpha, so firing it on a hidden plate would flash the
// plate up first.
platform::RuntimeAnimatorController MedalBgController() {
    auto c = std::make_shared<platform::AnimatorController>("GetMedalBg");
    for (const char* t : {"PayStart", "PayEnd", "Stay", "FadeOut"}) c->AddTrigger(t);
    c->AddState("Stay", 0.2f).Tag("Stay").Track("", AnimatedProperty::ColorA).AddKey(0.0f, 0.0f);
    // The plate of a small total leaves once its digits have faded.
    c->AddState("FadeOut", 0.3f).Tag("Stay").Track("", AnimatedProperty::ColorA).AddKey(0.0f, 1.0f).AddKey(0.3f, 0.0f);
    // The fade ends at alpha 0, the value "Stay" holds, so the handover shows no jump.
    c->AddTransition("FadeOut", "Stay").ExitTime(1.0f);
    c->AddState("PayStart", 0.2f).Tag("PayStart").Track("", AnimatedProperty::ColorA).AddKey(0.0f, 0.0f).AddKey(0.2f, 1.0f);
    // A single blink: alpha dips to 0.6 at 0.1 s, is full again at 0.3 s and stays so.
    c->AddState("PayEnd", 0.5f).Tag("PayEnd").Track("", AnimatedProperty::ColorA).AddKey(0.0f, 1.0f).AddKey(0.1f, 0.6f).AddKey(0.3f, 1.0f);
    for (const char* t : {"PayStart", "PayEnd", "Stay", "FadeOut"}) {
        c->AddAnyStateTransition(t).When(t).CanTransitionToSelf(std::string_view(t) == "Stay");
    }
    c->SetDefaultState("Stay");
    return c;
}

// These names do several jobs: trigger, looping state, child object under "FxTitles" and, in
// AddTotalScore, the start of the sound clip names. Changing one here changes all of these
// together.
constexpr std::array<const char*, 4> kLogoNames = {"BigWin", "MegaWin", "GigaWin", "SuperGigaWin"};
// Paired with kLogoNames by index, not by spelling: entry 3 tags "SuperGigaWin" as "superMegaWin".
constexpr std::array<const char*, 4> kLogoTags = {"bigWin", "megaWin", "gigaWin", "superMegaWin"};

// Gives each logo two states with one tag: a short "In" state that pops it up, then a loop in
// which it swells gently until another trigger comes.
platform::RuntimeAnimatorController FxTitlesController() {
    auto c = std::make_shared<platform::AnimatorController>("FxTitles");
    c->AddTrigger("Stay");
    for (const char* t : kLogoNames) c->AddTrigger(t);
    // Keys the active flag of all four logos in each state, so showing one hides the rest
    // whichever state came before. For logo 1 the flags are 0, 1, 0, 0; the index -1 matches none
    // and hides all four.
    auto shown = [](platform::AnimatorStateBuilder s, int logo) {
        for (int k = 0; k < 4; ++k) s.Track(kLogoNames[static_cast<std::size_t>(k)], AnimatedProperty::Active).AddKey(0.0f, k == logo ? 1.0f : 0.0f);
        return s;
    };
    shown(c->AddState("Stay", 0.2f).Tag("winStay").Loop(), -1);
    for (int k = 0; k < 4; ++k) {
        const std::string name = kLogoNames[static_cast<std::size_t>(k)];
        auto in = shown(c->AddState(name + "In", 0.35f).Tag(kLogoTags[static_cast<std::size_t>(k)]), k);
        for (auto p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
            in.Track(name, p).AddKey(0.0f, 0.2f).AddKey(0.22f, 1.18f).AddKey(0.35f, 1.0f);
        }
        // Starts and ends at scale 1.0, which is also where the "In" state ends, so neither the
        // handover nor the loop's seam shows.
        auto loop = shown(c->AddState(name, 1.2f).Tag(kLogoTags[static_cast<std::size_t>(k)]).Loop(), k);
        for (auto p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
            loop.Track(name, p).AddKey(0.0f, 1.0f).AddKey(0.6f, 1.06f).AddKey(1.2f, 1.0f);
        }
        c->AddTransition(name + "In", name).ExitTime(1.0f);
    }
    // A clear while no logo is up consumes its trigger (see the counter's).
    c->AddAnyStateTransition("Stay").When("Stay").CanTransitionToSelf();
    // The trigger leads to the "In" state, not to the loop. Firing the same logo again during its
    // loop therefore replays the pop.
    for (const char* t : kLogoNames) c->AddAnyStateTransition(std::string(t) + "In").When(t);
    c->SetDefaultState("Stay");
    return c;
}

// A looping fall of `coins` coins over the screen, each at its own phase.
platform::RuntimeAnimatorController CoinFallController(const std::string& name, int coins) {
    auto c = std::make_shared<platform::AnimatorController>(name);
    constexpr float kLength = 1.6f;
    auto s = c->AddState("Fall", kLength).Loop();
    for (int i = 0; i < coins; ++i) {
        // Steps by the golden ratio's fraction, which spreads any number of coins over the fall
        // without repeats: 0, 0.618, 0.236, 0.854 and so on.
        const float phase = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        // Must match the child names BuildCoinShower gives its coins.
        const std::string path = "Coin" + std::to_string(i);
        // The moment the coin reaches the bottom. Coin 1 has phase 0.618, so it starts at about
        // -90 and, at 475 units a second, gets to -380 after 0.382 * 1.6 = 0.61 s.
        const float turn = (1.0f - phase) * kLength;
        // From the bottom the coin is put back at the top within 0.001 s; a longer gap would show
        // it flying upwards. Both ends lie outside the 640 unit high screen, whose edges are at
        // 320 and -320. The last key repeats the first height, so the loop closes without a jump.
        s.Track(path, AnimatedProperty::LocalPositionY)
            .AddKey(0.0f, 380.0f - 760.0f * phase)
            .AddKey(turn, -380.0f)
            .AddKey(turn + 0.001f, 380.0f)
            .AddKey(kLength, 380.0f - 760.0f * phase);
        // One full turn a pass, with odd and even coins turning opposite ways. A full turn looks
        // the same as none, so the loop has no visible seam.
        s.Track(path, AnimatedProperty::RotationZ).AddKey(0.0f, 0.0f).AddKey(kLength, i % 2 ? 360.0f : -360.0f);
    }
    return c;
}

// A slow pulse of the text's alpha between 1.0 and 0.7. With a single looping state and no
// triggers, nothing has to drive it.
platform::RuntimeAnimatorController ResultTotalController() {
    auto c = std::make_shared<platform::AnimatorController>("ResultTotal");
    auto s = c->AddState("Total", 1.0f).Tag("free_spin_result_total").Loop();
    s.Track("", AnimatedProperty::ColorA).AddKey(0.0f, 1.0f).AddKey(0.5f, 0.7f).AddKey(1.0f, 1.0f);
    return c;
}

// Creates the coins and the animator that moves them. The controller keys height and turn but not
// the sideways position or the size, so those two are fixed here for good.
GameObject& BuildCoinShower(platform::Engine& engine, GameObject& parent, const std::string& name, int coins,
                            float scale) {
    GameObject& shower = engine.CreateObject(name, &parent);
    for (int i = 0; i < coins; ++i) {
        GameObject& coin = engine.CreateObject("Coin" + std::to_string(i), &shower);
        // Keeps the coins between -520 and 520, inside the 1136 unit wide screen. Coin 0 gets
        // fraction 0.05 and lands at -468, coin 1 gets 0.432 and lands at about -71.
        const float x = -520.0f + 1040.0f * std::fmod(static_cast<float>(i) * 0.381966f + 0.05f, 1.0f);
        coin.transform().localPosition = {x, 380.0f, 0.0f};
        coin.transform().localScale = {scale, scale, 1.0f};
        auto& image = coin.AddComponent<platform::Image>("win/coin", Vec2{48, 48});
        image.raycastTarget = false;
    }
    // Needs the same count as the loop above, so that each track finds its coin and no coin hangs
    // still at the top.
    shower.AddComponent<platform::Animator>(CoinFallController(name, coins));
    shower.SetActive(false);
    return shower;
}

// The counter's component on "TotalScore" with its animator, voice and
// clips, and the digits' sprites.
TotalScoreDigit& AddTotalScore(platform::Engine& engine, GameObject& parent) {
    using namespace win_content;
    GameObject& root = engine.CreateObject("TotalScore", &parent);
    auto& score = root.AddComponent<TotalScoreDigit>();
    score.totalScoreAnimator = &root.AddComponent<platform::Animator>(TotalScoreController());
    score.totalScoreDigitAudio = &root.AddComponent<platform::AudioSource>();
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string logo = kLogoNames[k];
        // Index k is the win size in the order of kLogoNames, so entry 0 takes "BigWinChime" and
        // "BigWinDecisionCoin".
        score.winPayOutLogoDCountUpClip[k] = Clip(engine, logo + "Chime");
        score.winPayOutLogoDecisionClip[k] = Clip(engine, logo + "DecisionCoin");
    }
    score.payNumEffLoopAudioClip = {Clip(engine, "CountShort"), Clip(engine, "CountLoop")};
    score.countTickClip = Clip(engine, "CountTick");
    score.totalAudioClip = Clip(engine, "FreeSpinResultVoice");
    // Indexed by the digit's value: 7 gives "win/digit_7".
    for (std::size_t d = 0; d < 10; ++d) score.numberImages[d] = "win/digit_" + std::to_string(d);

    return score;
}

// The free spin result screen lies under the digits; its end part (the
// continue button, BuildResultEnd) above them.
void BuildResultPanel(platform::Engine& engine, GameObject& root, TotalScoreDigit& score) {
    using namespace win_content;
    GameObject& resultIn = engine.CreateObject("FreeSpinResultIn", &root);
    // Takes taps, unlike the other pictures here, so that they do not reach what lies under the
    // panel.
    resultIn.AddComponent<platform::Image>("win/result_panel", Vec2{800, 480}).raycastTarget = true;
    Label(engine, resultIn, "Title", Say(TextId::FreeSpinResultTitle), {0, 170}, 34,
          {1.0f, 0.93f, 0.7f, 1.0f}, {480, 56});
    GameObject& total = engine.CreateObject("ResultTotal", &resultIn);
    total.transform().localPosition = {0, 112, 0};
    auto& totalText = total.AddComponent<platform::Text>(Say(TextId::FreeSpinResultTotal), 26.0f);
    totalText.color = {0.25f, 0.95f, 1.0f, 1.0f};
    totalText.outline = true;
    total.AddComponent<platform::Animator>(ResultTotalController());
    resultIn.SetActive(false);
    score.freeSpinResultIn = &resultIn;
    score.resultTotalObj = &total;
}

// The glow behind a counting total and the sparkle over it.
void BuildCountGlow(platform::Engine& engine, GameObject& root, TotalScoreDigit& score) {
    GameObject& glow = engine.CreateObject("PayNumEffLoop", &root);
    glow.AddComponent<platform::Image>("win/count_glow", Vec2{640, 180}).raycastTarget = false;
    score.payNumEffLoopAudio = &glow.AddComponent<platform::AudioSource>();
    glow.SetActive(false);
    score.payNumEffLoop = &glow;
    // Made after the glow, so it lies over it; both are made before the digit row and so lie under
    // the digits.
    GameObject& sparkle = engine.CreateObject("PayNumEff", &root);
    sparkle.AddComponent<platform::Image>("win/sparkle", Vec2{640, 160}).raycastTarget = false;
    sparkle.SetActive(false);
    score.payNumEff = &sparkle;
}

// The row the digits are made in, its plate, and the digits' template.
void BuildMedalRow(platform::Engine& engine, GameObject& root, GameObject& parent, TotalScoreDigit& score) {
    GameObject& row = engine.CreateObject("GetMedal", &root);
    // A picture without art and with zero alpha: it draws nothing but gives the row a rectangle,
    // which the counter keeps as getMedalTrans. Its size is that of one digit.
    auto& rowRect = row.AddComponent<platform::Image>("", Vec2{80, 100});
    rowRect.color = {0, 0, 0, 0};
    rowRect.raycastTarget = false;
    score.getMedal = &row;
    score.getMedalTrans = &rowRect;
    // The plate is the row's first child: it moves with the row (raised for
    // small totals) and lies under the digits created after it.
    GameObject& bg = engine.CreateObject("GetMedalBg", &row);
    // Inside the free spin result's frame (800 wide) too, with room for the
    // credited amount under the digits.
    auto& bgImage = bg.AddComponent<platform::Image>("win/medal_bg", Vec2{740, 190});
    bgImage.raycastTarget = false;
    // Matches the controller's "Stay" state, so the plate is hidden from the start.
    bgImage.color.a = 0.0f;
    score.getMedalBg = &bg;
    score.getMedalBgAnime = &bg.AddComponent<platform::Animator>(MedalBgController());
    // The credited amount under the digits, on the plate's lower band.
    auto& credited = win_content::Label(engine, row, "CreditedAmount", "", {0, -66}, 24, {1.0f, 0.95f, 0.7f, 1.0f},
                                        {700, 40});
    credited.gameObject().SetActive(false);
    score.creditedLabel = &credited;

    // The template belongs to the scene and is not a child of the row, so `parent` must already be
    // in a scene when this is called.
    GameObject& digitTemplate = parent.scene()->CreateTemplate("TotalScoreDigit");
    digitTemplate.AddComponent<platform::Image>("win/digit_0", Vec2{80, 100}).raycastTarget = false;
    score.digitTemplate = &digitTemplate;
}

// The result screen's end part: CONTINUE, which takes touches once the
// total is shown.
void BuildResultEnd(platform::Engine& engine, GameObject& root, TotalScoreDigit& score) {
    using namespace win_content;
    GameObject& resultEnd = engine.CreateObject("FreeSpinResultEnd", &root);
    resultEnd.transform().localPosition = {0, -160, 0};
    GameObject& cont = engine.CreateObject("ResultContinueButton", &resultEnd);
    auto& contImage = cont.AddComponent<platform::Image>("win/button_continue", Vec2{280, 84});
    contImage.raycastTarget = false;  // takes touches once the total is shown
    Label(engine, cont, "Label", Say(TextId::FreeSpinResultContinue), {0, 2}, 30, {0.3f, 0.12f, 0.02f, 1.0f}, {260, 60});
    // The listener holds a handle instead of the reference, so a click that comes after the
    // counter is gone does nothing.
    platform::ComponentHandle<TotalScoreDigit> handle(&score);
    auto& contButton = cont.AddComponent<platform::Button>();
    contButton.focusFirst = true;  // the keyboard's Enter or Space continues
    contButton.onClick.AddListener([handle] {
        if (handle) handle->OnClickResultEndButton();
    });
    resultEnd.SetActive(false);
    score.freeSpinResultEnd = &resultEnd;
    // The counter is given the button's image, not the button, because the image carries the
    // raycastTarget flag that decides whether touches arrive.
    score.ResultFreespinContinueButton = &contImage;
}

// The skip areas cover the reel window, so the side buttons stay usable.
void BuildSkipAreas(platform::Engine& engine, GameObject& root, TotalScoreDigit& score) {
    using namespace win_content;
    platform::ComponentHandle<TotalScoreDigit> handle(&score);
    // Makes one hidden tap area that calls the given member function. The listener outlives this
    // call, so it copies the handle and the function pointer; capturing them by reference would
    // leave it pointing at dead locals.
    auto skip = [&](const char* name, void (TotalScoreDigit::*press)()) {
        // With the default reel window, 710 x 372 centred at (0, 20), this leaves a margin of
        // about 25 units on each side.
        GameObject& b = TapArea(engine, root, name, {0, 20}, {760, 420});
        b.GetComponent<platform::Button>()->onClick.AddListener([handle, press] {
            if (handle) (handle.Get()->*press)();
        });
        b.SetActive(false);
        return &b;
    };
    // The three areas cover the same rectangle and differ in the function they call. When more
    // than one is active, the one made later lies on top.
    score.closeButton = skip("CloseButton", &TotalScoreDigit::OnClicSkipButton);
    score.logoSkipButton = skip("LogoSkipButton", &TotalScoreDigit::OnClicLogoSkipButton);
    score.lineSkipButton = skip("LineSkipButton", &TotalScoreDigit::OnClicLineSkipButton);
}

// The win logos, above the digit row.
void BuildWinLogos(platform::Engine& engine, GameObject& parent, TotalScoreDigit& score) {
    using namespace win_content;
    // Placed under `parent` and not under the counter's root, so the counter's scaling and hiding
    // do not touch the logos.
    GameObject& titles = engine.CreateObject("FxTitles", &parent);
    titles.transform().localPosition = {0, 70, 0};
    constexpr std::array<const char*, 4> kArt = {"win/logo_big", "win/logo_mega", "win/logo_giga", "win/logo_supergiga"};
    constexpr std::array<const char*, 4> kWords = {"BIG WIN", "MEGA WIN", "GIGA WIN", "SUPER GIGA WIN"};
    for (std::size_t k = 0; k < 4; ++k) {
        GameObject& logo = engine.CreateObject(kLogoNames[k], &titles);
        logo.AddComponent<platform::Image>(kArt[k], Vec2{640, 240}).raycastTarget = false;
        // The longest wording gets smaller type, so that it fits the same box as the others.
        auto& words = Label(engine, logo, "Words", kWords[k], {0, 0}, k == 3 ? 52.0f : 64.0f, {1.0f, 0.98f, 0.85f, 1.0f},
                            {440, 100});
        words.outlineColor = {0.3f, 0.05f, 0.1f, 1.0f};
        words.outlineWidth = 4.0f;
        logo.SetActive(false);
    }
    // The animator sits on the logos' parent because its tracks name them as direct children.
    score.canvasFxTitle2Anim = &titles.AddComponent<platform::Animator>(FxTitlesController());
}

// The coin showers of the four win sizes.
void BuildCoinDrops(platform::Engine& engine, GameObject& parent, TotalScoreDigit& score) {
    // Coins grow in number and size with the win, from 10 at 0.9 to 34 at 1.2. Each shower has its
    // own animator, so the coin names can start from "Coin0" in each.
    GameObject& drop = engine.CreateObject("CoinDropMotion", &parent);
    auto& coins = drop.AddComponent<CoinDrop>();
    coins.BigWinCoinObject = &BuildCoinShower(engine, drop, "BigWinCoin", 10, 0.9f);
    coins.MegaWinCoinObject = &BuildCoinShower(engine, drop, "MegaWinCoin", 16, 1.0f);
    coins.SMegaWinCoinObject = &BuildCoinShower(engine, drop, "SMegaWinCoin", 24, 1.1f);
    coins.JackPotCoinObject = &BuildCoinShower(engine, drop, "JackPotCoin", 34, 1.2f);
    score.coinDrop = &coins;
}

}  // namespace

// The order of these calls is the drawing order, later objects lying over earlier ones: result
// panel, glow, digit row, continue button, skip areas, and then the logos and coins beside the
// counter's root. Moving a call changes what covers what and which object gets a tap.
// AddTotalScore must come first, since the others hang their objects on its root and fill in its
// fields.
TotalScoreDigit& BuildTotalScore(platform::Engine& engine, GameObject& parent) {
    TotalScoreDigit& score = AddTotalScore(engine, parent);
    GameObject& root = score.gameObject();
    BuildResultPanel(engine, root, score);
    BuildCountGlow(engine, root, score);
    BuildMedalRow(engine, root, parent, score);
    BuildResultEnd(engine, root, score);
    BuildSkipAreas(engine, root, score);
    // Shown while the free spin total's sound plays.
    GameObject& totalAudio = engine.CreateObject("TotalAudio", &root);
    platform::SoundOnShow::AddTo(totalAudio, "FreeSpinResultVoice", "");  // the hostess over the series total
    totalAudio.SetActive(false);
    score.totalAudioObj = &totalAudio;
    BuildWinLogos(engine, parent, score);
    BuildCoinDrops(engine, parent, score);
    return score;
}
