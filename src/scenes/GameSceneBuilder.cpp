// Index: art names, layout and helpers; animator controllers; the STOP
// WHEN panel and the stop banner; cell template; sounds; backdrop and rules
// object; the machine (cabinet, reel window, arena); the interface canvas
// (title sign, reel taps); the panel (meters, lines, bet per line, currency
// switch); the right column (spin, auto, counts, speed); the side column
// and the recall buttons; popups (not enough medals, back home, save
// notice, rating prompt and thanks); effects, hostess and win
// presentation; program options; BuildWithPresentation, which calls the
// sections in creation order.
#include "scenes/GameSceneBuilder.h"
#include "scenes/KeyboardContent.h"

#include <memory>
#include <tuple>

#include "controller/ButtonActivater.h"
#include "controller/GameAudioSource.h"
#include "controller/LotteryObject.h"
#include "controller/SlotMachine.h"
#include "frontend/KemCreditSwitchTutorial.h"
#include "frontend/DisplaySwitchButton.h"
#include "scenes/GameScreenLabels.h"
#include "frontend/GameRecallScreen.h"
#include "frontend/KemCreditSwitch.h"
#include "frontend/PlaySessionCard.h"
#include "frontend/SceneLoad_title.h"
#include "frontend/SoundVolumeChange.h"
#include "persistence/SaveSession.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundOnShow.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/LaunchSettings.h"
#include "platform/core/Log.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "reels/HighlightLine.h"
#include "reels/PayAnime.h"
#include "reels/Tile.h"
#include "rules/SpinReplay.h"
#include "scenes/AdsContent.h"
#include "scenes/DartsModeSlotContent.h"
#include "scenes/EffectsContent.h"
#include "scenes/DebugPanelBuilder.h"
#include "scenes/FreeSpinSceneContent.h"
#include "scenes/GameLaunchDriver.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/GameRecallContent.h"
#include "texts/LanguageText.h"
#include "scenes/LoadingContent.h"
#include "scenes/UiParts.h"
#include "scenes/WinPresentationContent.h"

using namespace platform;

namespace {

// Sprite names by SYMBOL_TYPE value.
constexpr const char* kSymbolArt[11] = {"bonus", "freespin", "wild", "bull", "darts", "shirt",
                                        "cocktail", "18", "19", "20", "dartsboard"};
const std::array<std::string, 11> kPayTriggers{"bonus", "freeSpin", "wild", "bull7", "darts", "clothes",
                                               "glass", "18", "19", "20", "dartsboard"};
constexpr float kArenaScale = 90.0f;  // reference units per arena unit

// The game screen's layout: reference units, origin at the screen centre,
// y up. The amount labels' own positions per currency mode belong to the
// display switch (KemCreditSwitch); what frames them here is placed around
// those positions.
namespace layout {
constexpr Vec2 kScreen{kReferenceWidth, kReferenceHeight};
constexpr Vec3 kWindowCentre{-40, 48, 0};  // the reel window
constexpr Vec2 kCabinetSize{760, 470};
constexpr Vec2 kReelStripSize{660, 352};  // the strips and the shade over them
constexpr Vec2 kReelMaskSize{648, 340};
// Window row 1 of reel 3 (arena x -3.55, y 4.96) at the window's centre.
constexpr Vec3 kArenaOrigin{3.55f * kArenaScale, -4.96f * kArenaScale, 0};
constexpr Vec2 kReelTapSize{640, 336};     // taps on the reels skip or spin
constexpr Vec3 kTitle{-40, 274, 0};  // its top edge (boards included) at the window's top
constexpr Vec2 kTitleSize{720, 92};

// Bottom row: the WIN, MEDALS and TOTAL BET meters. Each meter sits midway
// between its label's two mode positions, so the unit mark of the mode
// fills the side the value leaves free.
constexpr Vec2 kMeterSize{250, 52};
constexpr float kCaptionRise = 38;        // meter caption above the meter's centre
constexpr float kUnitMarkOffset = 100;    // unit mark from the meter's centre
constexpr Vec3 kTotalBetPanel{780, -295.5f, 0};  // parent of the total bet label
constexpr Vec3 Mid(Vec3 a, Vec3 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0}; }
constexpr Vec3 Plus(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, 0}; }
constexpr Vec3 kWinMeter = Mid(KemCreditSwitch::WinLabelPos[0], KemCreditSwitch::WinLabelPos[1]);
constexpr Vec3 kMedalsMeter = Mid(KemCreditSwitch::MedalsLabelPos[0], KemCreditSwitch::MedalsLabelPos[1]);
constexpr Vec3 kTotalBetMeter =
    Plus(kTotalBetPanel, Mid(KemCreditSwitch::TotalBetLabelPos[0], KemCreditSwitch::TotalBetLabelPos[1]));
constexpr Vec2 kAmountBox{180, 44};  // the WIN, MEDALS and TOTAL BET amounts

// The row above: lines, the currency switch with its rate note, bet per line.
constexpr float kRowY = -208;
constexpr Vec3 kLinesPanel{-300, kRowY, 0};  // parent of the lines label
constexpr Vec2 kLinesPlateSize{96, 40};
constexpr float kRowCaptionRise = 30;
constexpr Vec3 kSwitch{-160, kRowY, 0};
constexpr Vec2 kSwitchSize{120, 48};
constexpr Vec3 kRateNote{-50, kRowY, 0};  // "1 KEM = 100 CREDIT", credit mode only
constexpr Vec3 kLineBetPanel{120, kRowY, 0};
constexpr float kBetStepOffset = 95;  // minus left, plus right of the bet
constexpr Vec2 kBetStepSize{52, 52};

// The right column: spin (the stop button in its place), auto, speed.
constexpr Vec3 kSpin{470, -40, 0};
constexpr Vec2 kSpinSize{170, 170};
constexpr Vec3 kAuto{470, 120, 0};
constexpr Vec2 kAutoSize{104, 104};
constexpr float kAutoCountDrop = 36;  // remaining count under the caption
constexpr Vec3 kCountSelector{340, 120, 0};
constexpr float kCountTop = 110;  // the first count button, the others under it
constexpr float kCountStep = 55;
constexpr Vec2 kCountSize{110, 48};
constexpr Vec3 kSpeedToggle{430, 215, 0};  // x1; x2 to its right
constexpr float kSpeedToggleStep = 80;
constexpr Vec2 kSpeedBoxSize{40, 40};
constexpr Vec2 kSpeedMarkSize{36, 36};

// The side column, high on the left: HOME, PAYS (made with the pay table),
// HELP, HISTORY (the game recall), GET MEDALS; under them the hostess
// stands behind her bar, beside the machine, seen from the head down.
constexpr float kSideX = -490;
constexpr Vec2 kSideSize{130, 50};
constexpr float kSideStep = 58;  // the help overlay's frames of neighbours just meet
constexpr float kHomeY = 262, kPaysY = kHomeY - kSideStep, kHelpY = kPaysY - kSideStep,
                kHistoryY = kHelpY - kSideStep, kGetMedalsY = kHistoryY - kSideStep;
