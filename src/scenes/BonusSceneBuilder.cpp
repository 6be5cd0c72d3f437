// Index: layout; panel types and art; background and title; the manager
// and chain player; the panel boards; the jackpot chance; banner, result,
// balance and buttons; sounds; Build, which calls the sections in creation
// order.
#include "scenes/BonusSceneBuilder.h"

#include <array>
#include <cstdio>
#include <string>

#include "effects/BonusChainPlayer.h"
#include "effects/BonusGameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchSettings.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/services/SystemInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/Lottery.h"
#include "rules/LotteryBonusTypes.h"
#include "scenes/DartsSceneContent.h"
#include "scenes/LoadingContent.h"
#include "scenes/GameLaunchOptions.h"

using namespace platform;

namespace {

// Positions in reference units from the screen's centre.
namespace layout {
constexpr Vec2 kScreen{kReferenceWidth, kReferenceHeight};
constexpr Vec3 kTitle{0, 282, 0};
constexpr Vec3 kBoard{0, 12, 0};
constexpr Vec2 kBoardSize{1000, 420};
constexpr Vec2 kPanel{96, 64};
// Leaves gaps of 8 units between columns and 14 between rows. Nine columns span 8 x 104 + 96 = 928
// of the board's 1000 units, and the four rows of the largest tier 3 x 78 + 64 = 298 of its 420.
constexpr Vec2 kPanelStep{104, 78};
constexpr int kColumns = 9;
// Larger than a panel by 16 each way, so the light shows 8 units on every side of the panel it
// lies on.
constexpr Vec2 kLit{112, 80};
constexpr float kLampY = 236, kLampDx = 150;
constexpr float kJackpotDx = 310;
constexpr Vec2 kJackpotLamp{280, 180};
constexpr Vec3 kBanner{0, 12, 0};
constexpr Vec3 kResult{0, -208, 0};
constexpr float kBottomY = -284;
constexpr Vec3 kReturn{0, kBottomY, 0};
constexpr Vec3 kMedals{380, kBottomY, 0};
constexpr Vec3 kLotButton{-440, kBottomY, 0};
constexpr Vec3 kJackpotButton{-250, kBottomY, 0};
constexpr Vec2 kButton{250, 84};
constexpr Vec2 kSmallButton{170, 64};
}  // namespace layout

// Panels in each tier. No count may exceed the length of that tier's result table, because
// PanelType indexes the table with the panel number unchecked.
constexpr std::array<int, 3> kPanels{36, 25, 17};
constexpr Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kPink{1.0f, 0.45f, 0.8f, 1.0f};

std::string Art(const std::string& name) { return "bonus/" + name; }

// What each panel holds, as the first table set lists it (all three sets
// hold the same).
int PanelType(int tier, int panel) {
    // Tiers count from 1 here, while panels count from 0. A tier other than 1 or 2 reads the third
    // table.
    switch (tier) {
        case 1: return Lottery::BONUS_ZGR3_FIRST_PANEL_RESULT_TABLE[static_cast<std::size_t>(panel)];
        case 2: return Lottery::BONUS_ZGR3_SECOND_PANEL_RESULT_TABLE[static_cast<std::size_t>(panel)];
        default: return Lottery::BONUS_ZGR3_THIRD_PANEL_RESULT_TABLE[static_cast<std::size_t>(panel)];
    }
}

// Any type other than the three multipliers gets the NEXT picture. PanelCaption makes the same
// choice for the text, so a new type has to be added to both or picture and caption disagree.
const char* PanelArt(int lotType) {
    switch (lotType) {
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x100): return "panel_x100";
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x200): return "panel_x200";
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x300): return "panel_x300";
        default: return "panel_next";
    }
}

const char* PanelCaption(int lotType) {
    switch (lotType) {
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x100): return "x100";
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x200): return "x200";
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x300): return "x300";
        default: return "NEXT";
    }
}

GameObject& AddImage(Engine& e, GameObject& parent, const std::string& name, Vec3 at, const std::string& art, Vec2 size) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    // Pictures take no taps, so a tap on the board, a panel or a lamp falls through to SkipTap
    // beneath.
    o.AddComponent<Image>(art, size).raycastTarget = false;
    return o;
}

// ---- background and title ----------------------------------------------------------------

// The camera, the mode's sounds in the library, and the backdrop canvas.
void BuildBackground(Scene& scene) {
    Engine& e = scene.engine();
    scene.CreateObject("Main Camera").AddComponent<Camera>().backgroundColor = {0.04f, 0.01f, 0.06f, 1.0f};
    if (auto* audio = e.Find<AudioSystem>()) AddDartsSounds(audio->sounds());
    GameObject& background = scene.CreateObject("Canvas_Background");
    background.AddComponent<Canvas>().sortingOrder = -10;
    AddImage(e, background, "BonusBg", {}, Art("bg"), layout::kScreen);
}

