// Index: layout; art helper; animator controllers; the bar and the board;
// the hostess; the score board and controls; the glass game; the way out
// (outcome and keys after the throws); sounds and components; Build, which
// calls the sections in creation order.
#include "scenes/DartsSceneBuilder.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "effects/DartsBoardLayout.h"
#include "effects/DartsModeAnimeController.h"
#include "effects/DartsModeClearGame.h"
#include "effects/DartsThrowFlight.h"
#include "effects/SceneLoaderLink.h"
#include "frontend/SceneLoader.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/DartsSceneContent.h"
#include "scenes/LoadingContent.h"

using namespace platform;

// Has to stay outside the unnamed namespace below, where the same line would declare a different
// function that has no definition.
void BuildHostessFigure(Engine& e, GameObject& parent, int order, bool facingFront);

namespace {

// Positions in reference units from the screen's centre.
namespace layout {
constexpr Vec2 kScreen{kReferenceWidth, kReferenceHeight};
constexpr Vec2 kHalf{kReferenceWidth / 4, 0};   // centres of the two wall halves: -x, +x
constexpr Vec2 kWall{kScreen.x / 2, kScreen.y};  // each wall half
constexpr Vec3 kBoard{-250, 22, 0};              // the board, within the left wall's parent
constexpr float kBoardSize = 370;                // drawn size of the 460 mm board picture
constexpr float kMmScale = kBoardSize / 460.0f;  // reference units per board millimetre
constexpr float kNumberRadius = 197.0f;          // mm: the number ring
constexpr Vec3 kHostess{250, -175, 0};
constexpr float kHostessScale = 0.85f;
constexpr Vec3 kLaunch{95, -95, 0};  // her hand as she lets go
constexpr Vec3 kTitle{-60, 276, 0};
constexpr Vec2 kTitleSize{440, 84};
constexpr Vec3 kScoreBoard{400, 196, 0};
constexpr float kScoreX = -60, kRoundX = 75;  // the board's two columns
constexpr float kScoreCaptionY = 48, kScoreFigureY = -22;
constexpr Vec3 kThrowButton{385, -250, 0};
constexpr Vec3 kCentreButton{-230, -250, 0};
constexpr Vec3 kResultPanel{-200, 60, 0};  // over the way back, left of the hostess
constexpr Vec2 kResultPanelSize{640, 380};
constexpr Vec2 kButton{280, 100};
// The glass game: two rows of five to the left of the hostess.
constexpr float kGlassX0 = -470, kGlassDx = 140;
constexpr float kGlassRowY[2] = {70, -130};
constexpr Vec2 kGlassHit{124, 176};
constexpr Vec2 kCard{100, 128};
constexpr Vec3 kCardAt{0, -12, 0};  // the card and its cover, under the glass
constexpr Vec2 kCup{120, 140};
// Raises the cup's lower edge from -70 to 95, clear of the card, whose top is at 52.
constexpr float kCupLift = 165;
// Centred over the middle of the five columns: -470 + 2 x 140 = -190.
constexpr Vec3 kPickTitle{-190, 220, 0};
constexpr Vec3 kSuccess{-190, -20, 0};
}  // namespace layout

// Two rows of five: Build picks the row as n / 5 from an array of two, so more than ten glasses
// would read past its end.
constexpr int kGlasses = 10;
constexpr Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kChalk{0.96f, 0.95f, 0.9f, 1.0f};

std::string Art(const char* name) { return std::string("darts/") + name; }

GameObject& AddImage(Engine& e, GameObject& parent, const char* name, Vec3 at, const std::string& art, Vec2 size) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    o.AddComponent<Image>(art, size).raycastTarget = false;
    return o;
}