constexpr Vec2 kHostess{-478, -140};
constexpr float kHostessScale = 0.72f;

// SESSION: a round button in the gap between the MEDALS and TOTAL BET
// meters, its caption in the row of the meters' captions.
constexpr Vec3 kSession{(kMedalsMeter.x + kTotalBetMeter.x) / 2, kMedalsMeter.y, 0};
constexpr Vec2 kSessionSize{58, 58};

// Autoplay limits: the STOP WHEN panel left of the counts (relative to the
// selector, opening and closing with them), its header and three rows
// (caption over control), the stepper buttons either side of a value plate;
// the stop banner across the top of the reel window.
constexpr Vec3 kStopWhen{-197, -6, 0};
constexpr Vec2 kStopWhenSize{256, 264};  // the panel art's own size
constexpr float kStopWhenTitleRise = 99;
constexpr float kStopWhenRowTop = 42;  // centre of the first row
constexpr float kStopWhenRowStep = 66;
constexpr float kStopWhenCaptionRise = 17;
constexpr float kStopWhenControlDrop = 13;
constexpr float kStepperOffset = 86;
constexpr Vec2 kStepperSize{38, 38};
constexpr Vec2 kStopValuePlateSize{118, 36};
constexpr Vec2 kStopSwitchSize{150, 40};
constexpr float kStopLampOffset = 50;
constexpr Vec2 kStopLampSize{22, 22};
constexpr Vec3 kAutoStopBanner{kWindowCentre.x, kWindowCentre.y + 130, 0};
constexpr Vec2 kAutoStopBannerSize{600, 64};  // the banner art's own size

// Popups on the system canvas: a panel over a dimmed screen, its buttons
// in a row under the text (OK alone in the middle, or OK left of CANCEL).
constexpr Vec2 kPopupButtonSize{160, 56};
constexpr float kPopupButtonSpread = 110;  // OK and CANCEL (OK and QUIT) either side of the middle
constexpr float kPopupButtonY = -80;
constexpr Vec2 kSaveNoticeButtonSize{180, 56};
constexpr float kSaveNoticeButtonY = -110;
}  // namespace layout
using layout::kWindowCentre;
constexpr Color kCream{1.0f, 0.95f, 0.85f, 1.0f};
constexpr Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kNeonPink{1.0f, 0.3f, 0.7f, 1.0f};
constexpr Color kInk{0.12f, 0.03f, 0.08f, 1.0f};

std::string Art(std::string_view name) { return "slot/" + std::string(name); }

Text& AddText(Engine& e, GameObject& parent, const char* name, Vec3 at, std::string text, float size, Color color,
              Vec2 box = {260, 44}) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    Text& t = o.AddComponent<Text>(std::move(text), size);
    t.size = box;
    t.color = color;
    t.outline = true;
    t.outlineColor = kInk;
    t.outlineWidth = 2.5f;
    return t;
}

// The win animation of a cell: one looping state per symbol trigger that
// shows the symbol on the animation renderer and pulses it; "empty" idles.
RuntimeAnimatorController PayAnimeController() {
    auto c = std::make_shared<AnimatorController>("PayAnime");
    c->AddTrigger("empty");
    c->AddState("Idle", 1.0f);
    for (std::size_t i = 0; i < kPayTriggers.size(); ++i) {
        const std::string& t = kPayTriggers[i];
        c->AddTrigger(t);
        auto s = c->AddState("Win_" + t, 0.6f);
        s.Loop();
        s.Track("", AnimatedProperty::SpriteName).AddSpriteKey(0, Art(std::string("sym_") + kSymbolArt[i]));
        s.Track("", AnimatedProperty::LocalScaleX).AddKey(0, 1.0f).AddKey(0.3f, 1.12f).AddKey(0.6f, 1.0f);
        s.Track("", AnimatedProperty::LocalScaleY).AddKey(0, 1.0f).AddKey(0.3f, 1.12f).AddKey(0.6f, 1.0f);
        s.Track("waku1_a_4f_0", AnimatedProperty::ColorA).AddKey(0, 1.0f).AddKey(0.3f, 0.45f).AddKey(0.6f, 1.0f);
        c->AddAnyStateTransition("Win_" + t).When(t);
    }
    c->AddAnyStateTransition("Idle").When("empty");
    c->SetDefaultState("Idle");
    return c;
}

// The auto spin count selector: closed, or open (tag "up") showing the five
// count buttons; "Up" opens it, "Down" closes it.
RuntimeAnimatorController CountSelectorController() {
    auto c = std::make_shared<AnimatorController>("AutoSpinNumSelect");
    c->AddTrigger("Up").AddTrigger("Down");
    c->AddState("Closed", 0.2f).Track("Counts", AnimatedProperty::Active).AddKey(0, 0);
    auto open = c->AddState("Open", 0.2f);
    open.Tag("up");
    open.Track("Counts", AnimatedProperty::Active).AddKey(0, 1);
    open.Track("Counts", AnimatedProperty::LocalScaleY).AddKey(0, 0.2f).AddKey(0.15f, 1.0f);
    c->AddTransition("Closed", "Open").When("Up");
    c->AddTransition("Open", "Closed").When("Down");
    c->SetDefaultState("Closed");
    return c;
}

// ---- autoplay limits: the STOP WHEN panel and the stop banner ----------------------