struct BonusCanvas {
    GameObject& ui;
    Button& skip;  // a tap anywhere, wired to the chain player once it exists
};

// The interface canvas: a tap anywhere hurries the show (under every
// control), and the title.
BonusCanvas BuildBonusCanvas(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& ui = scene.CreateObject("Canvas_UI");
    ui.AddComponent<Canvas>().sortingOrder = 20;
    GameObject& skip = e.CreateObject("SkipTap", &ui);
    skip.AddComponent<Image>("", layout::kScreen).color = {0, 0, 0, 0};
    Button& skipButton = skip.AddComponent<Button>();
    AddLabel(e, ui, "Title", layout::kTitle, DartsSay(TextId::BonusTitle), 46, {600, 64}, kPink);
    return {ui, skipButton};
}

struct BonusShow {
    BonusGameManager& manager;
    BonusChainPlayer& player;
};

// The game's manager and the player of its chain, which a tap hurries.
BonusShow BuildBonusShow(Scene& scene, Button& skip) {
    GameObject& managerObject = scene.CreateObject("GameObject");
    auto& manager = managerObject.AddComponent<BonusGameManager>();
    BonusChainPlayer* player = &managerObject.AddComponent<BonusChainPlayer>();
    player->manager = &manager;
    skip.onClick.AddListener([player] { player->Hurry(); });
    return {manager, *player};
}

// ---- the panel boards ------------------------------------------------------------------