// A glass's animator: closed; lifted off a winning card (which pulses), or
// off a miss (which greys).
RuntimeAnimatorController GlassController() {
    // Each call makes a new controller, so every glass gets one of its own.
    auto c = std::make_shared<AnimatorController>("D_mode_glass");
    c->AddTrigger("successTrigger").AddTrigger("missTrigger");
    auto closed = c->AddState("Closed", 1.0f);
    // Tells an untouched glass from an opened one; the four states after a pick are all tagged
    // Open, whichever way it went.
    closed.Tag("Closed");
    // Tracks name the glass's children, so Cup, Cover and Card have to match the names that Build
    // gives them.
    closed.Track("Cup", AnimatedProperty::LocalPositionY).AddKey(0, 0);
    closed.Track("Cover", AnimatedProperty::Active).AddKey(0, 1);
    // Both results open with the same motion and differ only in the state that follows. The cup is
    // up after 0.35 seconds and holds there until the state ends at 0.6.
    for (const char* name : {"Win", "Miss"}) {
        auto s = c->AddState(name, 0.6f);
        s.Tag("Open");
        s.Track("Cup", AnimatedProperty::LocalPositionY).AddKey(0, 0).AddKey(0.35f, layout::kCupLift).AddKey(0.6f, layout::kCupLift);
        s.Track("Cup", AnimatedProperty::ColorA).AddKey(0, 1).AddKey(0.6f, 0.55f);
        // The cover goes at 0.2 seconds, while the cup is still rising, and uncovers the card.
        s.Track("Cover", AnimatedProperty::Active).AddKey(0, 1).AddKey(0.2f, 0);
    }
    auto pulse = c->AddState("WinPulse", 0.8f);
    pulse.Loop();
    pulse.Tag("Open");
    // Repeats the cup and cover values with which Win ends, so the change of state shows no jump.
    pulse.Track("Cup", AnimatedProperty::LocalPositionY).AddKey(0, layout::kCupLift);
    pulse.Track("Cup", AnimatedProperty::ColorA).AddKey(0, 0.55f);
    pulse.Track("Cover", AnimatedProperty::Active).AddKey(0, 0);
    // Starts and ends at scale 1, so the loop has no visible seam.
    pulse.Track("Card", AnimatedProperty::LocalScaleX).AddKey(0, 1).AddKey(0.4f, 1.12f).AddKey(0.8f, 1);
    pulse.Track("Card", AnimatedProperty::LocalScaleY).AddKey(0, 1).AddKey(0.4f, 1.12f).AddKey(0.8f, 1);
    auto grey = c->AddState("MissHold", 1.0f);
    grey.Tag("Open");
    // The end values of Miss again, for the same smooth handover; only the card's colour changes.
    grey.Track("Cup", AnimatedProperty::LocalPositionY).AddKey(0, layout::kCupLift);
    grey.Track("Cup", AnimatedProperty::ColorA).AddKey(0, 0.55f);
    grey.Track("Cover", AnimatedProperty::Active).AddKey(0, 0);
    grey.Track("Card", AnimatedProperty::ColorR).AddKey(0, 0.6f);
    grey.Track("Card", AnimatedProperty::ColorG).AddKey(0, 0.6f);
    grey.Track("Card", AnimatedProperty::ColorB).AddKey(0, 0.6f);
    c->AddAnyStateTransition("Win").When("successTrigger");
    c->AddAnyStateTransition("Miss").When("missTrigger");
    // Follows once the opening has played to its end, 0.6 seconds after the trigger's state began.
    c->AddTransition("Win", "WinPulse").ExitTime(1.0f);
    c->AddTransition("Miss", "MissHold").ExitTime(1.0f);
    c->SetDefaultState("Closed");
    return c;
}