// The panel beside the counts: a switch for "free spins won" and steppers
// for the big win multiple and the balance drop. The controller writes the
// values (in the language of the moment) and saves each change at once.
void BuildAutoStopPanel(Engine& e, GameObject& counts, SlotMachine& slot) {
    GameObject& panel = e.CreateObject("StopWhen", &counts);
    panel.transform().localPosition = layout::kStopWhen;
    panel.AddComponent<Image>(Art("autostop_panel"), layout::kStopWhenSize).raycastTarget = false;
    auto caption = [&](GameObject& parent, const char* name, Vec3 at, const char* ja, const char* en, float size,
                       Color color) {
        Text& t = AddText(e, parent, name, at, en, size, color, {230, 22});
        auto& words = t.gameObject().AddComponent<LanguageText>();
        words.japanese = ja;
        words.english = en;
        return &t;
    };
    Text* title = caption(panel, "Title", {0, layout::kStopWhenTitleRise, 0}, "オート停止条件", "STOP WHEN", 19, kInk);
    title->outline = false;
    struct Row {
        const char* name;
        const char* ja;
        const char* en;
    };
    const Row rows[3] = {{"FreeSpins", "フリースピン獲得", "FREE SPINS WON"},
                         {"BigWin", "大当たり（ベット倍率）", "BIG WIN (x BET)"},
                         {"Balance", "残高の減少（枚）", "BALANCE DOWN (KEM)"}};
    for (int i = 0; i < 3; ++i) {
        GameObject& row = e.CreateObject(rows[i].name, &panel);
        row.transform().localPosition = {0, layout::kStopWhenRowTop - layout::kStopWhenRowStep * static_cast<float>(i), 0};
        caption(row, "Caption", {0, layout::kStopWhenCaptionRise, 0}, rows[i].ja, rows[i].en, 15, kGold);
        const Vec3 control{0, -layout::kStopWhenControlDrop, 0};
        if (i == 0) {
            // A brass switch with its lamp: lit while the condition is on.
            GameObject& sw = ui_parts::AddPressable(e, row, "Switch", control, Art("btn_side"), layout::kStopSwitchSize,
                                                    [&slot] { slot.autoPlay.OnClickAutoStopFreeSpins(); });
            const Vec3 lampAt{-layout::kStopLampOffset, 0, 0};
            ui_parts::AddPicture(e, sw, "LampBase", lampAt, Art("toggle_box"), layout::kStopLampSize);
            ui_parts::AddPicture(e, sw, "Lamp", lampAt, Art("toggle_mark"), layout::kStopLampSize).gameObject().SetActive(false);
            AddText(e, sw, "Value", {12, 0, 0}, "OFF", 20, kInk, {100, 30}).outline = false;
            continue;
        }
        // A value plate between a minus and a plus: each tap steps to the
        // next preset, off between the highest and the lowest.
        ui_parts::AddPicture(e, row, "Plate", control, Art("meter"), layout::kStopValuePlateSize);
        AddText(e, row, "Value", control, "OFF", 20, kCream, {116, 30});
        auto step = [&slot, i](int direction) {
            if (i == 1) slot.autoPlay.OnClickAutoStopWin(direction);
            else slot.autoPlay.OnClickAutoStopBalance(direction);
        };
        ui_parts::AddPressable(e, row, "Minus", {control.x - layout::kStepperOffset, control.y, 0}, Art("btn_minus"),
                               layout::kStepperSize, [step] { step(-1); });
        ui_parts::AddPressable(e, row, "Plus", {control.x + layout::kStepperOffset, control.y, 0}, Art("btn_plus"),
                               layout::kStepperSize, [step] { step(1); });
    }
}

// The banner that says why autoplay stopped: over the reels, above the
// selection screen and under the popups; a tap puts it away (it also goes
// by itself after a few seconds).
void BuildAutoStopBanner(Scene& scene, SlotMachine& slot) {
    Engine& e = scene.engine();
    GameObject& canvas = scene.CreateObject("Canvas_AutoStop");
    canvas.AddComponent<Canvas>().sortingOrder = 35;
    GameObject& banner = ui_parts::AddPressable(e, canvas, "AutoStopBanner", layout::kAutoStopBanner, Art("autostop_banner"),
                                                layout::kAutoStopBannerSize, [&slot] { slot.autoPlay.HideAutoStopBanner(); });
    AddText(e, banner, "Text", {0, 0, 0}, "", 24, kCream, {560, 40});
    banner.SetActive(false);
}

GameObject& BuildCellTemplate(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& cell = scene.CreateTemplate("CellItemTemplate");
    GameObject& shape = e.CreateObject("Shape", &cell);
    auto& shapeSprite = shape.AddComponent<SpriteRenderer>(Art("sym_bull"));
    shapeSprite.size = {0.9f, 1.0f};
    shapeSprite.sortingOrder = 5;
    GameObject& anime = e.CreateObject("Anime", &cell);
    auto& animeSprite = anime.AddComponent<SpriteRenderer>();
    animeSprite.size = {0.9f, 1.0f};
    animeSprite.sortingOrder = 6;
    anime.AddComponent<Animator>(PayAnimeController());
    anime.AddComponent<PayAnime>();
    GameObject& frame = e.CreateObject("waku1_a_4f_0", &anime);
    auto& frameSprite = frame.AddComponent<SpriteRenderer>(Art("win_frame"));
    frameSprite.size = {0.95f, 1.02f};
    frameSprite.sortingOrder = 7;
    Tile& tile = cell.AddComponent<Tile>();
    for (std::size_t i = 0; i < 11; ++i) {
        tile.sprites[i] = Art(std::string("sym_") + kSymbolArt[i]);
        tile.blurSprites[i] = Art(std::string("sym_") + kSymbolArt[i] + "_blur");
    }
    return cell;
}

void BuildSounds(Scene& scene) {
    Engine& e = scene.engine();
    AudioSystem* audio = e.Find<AudioSystem>();
    GameObject& root = scene.CreateObject("InGameSounds");
    for (const MachineSounds::SoundSource& row : MachineSounds::SoundSources()) {
        const std::string path(row.path);
        GameObject* parent = &root;
        std::string rest = path.substr(std::string("InGameSounds/").size());
        for (std::size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1)) {
            const std::string part = rest.substr(0, slash);
            GameObject* child = parent->FindChild(part);
            parent = child ? child : &e.CreateObject(part, parent);
        }
        GameObject& o = e.CreateObject(rest, parent);
        const bool music = rest.find("BGM") != std::string::npos;
        const bool looping = music || rest.find("Loop") != std::string::npos;
        // The sound table binds the row's sound name to its file.
        const std::string clipName(row.clip);
        auto& source = o.AddComponent<AudioSource>();
        source.loop = looping;
        source.outputGroup = music ? "BGM" : "SE";
        if (audio) source.clip = audio->sounds().Get(clipName);
        auto& game = o.AddComponent<GameAudioSource>();
        game.clipName = clipName;
        game.loop = looping;
        game.clipLength = source.clip ? source.clip->length() : (looping ? 8.0 : 0.5);
    }
}

// ---- camera, the bar behind the machine, the rules object -------------------------

// The camera and the background canvas with the bar's backdrop, dimmed.
GameObject& BuildBackdrop(Scene& scene) {
    Engine& e = scene.engine();
    scene.CreateObject("Main Camera").AddComponent<Camera>().backgroundColor = {0.08f, 0.05f, 0.04f, 1.0f};
    GameObject& background = scene.CreateObject("Canvas_Background");
    background.AddComponent<Canvas>().sortingOrder = -10;
    ui_parts::AddPicture(e, background, "nomalBg", {0, 0, 0}, "bar_backdrop", layout::kScreen);
    ui_parts::AddPicture(e, background, "Dim", {0, 0, 0}, "", layout::kScreen).color = {0.05f, 0.02f, 0.03f, 0.45f};
    return background;
}