// The board with its three tiers of panels (rows of up to nine, centred),
// the tier lamps under the title and the lit frame. Hands back the board.
GameObject& BuildPanelBoards(Engine& e, GameObject& ui, BonusChainPlayer& player) {
    GameObject& boardRoot = AddImage(e, ui, "BonusBoard", layout::kBoard, Art("board_frame"), layout::kBoardSize);
    for (int t = 0; t < 3; ++t) {
        GameObject& stage = e.CreateObject("Stage" + std::to_string(t + 1), &boardRoot);
        const int count = kPanels[static_cast<std::size_t>(t)];
        const int rows = (count + layout::kColumns - 1) / layout::kColumns;
        for (int p = 0; p < count; ++p) {
            const int row = p / layout::kColumns, column = p % layout::kColumns;
            const int inRow = std::min(layout::kColumns, count - row * layout::kColumns);
            const Vec3 at{(static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * layout::kPanelStep.x,
                          ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * layout::kPanelStep.y, 0};
            char name[16];
            std::snprintf(name, sizeof name, "Panel%02d", p);
            const int type = PanelType(t + 1, p);
            GameObject& panel = AddImage(e, stage, name, at, Art(PanelArt(type)), layout::kPanel);
            AddLabel(e, panel, "Text", {}, PanelCaption(type), 26, {90, 40});
        }
        player.stages[static_cast<std::size_t>(t)] = &stage;
        // The tier lamps under the title.
        GameObject& lamp = AddImage(e, ui, "StageLamp" + std::to_string(t + 1),
                                    {(static_cast<float>(t) - 1) * layout::kLampDx - 30, layout::kLampY, 0}, Art("lamp"),
                                    {34, 34});
        AddLabel(e, lamp, "Text", {62, 0, 0}, DartsSay(TextId::BonusStage, {std::to_string(t + 1)}), 20, {110, 30}, kGold);
        player.stageLamps[static_cast<std::size_t>(t)] = lamp.GetComponent<Image>();
    }
    player.lit = &AddImage(e, boardRoot, "Lit", {}, Art("panel_lit"), layout::kLit);
    return boardRoot;
}

// ---- the jackpot chance ---------------------------------------------------------------

// On the board: the title and the MINI, MEGA and GIGA lamps with their
// amounts.
void BuildJackpotChance(Engine& e, GameObject& boardRoot, BonusChainPlayer& player) {
    GameObject& jackpot = e.CreateObject("JackpotChance", &boardRoot);
    AddLabel(e, jackpot, "Title", {0, 150, 0}, DartsSay(TextId::BonusJackpotChanceTitle), 40, {700, 56}, kGold);
    struct Prize {
        const char* name;
        const char* art;
        float amount;
    };
    const Prize prizes[3] = {{"MINI", "jackpot_mini", Lottery::jackpotChanceMini},
                             {"MEGA", "jackpot_mega", Lottery::jackpotChanceMega},
                             {"GIGA", "jackpot_giga", Lottery::jackpotChanceGiga}};
    for (int i = 0; i < 3; ++i) {
        GameObject& lamp = AddImage(e, jackpot, std::string("Lamp_") + prizes[i].name,
                                    {(static_cast<float>(i) - 1) * layout::kJackpotDx, -10, 0}, Art(prizes[i].art),
                                    layout::kJackpotLamp);
        AddLabel(e, lamp, "Name", {0, 28, 0}, prizes[i].name, 48, {240, 60});
        char amount[32];
        std::snprintf(amount, sizeof amount, "%.0f", static_cast<double>(prizes[i].amount));
        std::string grouped(amount);
        for (int k = static_cast<int>(grouped.size()) - 3; k > 0; k -= 3) grouped.insert(static_cast<std::size_t>(k), ",");
        AddLabel(e, lamp, "Amount", {0, -36, 0}, grouped, 28, {240, 40}, kGold);
        player.jackpotLamps[static_cast<std::size_t>(i)] = lamp.GetComponent<Image>();
    }
    player.jackpotBoard = &jackpot;
}

// ---- banner, result, balance and buttons ------------------------------------------------

// The banner over the board, the result line, the medal balance, the way
// back to the slot, and in development builds (or with a darts weight)
// the keys for another chain and another jackpot draw.
void BuildBannerAndButtons(Engine& e, GameObject& ui, const BonusShow& show, const GameLaunchOptions* launch) {
    BonusChainPlayer& player = show.player;
    BonusGameManager& manager = show.manager;
    GameObject& banner = AddImage(e, ui, "Banner", layout::kBanner, Art("banner"), {700, 120});
    player.bannerText = &AddLabel(e, banner, "Text", {}, "", 40, {660, 110}, kGold);
    player.banner = &banner;
    AddLabel(e, ui, "ResultText", layout::kResult, "", 34, {900, 50}, kGold);
    GameObject& medals = e.CreateObject("Medals", &ui);
    medals.transform().localPosition = layout::kMedals;
    AddLabel(e, medals, "Caption", {0, 30, 0}, DartsSay(TextId::BonusMedalsCaption), 18, {240, 26}, kGold);
    player.medalText = &AddLabel(e, medals, "MedalText", {0, -4, 0}, "", 30, {300, 44});
    player.returnButton = &AddCaptionButton(e, ui, "ReturnButton", layout::kReturn, "darts/btn_back", layout::kButton,
                                            DartsSay(TextId::FeatureBackToSlot), [&manager] { manager.SceneLoad(); });
    if (SystemInfo::IsDevelopmentBuild() || (launch && launch->dartsWeight)) {
        AddCaptionButton(e, ui, "LotButton", layout::kLotButton, "darts/btn_go", layout::kSmallButton, "LOT",
                         [&manager] { manager.OnClickLotButton(); });
        AddCaptionButton(e, ui, "JackpotButton", layout::kJackpotButton, "darts/btn_go", layout::kSmallButton,
                         "JACKPOT", [&manager] { manager.OnClickJackpotChanceLotButton(); });
    }
}

// ---- sounds ---------------------------------------------------------------------------

// The music (plays at once) and the chain's sounds.
void BuildSounds(Scene& scene, BonusChainPlayer& player) {
    Engine& e = scene.engine();
    GameObject& sounds = scene.CreateObject("BonusSounds");
    AddSound(e, sounds, "BonusBGM", "BonusGameBGM", true, true).playOnAwake = true;
    player.tickSound = &AddSound(e, sounds, "Tick", "BonusTick");
    player.stopSound = &AddSound(e, sounds, "PanelStop", "BonusPanelStop");
    player.nextSound = &AddSound(e, sounds, "Next", "BonusNext");
    player.awardSound = &AddSound(e, sounds, "Award", "BonusAward");
    player.jackpotSound = &AddSound(e, sounds, "Jackpot", "JackpotWin");
    player.missSound = &AddSound(e, sounds, "Miss", "BonusMiss");
}

}  // namespace

void BonusSceneBuilder::Build(Scene& scene) {
    Engine& e = scene.engine();
    BuildLoading(scene);
    const auto* launch = e.Find<GameLaunchOptions>();
    BuildBackground(scene);
    const BonusCanvas canvas = BuildBonusCanvas(scene);
    const BonusShow show = BuildBonusShow(scene, canvas.skip);
    GameObject& boardRoot = BuildPanelBoards(e, canvas.ui, show.player);
    BuildJackpotChance(e, boardRoot, show.player);
    BuildBannerAndButtons(e, canvas.ui, show, launch);
    BuildSounds(scene, show.player);
}