// The glass game's room: lit, or darkened after a miss ("black_out").
RuntimeAnimatorController ClearGameBgController() {
    auto c = std::make_shared<AnimatorController>("D_mode_clear_game_bg");
    c->AddTrigger("black_out");
    // Fades the alpha of the child named BlackOut, so Build has to create one under that name.
    c->AddState("Lit", 1.0f).Track("BlackOut", AnimatedProperty::ColorA).AddKey(0, 0);
    c->AddState("BlackOut", 0.6f).Track("BlackOut", AnimatedProperty::ColorA).AddKey(0, 0).AddKey(0.6f, 0.6f);
    // There is no transition back to Lit, so the room stays dark once the trigger has fired.
    c->AddTransition("Lit", "BlackOut").When("black_out");
    c->SetDefaultState("Lit");
    return c;
}

// ---- the bar and the board --------------------------------------------------------------

// What the dart's flight needs of the board and the wall it hangs on.
struct BoardParts {
    GameObject& board;
    GameObject& stuck;   // the template of a dart stuck in the board
    Text& callout;
    GameObject& flying;  // the template of the dart in flight
    Vec3 launch;         // her hand as she lets go, in the left wall's units
};

// The camera, then the bar's counter behind the two wall halves, and the
// board on the left wall with its number ring. The board's local units are
// board millimetres times kMmScale, which the flight and the stuck darts
// share.
BoardParts BuildBarAndBoard(Scene& scene) {
    Engine& e = scene.engine();
    scene.CreateObject("Main Camera").AddComponent<Camera>().backgroundColor = {0.06f, 0.03f, 0.03f, 1.0f};
    GameObject& background = scene.CreateObject("Canvas_Background");
    background.AddComponent<Canvas>().sortingOrder = -10;
    // Behind the walls: the bar's counter, seen once the walls go.
    AddImage(e, background, "Backdrop", {}, Art("clear_game_bg"), layout::kScreen);
    GameObject& left = AddImage(e, background, "bar_bg_left", {-layout::kHalf.x, 0, 0}, Art("bar_bg_left"), layout::kWall);
    AddImage(e, background, "bar_bg_right", {layout::kHalf.x, 0, 0}, Art("bar_bg_right"), layout::kWall);
    GameObject& board = AddImage(e, left, "DartsBoard", {layout::kBoard.x + layout::kHalf.x, layout::kBoard.y, 0},
                                 Art("board"), {layout::kBoardSize, layout::kBoardSize});
    for (int k = 0; k < 20; ++k) {
        const float a = (90.0f - 18.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
        const float r = layout::kNumberRadius * layout::kMmScale;
        char name[16];
        std::snprintf(name, sizeof name, "Number%02d", DartsBoardLayout::SectorNumber(k));
        AddLabel(e, board, name, {r * std::cos(a), r * std::sin(a), 0}, std::to_string(DartsBoardLayout::SectorNumber(k)),
                 20, {40, 26}, kChalk);
    }
    GameObject& stuck = AddImage(e, board, "StuckDartTemplate", {}, Art("dart_stuck"), {30, 48});
    stuck.GetComponent<Image>()->pivot = {0.5f, 0.03f};  // the point in the board
    stuck.SetActive(false);
    Text& callout = AddLabel(e, board, "HitCallout", {}, "", 34, {220, 44}, kGold);
    callout.gameObject().SetActive(false);
    // The dart in flight crosses the left wall's units too.
    const Vec3 launch{layout::kLaunch.x + layout::kHalf.x, layout::kLaunch.y, 0};
    GameObject& flying = AddImage(e, left, "FlyingDartTemplate", launch, Art("dart_flying"), {120, 38});
    flying.SetActive(false);
    return {board, stuck, callout, flying, launch};
}

// ---- the hostess ----------------------------------------------------------------------

struct Stage {
    GameObject& clearGame;  // the glass game's room, filled once the controls exist
    GameObject& hostess;
};

// The stage canvas: the glass game's room (empty yet), in front of it the
// hostess with her dart and animator.
Stage BuildStage(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& stage = scene.CreateObject("Canvas_Stage");
    stage.AddComponent<Canvas>().sortingOrder = 0;
    GameObject& clearGame = e.CreateObject("D_mode_clear_game_bg", &stage);
    GameObject& hostess = e.CreateObject(DartsModeAnimeController::kHostessPath, &stage);
    hostess.transform().localPosition = layout::kHostess;
    hostess.transform().localScale = {layout::kHostessScale, layout::kHostessScale, 1};
    BuildHostessFigure(e, hostess, 5, false);
    AddDartToHostess(e, hostess);
    hostess.AddComponent<Animator>(DartsHostessController());
    return {clearGame, hostess};
}

// ---- the score board and controls -------------------------------------------------------

struct ScoreCanvas {
    GameObject& ui;
    GameObject& scoreBoard;
};

// The interface canvas with the title plate and the score board (SCORE
// and ROUND over their figures).
ScoreCanvas BuildScoreCanvas(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& ui = scene.CreateObject("Canvas_UI");
    ui.AddComponent<Canvas>().sortingOrder = 20;
    GameObject& title = AddImage(e, ui, "D_mode_title", layout::kTitle, Art("title_plate"), layout::kTitleSize);
    AddLabel(e, title, "Text", {}, DartsSay("ダーツモード", "DARTS MODE"), 40, {400, 60}, {1.0f, 0.55f, 0.85f, 1.0f});
    GameObject& scoreBoard = AddImage(e, ui, "DartsBordUI", layout::kScoreBoard, Art("scoreboard"), {300, 170});
    AddLabel(e, scoreBoard, "ScoreCaption", {layout::kScoreX, layout::kScoreCaptionY, 0}, DartsSay("スコア", "SCORE"), 22,
             {140, 30}, kGold);
    AddLabel(e, scoreBoard, "RoundCaption", {layout::kRoundX, layout::kScoreCaptionY, 0}, DartsSay("ラウンド", "ROUND"), 22,
             {130, 30}, kGold);
    AddLabel(e, scoreBoard, "Point_text", {layout::kScoreX, layout::kScoreFigureY, 0}, "0", 64, {160, 80}, kChalk);
    AddLabel(e, scoreBoard, "Round_text", {layout::kRoundX, layout::kScoreFigureY, 0}, "0", 48, {120, 70}, kChalk);
    return {ui, scoreBoard};
}

// The mode's controller, and THROW, which asks it for a throw.
DartsModeAnimeController& BuildThrowControl(Scene& scene, GameObject& ui) {
    Engine& e = scene.engine();
    GameObject& controllerObject = scene.CreateObject("DartsModeAnimeController");
    auto& anime = controllerObject.AddComponent<DartsModeAnimeController>();
    AddCaptionButton(e, ui, "ThrowDarts1", layout::kThrowButton, Art("btn_throw"), layout::kButton,
                     DartsSay("投げる！", "THROW!"), [&anime] { anime.ThrowAndResult(); });
    return anime;
}

// ---- the glass game ----------------------------------------------------------------

using Glasses = std::array<DartsModeClearGame*, kGlasses>;

// The room's picture and title, ten glasses over their cards (two rows of
// five), each a button with its animator, and the black-out over them.
Glasses BuildGlassGame(Engine& e, GameObject& clearGame) {
    clearGame.transform().localPosition = {};
    clearGame.AddComponent<Image>(Art("clear_game_bg"), layout::kScreen).raycastTarget = false;
    AddLabel(e, clearGame, "PickText", layout::kPickTitle, DartsSay("グラスを1つ選んでね！", "Pick one glass!"), 38,
             {700, 56}, kGold);
    Glasses glasses{};
    for (int n = 0; n < kGlasses; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "Glass%02d", n);
        const Vec3 at{layout::kGlassX0 + layout::kGlassDx * static_cast<float>(n % 5), layout::kGlassRowY[n / 5], 0};
        GameObject& glass = e.CreateObject(name, &clearGame);
        glass.transform().localPosition = at;
        Image& hit = glass.AddComponent<Image>("", layout::kGlassHit);
        hit.color = {0, 0, 0, 0};
        AddImage(e, glass, "Card", layout::kCardAt, Art("card_back"), layout::kCard);
        AddImage(e, glass, "Cover", layout::kCardAt, Art("card_back"), layout::kCard);
        AddImage(e, glass, "Cup", {}, Art("glass"), layout::kCup);
        auto& pick = glass.AddComponent<DartsModeClearGame>();
        pick.glassNum = n;
        pick.card = glass.FindChild("Card");
        pick.bonus = Art("card_bonus");
        pick.artFolder = "darts/";
        pick.glassAnimator = &glass.AddComponent<Animator>(GlassController());
        glass.AddComponent<Button>().onClick.AddListener([&pick] { pick.OnClickGlass(); });
        glasses[static_cast<std::size_t>(n)] = &pick;
    }
    AddImage(e, clearGame, "BlackOut", {}, "", layout::kScreen).GetComponent<Image>()->color = {0, 0, 0, 0};
    clearGame.AddComponent<Animator>(ClearGameBgController());
    clearGame.SetActive(false);
    return glasses;
}