// The rules, seeded by the program when it says so, writing their spin
// history and medal journal to the save session when there is one.
LotteryObject& BuildRulesObject(Scene& scene, const LaunchSettings* launch, const GameLaunchOptions* options) {
    Engine& e = scene.engine();
    GameObject& lotteryObject = scene.CreateObject("LotteryObject");
    LotteryObject& rules = launch && launch->seed ? lotteryObject.AddComponent<LotteryObject>(*launch->seed)
                                                  : lotteryObject.AddComponent<LotteryObject>();
    if (auto* session = e.Find<SaveSession>()) {
        rules.lottery->spinHistory = true;
        rules.lottery->spinHistoryLog = &session->History();
        rules.lottery->medalJournal = &session->Journal();
        // The draws go on where the newest spin record left them.
        ContinueDrawChain(*rules.lottery, session->History().Store());
    }
    if (options && options->dartsWeight) rules.lottery->dartsModeWeight = *options->dartsWeight;
    return rules;
}

// The volume changer over the mixer, then a source for every named sound.
void BuildAudio(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& volume = scene.CreateObject("SoundVolumeChangeScripts");
    auto& volumeChange = volume.AddComponent<SoundVolumeChange>();
    if (auto* audio = e.Find<AudioSystem>()) volumeChange.mixer = &audio->mixer();
    BuildSounds(scene);
}

// ---- the machine: cabinet, reel window, arena -------------------------------------

struct Machine {
    GameObject& arena;  // "SlotMachine", the reel arena in reference units
    SlotMachine& slot;
};

Machine BuildMachine(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& cabinet = scene.CreateObject("nomalReelBg");
    cabinet.transform().localPosition = kWindowCentre;
    auto& cabinetArt = cabinet.AddComponent<SpriteRenderer>(Art("cabinet"));
    cabinetArt.size = layout::kCabinetSize;
    cabinetArt.sortingOrder = 1;
    GameObject& strips = e.CreateObject("ReelStrips", &cabinet);
    auto& stripArt = strips.AddComponent<SpriteRenderer>(Art("reel_window"));
    stripArt.size = layout::kReelStripSize;
    stripArt.sortingOrder = 2;
    GameObject& shade = e.CreateObject("ReelShade", &cabinet);
    auto& shadeArt = shade.AddComponent<SpriteRenderer>(Art("reel_shade"));
    shadeArt.size = layout::kReelStripSize;
    shadeArt.sortingOrder = 9;

    GameObject& window = scene.CreateObject("ReelWindow");
    window.transform().localPosition = kWindowCentre;
    window.AddComponent<RectMask>().size = layout::kReelMaskSize;
    GameObject& cellTemplate = BuildCellTemplate(scene);

    GameObject& machine = e.CreateObject("SlotMachine", &window);
    machine.transform().localPosition = layout::kArenaOrigin;
    machine.transform().localScale = {kArenaScale, kArenaScale, 1};
    auto& activater = machine.AddComponent<ButtonActivater>();
    SlotMachine& slot = machine.AddComponent<SlotMachine>();
    slot.cellItemTemplate = &cellTemplate;
    // Stop button, stop pressed, spin, spin while the reels start.
    slot.panel.pushSpinSprite = {Art("btn_stop"), Art("btn_spin_skip"), Art("btn_spin"), Art("btn_spin_off")};
    slot.autoPlay.autoSpinSprite = {Art("btn_auto"), Art("btn_auto_on")};
    slot.isBlar = true;  // moving symbols show their motion-blurred art
    slot.freeSpin.nomalReelBg = &cabinet;
    activater.slot_machine = &slot;
    return {machine, slot};
}

// ---- the interface canvas: title sign and reel taps -------------------------------

// The game canvas with the title sign: neon plaque art with the name in
// labels over it.
GameObject& BuildInterfaceCanvas(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& ui = scene.CreateObject("Canvas_Game_UI");
    ui.AddComponent<Canvas>().sortingOrder = 20;
    GameObject& title = ui_parts::AddPicture(e, ui, "Title", layout::kTitle, Art("title_sign"), layout::kTitleSize).gameObject();
    Text& titleWords = AddText(e, title, "Words", {-150, 1, 0}, "DARTS BAR", 40, kNeonPink, {260, 56});
    titleWords.outlineColor = {1.0f, 0.85f, 0.95f, 1.0f};
    titleWords.outlineWidth = 1.5f;
    Text& titleKana = AddText(e, title, "Kana", {150, 1, 0}, "ダーツバー", 30, {0.35f, 0.85f, 1.0f, 1.0f}, {220, 50});
    titleKana.outlineColor = {0.9f, 1.0f, 1.0f, 1.0f};
    titleKana.outlineWidth = 1.2f;
    return ui;
}

// Tap on the reels: skip, or spin when idle (the second area serves the
// auto spin placement).
void BuildReelTaps(Engine& e, GameObject& ui, SlotMachine& slot) {
    const Vec3 reelTapAt{kWindowCentre.x, kWindowCentre.y, 0};
    for (const char* name : {"SpinSkipButton", "AutoPlaceSkipButton"}) {
        GameObject& tap = ui_parts::AddPressable(e, ui, name, reelTapAt, "", layout::kReelTapSize,
                                                 [&slot] { slot.OnClickSkipButton(); });
        tap.GetComponent<Image>()->color = {0, 0, 0, 0};
        (std::string_view(name) == "SpinSkipButton" ? slot.panel.spinSkipButton : slot.autoPlay.autoPlaceSkipButton) = &tap;
    }
}

// ---- the panel: meters, lines, bet per line, currency switch ----------------------

// What the currency switch shows, hides and moves.
struct MeterLabels {
    GameObject& freeSpinCounter;           // "Bot/FreeSpins", filled by the free spin content
    std::array<GameObject*, 2> modeBase;   // UIBase_KEM, UIBase_CREDIT
    Text& win;
    Text& money;
    Text& totalBet;
};

// Bottom meters: WIN, MEDALS, TOTAL BET. Their frames are fixed; the
// captions and unit marks belong to a currency mode (UIBase_KEM and
// UIBase_CREDIT, shown by the display switch) and the amounts move to the
// mode's positions.
MeterLabels BuildMeters(Engine& e, GameObject& ui) {
    GameObject& bot = e.CreateObject("Bot", &ui);
    GameObject& freeSpinCounter = e.CreateObject("FreeSpins", &bot);
    freeSpinCounter.SetActive(false);
    struct Meter {
        const char* name;
        Vec3 at;
        const char* caption[2];  // KEM, CREDIT
    };
    const Meter meters[3] = {{"WinMeter", layout::kWinMeter, {"WIN", "WIN"}},
                             {"MedalsMeter", layout::kMedalsMeter, {"MEDALS", "CREDITS"}},
                             {"TotalBetMeter", layout::kTotalBetMeter, {"TOTAL BET", "TOTAL BET"}}};
    for (const Meter& m : meters) ui_parts::AddPicture(e, ui, m.name, m.at, Art("meter"), layout::kMeterSize);
    std::array<GameObject*, 2> modeBase = {&e.CreateObject("UIBase_KEM", &ui), &e.CreateObject("UIBase_CREDIT", &ui)};
    for (int mode = 0; mode < 2; ++mode) {
        GameObject& base = *modeBase[static_cast<std::size_t>(mode)];
        for (const Meter& m : meters) {
            AddText(e, base, (std::string(m.name) + "Caption").c_str(), {m.at.x, m.at.y + layout::kCaptionRise, 0},
                    m.caption[mode], 18, kGold, {250, 20});
            // The unit mark on the side the amount leaves free: right of a
            // medal amount, left of a credit amount.
            const float side = mode == 0 ? layout::kUnitMarkOffset : -layout::kUnitMarkOffset;
            AddText(e, base, (std::string(m.name) + "Unit").c_str(), {m.at.x + side, m.at.y - 2, 0},
                    mode == 0 ? "KEM" : "CR", 14, kGold, {44, 22});
        }
    }
    GameObject& betPanel = e.CreateObject("TotalBetPanel", &ui);
    betPanel.transform().localPosition = layout::kTotalBetPanel;
    Text& winLabel = AddText(e, ui, "WinLabel", KemCreditSwitch::WinLabelPos[0], "0.00", 30, kCream, layout::kAmountBox);
    Text& moneyLabel = AddText(e, ui, "MoneyLabel", KemCreditSwitch::MedalsLabelPos[0], "0.00", 30, kCream, layout::kAmountBox);
    Text& totalBet = AddText(e, betPanel, "BetLabel", KemCreditSwitch::TotalBetLabelPos[0], "0.25", 30, kCream, layout::kAmountBox);
    return {freeSpinCounter, modeBase, winLabel, moneyLabel, totalBet};
}

// Lines: a small plate and caption per currency mode (the mode's frame
// colours), in one place for both modes: the number of lines is no amount,
// so switching KEM and CREDIT leaves the box where the player saw it. The
// mode objects lie over the meters and under the amounts and the lines
// label, which are created after them.
Text& BuildLines(Engine& e, GameObject& ui, const std::array<GameObject*, 2>& modeBase) {
    GameObject& linesPanel = e.CreateObject("LinesPanel", &ui);
    linesPanel.transform().localPosition = layout::kLinesPanel;
    for (std::size_t mode = 0; mode < 2; ++mode) {
        const Vec3 at = layout::Plus(layout::kLinesPanel, KemCreditSwitch::LineLabelPos[0]);
        GameObject& plate = ui_parts::AddPicture(e, *modeBase[mode], "LinesPlate", at, Art("meter"), layout::kLinesPlateSize)
                                .gameObject();
        AddText(e, plate, "Caption", {0, layout::kRowCaptionRise, 0}, "LINES", 16, kGold, {120, 22});
    }
    return AddText(e, linesPanel, "LineLabel", KemCreditSwitch::LineLabelPos[0], "25", 26, kCream, {120, 36});
}

// Bet per line with its step buttons; under each button its unavailable
// look, seen whenever the button is not (lowest or highest step, or betting
// closed while the machine is busy).
void BuildLineBet(Engine& e, GameObject& ui, SlotMachine& slot) {
    GameObject& linePanel = e.CreateObject("LineBetPanel", &ui);
    linePanel.transform().localPosition = layout::kLineBetPanel;
    AddText(e, linePanel, "Caption", {0, layout::kRowCaptionRise, 0}, "BET / LINE", 16, kGold, {160, 22});
    slot.panel.lineBetLabel = &AddText(e, linePanel, "LineBetLabel", {0, 0, 0}, "0.01", 26, kCream, {140, 36});
    const Vec3 minusAt{-layout::kBetStepOffset, 0, 0}, plusAt{layout::kBetStepOffset, 0, 0};
    ui_parts::AddPicture(e, linePanel, "btnMinusOff", minusAt, Art("btn_minus_off"), layout::kBetStepSize);
    ui_parts::AddPicture(e, linePanel, "btnPlusOff", plusAt, Art("btn_plus_off"), layout::kBetStepSize);
    slot.panel.btnMinus = &ui_parts::AddPressable(e, linePanel, "btnMinus", minusAt, Art("btn_minus"), layout::kBetStepSize,
                                                  [&slot] { slot.MinusBet(); });
    slot.panel.btnPlus = &ui_parts::AddPressable(e, linePanel, "btnPlus", plusAt, Art("btn_plus"), layout::kBetStepSize,
                                                 [&slot] { slot.PlusBet(); });
}

// The rate note, then the medals / credits switch; its face names the mode
// shown.
void BuildCurrencySwitch(Engine& e, GameObject& ui, SlotMachine& slot, const MeterLabels& meters, Text& lineLabel) {
    Text& rateNote = AddText(e, ui, "ValueLabel", layout::kRateNote, "1 KEM =\n100 CREDIT", 13, kGold, {100, 36});
    rateNote.outlineWidth = 1.5f;
    GameObject& valueLabel = rateNote.gameObject();

    GameObject& switchObject = ui_parts::AddPressable(e, ui, "Kem_Credit_SwitchButton", layout::kSwitch, Art("btn_side"),
                                                      layout::kSwitchSize, nullptr);
    auto& kem = switchObject.AddComponent<KemCreditSwitch>();
    auto& switchButton = switchObject.AddComponent<DisplaySwitchButton>();
    switchButton.slotMachine = &slot;
    switchButton.kemCreditSwitch = &kem;
    switchObject.GetComponent<Button>()->onClick.AddListener([&switchButton] { switchButton.PushSwitch(); });
    GameObject& kemUnit = AddText(e, switchObject, "Unit_KEM", {0, 0, 0}, "KEM", 20, kInk, {110, 30}).gameObject();
    GameObject& creditUnit = AddText(e, switchObject, "Unit_CREDIT", {0, 0, 0}, "CREDIT", 20, kInk, {110, 30}).gameObject();
    kemUnit.GetComponent<Text>()->outline = creditUnit.GetComponent<Text>()->outline = false;
    kem.Unit = {&kemUnit, &creditUnit};
    kem.UIBase = meters.modeBase;
    // The lines box stays put in both modes (see BuildLines): the switch
    // moves only the amounts.
    (void)lineLabel;
    kem.LineLabel = nullptr;
    kem.WinLabel = &meters.win.gameObject();
    kem.TotalBetLabel = &meters.totalBet.gameObject();
    kem.HaveMoneyLabel = &meters.money.gameObject();
    kem.ValueLabel = &valueLabel;
    // The scene opens in medals: the credit parts are hidden from the first
    // frame, before the switch's own start shows its mode.
    creditUnit.SetActive(false);
    meters.modeBase[1]->SetActive(false);
    valueLabel.SetActive(false);
}

// ---- the right column: spin, stop, auto, the count selector, speed ----------------