// ---- the way out: the glass game's outcome and the keys after the throws ----------------

// The result of the throws, on a chalkboard over the way on (the
// controller writes its texts when the throws end).
void BuildResult(Engine& e, GameObject& ui, DartsModeAnimeController& anime) {
    GameObject& panel = AddImage(e, ui, "ResultPanel", layout::kResultPanel, Art("result_board"), layout::kResultPanelSize);
    anime.resultTitle = &AddLabel(e, panel, "Title", {0, 150, 0}, "", 34, {400, 50}, kGold);
    for (int t = 0; t < 3; ++t) {
        anime.resultDarts[static_cast<std::size_t>(t)] =
            &AddLabel(e, panel, "Dart" + std::to_string(t + 1), {0, 95 - 44.0f * static_cast<float>(t), 0}, "", 28,
                      {520, 42}, kChalk);
    }
    anime.finalScoreText = &AddLabel(e, panel, "Total", {0, -50, 0}, "", 40, {520, 54}, kGold);
    anime.tonNoteText = &AddLabel(e, panel, "TonNote", {0, -128, 0}, "", 19, {560, 90}, kChalk);
    panel.SetActive(false);
    anime.resultPanel = &panel;
}

struct GlassOutcome {
    GameObject& success;
    GameObject& toBonus;
    GameObject& missBack;
};