// Spin, stop (in the same place) and auto spin with its remaining count.
void BuildSpinButtons(Engine& e, GameObject& ui, SlotMachine& slot) {
    GameObject& spinButton =
        ui_parts::AddPressable(e, ui, "SpinButton", layout::kSpin, Art("btn_spin"), layout::kSpinSize, [&slot] { slot.DoSpin(); });
    AddText(e, spinButton, "Text", {0, 0, 0}, "SPIN", 34, kCream, {170, 50});
    slot.panel.spinButton = &spinButton;
    slot.panel.btnStop = &ui_parts::AddPressable(e, ui, "btnStop", layout::kSpin, Art("btn_stop"), layout::kSpinSize,
                                                 [&slot] { slot.DoSpinProcess(); });
    slot.autoPlay.AutoSpinButton = &ui_parts::AddPressable(e, ui, "AutoSpinButton", layout::kAuto, Art("btn_auto"),
                                                           layout::kAutoSize, [&slot] { slot.autoPlay.OnClickAutoButton(); });
    GameObject& dummyAuto =
        ui_parts::AddPressable(e, ui, "DummyAutoSpinButton", layout::kAuto, Art("btn_side_off"), layout::kAutoSize, nullptr);
    dummyAuto.GetComponent<Button>()->SetInteractable(false);
    slot.autoPlay.DummyAutoSpinButton = &dummyAuto;
    AddText(e, ui, "AutoCaption", layout::kAuto, "AUTO", 24, kCream, {104, 30});
    GameObject& autoCount = AddText(e, ui, "AutoSpinsLabel", {layout::kAuto.x, layout::kAuto.y - layout::kAutoCountDrop, 0},
                                    "0", 20, kGold, {104, 26})
                                .gameObject();
    autoCount.SetActive(false);
    slot.autoPlay.autoSpinsLabel = &autoCount;
}

// The count selector, opening to the left of the auto button, with the
// STOP WHEN panel beside the counts.
void BuildCountSelector(Engine& e, GameObject& ui, SlotMachine& slot) {
    GameObject& selector = e.CreateObject("AutoSpinNumSelect", &ui);
    selector.transform().localPosition = layout::kCountSelector;
    GameObject& counts = e.CreateObject("Counts", &selector);
    const int countValues[5] = {10, 25, 50, 100, 200};
    for (int i = 0; i < 5; ++i) {
        GameObject& b = ui_parts::AddPressable(e, counts, ("AutoCount" + std::to_string(countValues[i])).c_str(),
                                               {0, layout::kCountTop - layout::kCountStep * static_cast<float>(i), 0},
                                               Art("btn_count"), layout::kCountSize, [&slot, i] { slot.autoPlay.OnClickAutoOkButton(i); });
        AddText(e, b, "Text", {0, 0, 0}, std::to_string(countValues[i]), 22, kCream, {layout::kCountSize.x, 40});
    }
    BuildAutoStopPanel(e, counts, slot);
    slot.autoPlay.AutoSpinNumSelect = &selector;
    slot.autoPlay.AutoSpinAnimator = &selector.AddComponent<Animator>(CountSelectorController());
}

// Speed toggles x1 / x2 above the auto button.
void BuildSpeedToggles(Engine& e, GameObject& ui, SlotMachine& slot) {
    for (int i = 0; i < 2; ++i) {
        GameObject& t = e.CreateObject(i == 0 ? "SpeedX1Toggle" : "SpeedX2Toggle", &ui);
        t.transform().localPosition = {layout::kSpeedToggle.x + layout::kSpeedToggleStep * static_cast<float>(i),
                                       layout::kSpeedToggle.y, 0};
        t.AddComponent<Image>(Art("toggle_box"), layout::kSpeedBoxSize);
        GameObject& mark = e.CreateObject("Checkmark", &t);
        auto& markImage = mark.AddComponent<Image>(Art("toggle_mark"), layout::kSpeedMarkSize);
        auto& toggle = t.AddComponent<Toggle>();
        toggle.graphic = ComponentHandle<RectGraphic>(&markImage);
        toggle.onValueChanged.AddListener([&slot, i](bool) { slot.autoPlay.SwitchAutoSpeedToggle(i); });
        slot.autoPlay.autoPlayMagnificate[static_cast<std::size_t>(i)] = &toggle;
        AddText(e, t, "Label", {0, 30, 0}, i == 0 ? "x1" : "x2", 20, kCream, {60, 26});
    }
}

// ---- the side column: HOME, HELP, GET MEDALS; HISTORY and SESSION -----------------

GameObject& AddSideButton(Engine& e, GameObject& ui, const char* name, float y, const char* caption,
                          std::function<void()> onClick) {
    GameObject& b = ui_parts::AddPressable(e, ui, name, {layout::kSideX, y, 0}, Art("btn_side"), layout::kSideSize,
                                           std::move(onClick));
    AddText(e, b, "Text", {0, 0, 0}, caption, 20, kInk, {120, 40}).outline = false;
    return b;
}

// Side buttons on the left: HOME, PAYS (added with the pay table later),
// HELP (its hide twin in the same place) and GET MEDALS. The controller
// enables PAYS, HELP and GET MEDALS together while the machine is idle.
// Hands back the hide twin, which moves into the help overlay once that
// exists, so it lies over the overlay's tap areas.
GameObject& BuildSideButtons(Engine& e, GameObject& ui, SlotMachine& slot) {
    AddSideButton(e, ui, "HomeButton", layout::kHomeY, "HOME", [&slot] { slot.popups.ShowBackHomePopUp(true); });
    slot.panel.helpShowButton =
        &AddSideButton(e, ui, "HelpShowButton", layout::kHelpY, "HELP", [&slot] { slot.OnClickShowHelpButton(); });
    GameObject& helpHide =
        AddSideButton(e, ui, "HelpHideButton", layout::kHelpY, "CLOSE HELP", [&slot] { slot.OnClickHideHelpButton(); });
    slot.panel.helpHideButton = &helpHide;
    helpHide.SetActive(false);
    // GET MEDALS on its own ruby pill with a medal: its caption is white
    // (the controller greys it while the button is disabled and gives it
    // back its white), small enough to keep clear of the rim.
    GameObject& getMedals = AddSideButton(e, ui, "AdvertisementButton", layout::kGetMedalsY, "GET MEDALS",
                                          [&slot] { slot.OnClickAdvertisementButton(); });
    getMedals.GetComponent<Image>()->SetSpriteName(Art("btn_getmedals"));
    getMedals.GetComponent<Image>()->size = {layout::kSideSize.x + 10, layout::kSideSize.y};
    Text& getMedalsText = *getMedals.FindChild("Text")->GetComponent<Text>();
    getMedalsText.transform().localPosition = {10, 0, 0};  // right of the medal
    getMedalsText.size = {100, 36};
    getMedalsText.fontSize = 16;
    getMedalsText.color = {1, 1, 1, 1};
    getMedalsText.outline = true;
    getMedalsText.outlineColor = {0.35f, 0.02f, 0.1f, 1.0f};
    getMedalsText.outlineWidth = 1.5f;
    slot.panel.AdvertisementButton = &getMedals;
    slot.panel.advertisementButtonText = &getMedalsText;
    return helpHide;
}

// The game recall and the play session card. Their screens come first on
// the system canvas, so every popup and the save notices lie over them.
// HISTORY joins the side column (the controller enables it with the other
// side buttons, so the recall opens only while the machine is idle);
// SESSION sits between the MEDALS and TOTAL BET meters and opens the
// session card at any time.
void BuildRecallButtons(Engine& e, GameObject& ui, GameObject& popups) {
    const GameRecallContent recall = BuildGameRecall(e, popups);
    ComponentHandle<GameRecallScreen> history(recall.recall);
    ComponentHandle<PlaySessionCard> card(recall.session);
    AddSideButton(e, ui, "HistoryButton", layout::kHistoryY, "HISTORY", [history] {
        if (history) history->Open();
    });
    GameObject& session = ui_parts::AddPressable(e, ui, "SessionButton", layout::kSession, "recall/btn_session",
                                                 layout::kSessionSize, [card] {
                                                     if (card) card->Open();
                                                 });
    AddText(e, session, "Caption", {0, layout::kCaptionRise, 0}, "SESSION", 15, kGold, {110, 20});
}

// ---- popups --------------------------------------------------------------------------

// A popup's button on the side button art, its caption in ink.
GameObject& AddPopupButton(Engine& e, GameObject& parent, const char* name, Vec3 at, Vec2 size, const char* caption,
                           std::function<void()> onClick) {
    GameObject& b = ui_parts::AddPressable(e, parent, name, at, Art("btn_side"), size, std::move(onClick));
    AddText(e, b, "Text", {0, 0, 0}, caption, 24, kInk, {size.x - 10, 40}).outline = false;
    return b;
}

// A message popup: a panel over the dimmed screen, its text, OK, and
// CANCEL when there is something to cancel.
struct MessagePopup {
    GameObject& popup;
    Text& text;
};
MessagePopup AddMessagePopup(Engine& e, GameObject& popups, const char* name, std::function<void()> ok,
                             std::function<void()> cancel) {
    GameObject& p = e.CreateObject(name, &popups);
    SoundOnShow::AddTo(p);
    ui_parts::AddShield(e, p, 0.55f);
    e.CreateObject("Panel", &p).AddComponent<Image>(Art("panel"), Vec2{520, 280});
    Text& text = AddText(e, p, "Text", {0, 40, 0}, "", 28, kCream, {470, 120});
    AddPopupButton(e, p, "OkButton", {cancel ? -layout::kPopupButtonSpread : 0.0f, layout::kPopupButtonY, 0},
                   layout::kPopupButtonSize, "OK", std::move(ok));
    if (cancel) {
        AddPopupButton(e, p, "CancelButton", {layout::kPopupButtonSpread, layout::kPopupButtonY, 0},
                       layout::kPopupButtonSize, "CANCEL", std::move(cancel));
    }
    p.SetActive(false);
    return {p, text};
}

// Not enough medals, and the question before going back to the title. OK
// there returns to the title behind the loading panel; when the move is
// refused (no title in this build) the popup closes and play goes on.
void BuildMessagePopups(Engine& e, GameObject& popups, SlotMachine& slot) {
    MachinePopups& hand = slot.popups;
    const MessagePopup notEnough =
        AddMessagePopup(e, popups, "NotEnoughMedal", [&slot] { slot.popups.ShowNotEnoughMedal(false); }, nullptr);
    hand.notEnoughMedal = &notEnough.popup;
    hand.notEnoughMedaTextl = &notEnough.text;
    auto& toTitle = popups.AddComponent<SceneLoad_title>();
    const MessagePopup backHome = AddMessagePopup(
        e, popups, "BackHome",
        [&slot, &toTitle] {
            if (!toTitle.SceneLoad()) slot.popups.ShowBackHomePopUp(false);
        },
        [&slot] { slot.popups.ShowBackHomePopUp(false); });
    hand.backHome = &backHome.popup;
    hand.backHomeText = &backHome.text;
}

// What the game says about its save: a damaged save recovered at start
// (OK), or a write the store refused (RETRY and QUIT). Above the other
// popups, with room for a few lines of explanation.
void BuildSaveNotice(Engine& e, GameObject& popups, SlotMachine& slot) {
    SaveNoticePopup& hand = slot.saveNotices;
    GameObject& p = e.CreateObject("SaveNotice", &popups);
    hand.saveNotice = &p;
    ui_parts::AddShield(e, p, 0.7f);
    e.CreateObject("Panel", &p).AddComponent<Image>(Art("panel"), Vec2{680, 340});
    AddText(e, p, "Title", {0, 118, 0}, "SAVE", 30, kGold, {600, 40});
    hand.saveNoticeText = &AddText(e, p, "Text", {0, 30, 0}, "", 22, kCream, {600, 140});
    GameObject& ok = AddPopupButton(e, p, "OkButton", {-layout::kPopupButtonSpread, layout::kSaveNoticeButtonY, 0},
                                    layout::kSaveNoticeButtonSize, "OK", [&slot] { slot.saveNotices.OnClickSaveNoticeOk(); });
    hand.saveNoticeOkText = ok.FindChild("Text")->GetComponent<Text>();
    hand.saveNoticeQuitButton =
        &AddPopupButton(e, p, "QuitButton", {layout::kPopupButtonSpread, layout::kSaveNoticeButtonY, 0},
                        layout::kSaveNoticeButtonSize, "QUIT", [&slot] { slot.saveNotices.OnClickSaveNoticeQuit(); });
    p.SetActive(false);
}