// The glass game's outcome (the win banner with the key to the bonus game,
// or back to the slot after a miss); after the throws, on to the glass
// game (a ton) or back to the slot, with the final score over that key.
GlassOutcome BuildWayOut(Engine& e, GameObject& ui, GameObject& clearGame, SceneLoader& loader,
                         DartsModeAnimeController& anime) {
    const std::string backToSlot = DartsSay("スロットへ戻る", "BACK TO SLOT");
    GameObject& success = AddImage(e, ui, "successBg", layout::kSuccess, Art("success_bg"), {560, 560});
    AddLabel(e, success, "Text", {0, 0, 0}, DartsSay("ボーナスゲーム獲得！", "BONUS GAME!"), 54, {620, 80}, kGold);
    success.SetActive(false);
    GameObject& toBonus = AddCaptionButton(e, ui, "changeBonusModeButton", layout::kCentreButton, Art("btn_go"),
                                           layout::kButton, DartsSay("ボーナスへ ▶", "BONUS GAME ▶"), nullptr);
    toBonus.SetActive(false);
    GameObject& missBack = AddCaptionButton(e, ui, "gameBack", layout::kCentreButton, Art("btn_back"), layout::kButton,
                                            backToSlot, [&loader] { loader.MoveToScene("game"); });
    missBack.SetActive(false);
    GameObject& clearButton = AddCaptionButton(e, ui, "ChangeClearGameButton", layout::kCentreButton, Art("btn_go"),
                                               layout::kButton, DartsSay("グラスゲームへ ▶", "GLASS GAME ▶"), nullptr);
    clearButton.GetComponent<Button>()->onClick.AddListener([&clearButton, &clearGame, &anime] {
        clearButton.SetActive(false);
        if (anime.resultPanel) anime.resultPanel->SetActive(false);
        clearGame.SetActive(true);
    });
    GameObject& back = AddCaptionButton(e, ui, "gameBackButton", layout::kCentreButton, Art("btn_back"), layout::kButton,
                                        backToSlot, [&loader] { loader.MoveToScene("game"); });
    // Both ways out wait for the end of the throws; shown from the start
    // they would flash on the screen until the controller's first frame.
    clearButton.SetActive(false);
    back.SetActive(false);
    BuildResult(e, ui, anime);
    return {success, toBonus, missBack};
}