// The rating prompt: five star slots to tap (dim stars), the lit stars
// "Star1" to "Star5" over them, the close button and the OK button, which
// shows once a star is tapped. Then the thanks popup.
void BuildRatingPrompt(Engine& e, GameObject& popups, SlotMachine& slot) {
    MachinePopups& hand = slot.popups;
    GameObject& evaluation = e.CreateObject("evaluation", &popups);
    hand.evaluation = &evaluation;
    ui_parts::AddShield(e, evaluation, 0.55f);
    e.CreateObject("Panel", &evaluation).AddComponent<Image>(Art("panel"), Vec2{600, 320});
    hand.evaluationText = &AddText(e, evaluation, "Text", {0, 90, 0}, "", 26, kCream, {540, 70});
    for (int i = 0; i < 5; ++i) {
        const Vec3 at{-180.0f + 90.0f * static_cast<float>(i), 5, 0};
        ui_parts::AddPressable(e, evaluation, ("StarSlot" + std::to_string(i + 1)).c_str(), at, Art("star_off"), {78, 78},
                               [&slot, i] { slot.popups.OnClickStar(i); });
        GameObject& star =
            ui_parts::AddPicture(e, evaluation, ("Star" + std::to_string(i + 1)).c_str(), at, Art("star_on"), {82, 82})
                .gameObject();
        star.SetActive(false);
        hand.EvaluationStar[static_cast<std::size_t>(i)] = &star;
    }
    GameObject& closeEvaluation = ui_parts::AddPressable(e, evaluation, "CloseButton", {270, 130, 0}, Art("btn_side"),
                                                         {54, 54}, [&slot] { slot.popups.OnClickCloseEvaluation(false); });
    AddText(e, closeEvaluation, "Text", {0, 0, 0}, "×", 30, kInk, {50, 44}).outline = false;
    GameObject& ok = AddPopupButton(e, popups, "evaluationOkButton", {0, -100, 0}, layout::kPopupButtonSize, "OK",
                                    [&slot] { slot.popups.OnClickCloseEvaluationOkButton(); });
    ok.SetActive(false);
    hand.evaluationOkButton = &ok;
    evaluation.SetActive(false);
    GameObject& thanks = e.CreateObject("evaluationThanks", &popups);
    hand.evaluationThanks = &thanks;
    ui_parts::AddShield(e, thanks, 0.55f);
    e.CreateObject("Panel", &thanks).AddComponent<Image>(Art("panel"), Vec2{520, 240});
    hand.evaluationThanksText = &AddText(e, thanks, "Text", {0, 30, 0}, "", 28, kCream, {470, 80});
    AddPopupButton(e, thanks, "ReturnButton", {0, -60, 0}, layout::kPopupButtonSize, "OK",
                   [&slot] { slot.popups.OnClickEvaluationThanksReturnButton(); });
    thanks.SetActive(false);
}

// ---- effects, hostess and win presentation ------------------------------------------

// The wild images, frames and darts notices live in the reel arena; the
// cut-ins and the heart over the interface; the hostess behind her bar on
// the left, in front of the backdrop. The pay table's button joins the side
// column, and the help overlay takes in the hide twin of HELP.
WinPresentation BuildEffectsAndPresentation(Scene& scene, SlotMachine& slot, GameObject& arena, GameObject& ui,
                                            GameObject& background, GameObject& helpHide) {
    Engine& e = scene.engine();
    BuildWildDisplay(e, arena);
    GameObject& fxScreen = e.CreateObject("NoticeEffects", &ui);
    const DartsNoticeObjects darts = BuildNoticeEffects(e, arena, fxScreen);
    slot.notices.DartsYokokuObj = darts.darts;
    slot.notices.DartsYokokuEffect = darts.hits;
    BuildHostess(e, background, layout::kHostess, layout::kHostessScale);
    BuildDartsModeSetting(scene);
    WinPresentation win = AddWinPresentation(scene, {layout::kSideX, layout::kPaysY, 0}, layout::kSideSize);
    // The currency hint goes with the first spin, however it was started
    // (the keyboard, auto spin), before a win panel can show it through.
    if (win.kemCreditHint) {
        platform::ComponentHandle<SlotMachine> machine(&slot);
        win.kemCreditHint->hideWhen = [machine] { return machine && ReelsTurning(machine->Phase()); };
    }
    if (GameObject* helpRoot = scene.FindRoot("HelpMode")) helpHide.SetParent(helpRoot);
    // Cut-ins and the heart play over everything on the game canvas (they
    // take no presses, so a tap on the reels still skips).
    fxScreen.SetAsLastSibling();
    // The arena is scaled up to reference units, and the line with it.
    if (win.highlightLine) win.highlightLine->width = HighlightLine::kWidth * kArenaScale;
    return win;
}

// The program's --autospin: a driver that starts that many spins.
void BuildLaunchDriver(Scene& scene, SlotMachine& slot, const GameLaunchOptions* options) {
    if (!options || !options->autoSpin) return;
    auto& driver = scene.CreateObject("LaunchOptions").AddComponent<GameLaunchDriver>();
    driver.slotMachine = &slot;
    driver.autoSpin = *options->autoSpin;
}

}  // namespace

// The scene in creation order, which is also drawing and call order.
void GameSceneBuilder::BuildWithPresentation(Scene& scene, WinPresentation* presentation) {
    Engine& e = scene.engine();
    const auto* launch = e.Find<LaunchSettings>();
    const auto* options = e.Find<GameLaunchOptions>();

    GameObject& background = BuildBackdrop(scene);
    LotteryObject& rules = BuildRulesObject(scene, launch, options);
    BuildAudio(scene);
    const Machine machine = BuildMachine(scene);
    SlotMachine& slot = machine.slot;

    // The game canvas: panel, right column, side column.
    GameObject& ui = BuildInterfaceCanvas(scene);
    BuildReelTaps(e, ui, slot);
    const MeterLabels meters = BuildMeters(e, ui);
    Text& lineLabel = BuildLines(e, ui, meters.modeBase);
    slot.panel.winLabel = &meters.win;
    slot.panel.moneyLabel = &meters.money;
    slot.panel.betLabel = &meters.totalBet;
    slot.panel.lineLabel = &lineLabel;
    slot.panel.freeSpinsObject = &meters.freeSpinCounter;
    BuildLineBet(e, ui, slot);
    BuildCurrencySwitch(e, ui, slot, meters, lineLabel);
    BuildSpinButtons(e, ui, slot);
    BuildCountSelector(e, ui, slot);
    BuildSpeedToggles(e, ui, slot);
    GameObject& helpHide = BuildSideButtons(e, ui, slot);

    // Free spin series: selection screen, background, counter.
    BuildFreeSpinScene(scene, slot, background, meters.freeSpinCounter, kWindowCentre);

    // The system canvas: recall and session screens, then the popups.
    GameObject& popups = scene.CreateObject("Canvas_System_UI");
    popups.AddComponent<Canvas>().sortingOrder = 40;
    BuildRecallButtons(e, ui, popups);
    BuildMessagePopups(e, popups, slot);
    BuildSaveNotice(e, popups, slot);
    BuildRatingPrompt(e, popups, slot);
    BuildAutoStopBanner(scene, slot);

    // Medal sources: the ads manager, the GET MEDALS popup, the time bonus.
    EnsureAdsManager(e);
    BuildAdPopup(scene, popups, slot);
    BuildTimeBonus(e, ui);

    const WinPresentation win = BuildEffectsAndPresentation(scene, slot, machine.arena, ui, background, helpHide);
    if (presentation) *presentation = win;
    FollowLanguageOnGameScreen(scene);

    BuildLoading(scene);                                             // the loader, over everything
    DebugPanelBuilder::Build(scene, slot, *rules.lottery, options);  // development builds only
    BuildLaunchDriver(scene, slot, options);
    BuildRealityCheck(scene, popups, slot);
    AddGameKeys(scene, slot);  // the keyboard's popups and shortcuts, once all is built
}