// ---- sounds and components ---------------------------------------------------------------

// The mode's sounds (the music plays at once), the throw's flight on the
// hostess with its sounds, and the glasses' outcome and sounds.
void BuildSoundsAndFlight(Scene& scene, const BoardParts& board, const Stage& stage, GameObject& scoreBoard,
                          DartsModeAnimeController& anime, const Glasses& glasses, const GlassOutcome& outcome) {
    Engine& e = scene.engine();
    if (auto* audio = e.Find<AudioSystem>()) AddDartsSounds(audio->sounds());
    GameObject& sounds = scene.CreateObject("DartsSounds");
    AddSound(e, sounds, "DartsModeBGM", "DartsModeBGM", true, true).playOnAwake = true;
    auto& flight = stage.hostess.AddComponent<DartsThrowFlight>();
    flight.board = &board.board;
    flight.flyingDart = &board.flying;
    flight.stuckDart = &board.stuck;
    flight.callout = &board.callout;
    flight.scoreText = scoreBoard.FindChild("Point_text")->GetComponent<Text>();
    flight.throwSound = &AddSound(e, sounds, "DartsThrow", "DartsThrow");
    flight.hitSound = &AddSound(e, sounds, "DartsHit", "DartsHit");
    flight.missSound = &AddSound(e, sounds, "DartsMiss", "DartsMiss");
    flight.joySound = &AddSound(e, sounds, "DartsJoy", "DartsJoy");
    flight.mortifySound = &AddSound(e, sounds, "DartsMortify", "DartsMortify");
    flight.mmScale = layout::kMmScale;
    flight.launchPoint = board.launch;
    anime.throwFlight = &flight;
    AudioSource& win = AddSound(e, sounds, "CardWin", "CardWin");
    AudioSource& miss = AddSound(e, sounds, "CardMiss", "CardMiss");
    for (DartsModeClearGame* g : glasses) {
        g->successBg = &outcome.success;
        g->changeBonusModeButton = &outcome.toBonus;
        g->gameBack = &outcome.missBack;
        g->winSound = &win;
        g->missSound = &miss;
    }
    outcome.toBonus.GetComponent<Button>()->onClick.AddListener([g = glasses[0]] { g->OncliclChangeBonusButton(); });
}

}  // namespace

void DartsSceneBuilder::Build(Scene& scene) {
    Engine& e = scene.engine();
    SceneLoader& loader = BuildLoading(scene);
    const BoardParts board = BuildBarAndBoard(scene);
    const Stage stage = BuildStage(scene);
    const ScoreCanvas canvas = BuildScoreCanvas(scene);
    DartsModeAnimeController& anime = BuildThrowControl(scene, canvas.ui);
    const Glasses glasses = BuildGlassGame(e, stage.clearGame);
    const GlassOutcome outcome = BuildWayOut(e, canvas.ui, stage.clearGame, loader, anime);
    BuildSoundsAndFlight(scene, board, stage, canvas.scoreBoard, anime, glasses, outcome);
}
