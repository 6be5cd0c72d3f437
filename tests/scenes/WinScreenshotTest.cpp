// The game scene with the win presentation added, rendered offscreen: a
// big win at its logo and the open pay table. Each case checks a few regions
// and writes its picture to $DARTSBAR_SCREENSHOT_DIR when that is set:
//
//   DARTSBAR_SCREENSHOT_DIR=/tmp/shots build/tests/tests_scenes --gtest_filter='WinScreenshotTest.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "platform/anim/AnimationServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchSettings.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/services/SystemLocalClock.h"
#include "support/OffscreenShot.h"
#include "frontend/HalpMode.h"
#include "platform/ui/Button.h"
#include "reels/PageScrollRect.h"
#include "reels/HighlightLine.h"
#include "reels/PayLine.h"
#include "reels/PayTableScreen.h"
#include "reels/Tile.h"
#include "reels/TotalScoreDigit.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/WinPresentationContent.h"
#include "support/GameSceneRun.h"

namespace {

using namespace platform;

using offscreen_shot::Px;
using offscreen_shot::Py;

// The offscreen frame and the presentation's parts; a base of the test, so
// they exist before the scene is built and outlive its engine.
struct WinShotParts : offscreen_shot::Frame {
    WinPresentation win;
};

class WinScreenshotTest : public ::testing::Test, protected WinShotParts, protected GameSceneRun {
protected:
    // A fixed seed: the same spins every run.
    WinScreenshotTest()
        : GameSceneRun({.engineSeed = 5,
                        .seed = 20261223,
                        .presentation = &win,
                        .services = [this](Engine& e) { renderer.Attach(e); },
                        .detach = [this](Engine& e) { renderer.Detach(e); },
                        .startFrames = 6}) {
        score = engine.FindObject("TotalScore")->GetComponent<TotalScoreDigit>();
    }
    using GameSceneRun::Run;
    void Shoot(const char* name) { Frame::Shoot(engine, name); }

    int ShownLines() const {
        int n = 0;
        for (GameObject* p : win.payLine->payLineObj->Children()) n += p->activeSelf();
        return n;
    }

    // The drawn rectangle of an object's graphic (reference units).
    static Rect FrameRect(GameObject& o) {
        auto* g = o.GetComponent<RectGraphic>();
        const Vec3 at = o.transform().position();
        const Vec3 scale = o.transform().lossyScale();
        const float w = g ? g->size.x * scale.x : 0, h = g ? g->size.y * scale.y : 0;
        return {at.x - w / 2, at.y - h / 2, w, h};
    }
    Rect FrameRect(const char* path) {
        GameObject* o = engine.FindObject(path, true);
        EXPECT_TRUE(o) << path;
        return o ? FrameRect(*o) : Rect{};
    }

    TotalScoreDigit* score = nullptr;
};

// A giga win after its count: the logo over the reels, the total in gold
// digits below it, coins falling.
TEST_F(WinScreenshotTest, BigWinAtItsLogo) {
    ASSERT_TRUE(target.ok()) << target.error();
    score->SetDigit(1500);
    score->OnClicSkipButton();
    score->ShowLoopValue(0);  // the count's end step, as the controller's next step would run it
    Run(0.6);
    Shoot("win_bigwin.png");
    EXPECT_EQ(score->ShownNumber(), "1500");
    // The giga logo's blue band across the middle of the screen.
    const int blue = Count(-200, 50, 200, 90, [](SDL_Color c) { return c.b > 150 && c.b > c.r + 40; });
    EXPECT_GT(blue, 4000);
    // Gold digits on the counter plate.
    const int gold = Count(-160, -160, 160, -80, [](SDL_Color c) { return c.r > 200 && c.g > 140 && c.b < 110; });
    EXPECT_GT(gold, 1500);
}

// The pay table opens on its symbol list: rows of symbols and pays on the
// brass-framed panel, over the game.
TEST_F(WinScreenshotTest, PayTableOpenOnItsSymbolList) {
    ASSERT_TRUE(target.ok()) << target.error();
    SlotMachine* slot = engine.FindObject("SlotMachine")->GetComponent<SlotMachine>();
    PayTableScreen screen;
    screen.FindInScene(engine);
    screen.payItemTemplate = win.payTable.payItemTemplate;
    screen.payInfoSprite = win.payTable.payInfoSprite;
    screen.InitPayTable(*slot->cellItemTemplate->GetComponent<Tile>());
    screen.ReadyPayTable();
    Run(0.1);
    Shoot("win_paytable.png");
    EXPECT_EQ(win.payTable.pageScrollRect->prevPageIndex, 3);
    // The brass frame at the panel's left edge, mid height.
    const int brass = Count(-538, -20, -530, 20, [](SDL_Color c) { return c.r > 170 && c.g > 120 && c.b < 110; });
    EXPECT_GT(brass, 40);
    // Text of the pays: light pixels inside the row column of the list.
    const int ink = Count(-400, -200, 400, 200, [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    EXPECT_GT(ink, 800);
}

// The free spin result screen after its total was counted: the total in
// the panel and the continue button below it.
TEST_F(WinScreenshotTest, FreeSpinResultWithItsTotal) {
    ASSERT_TRUE(target.ok()) << target.error();
    SaveManager::SaveFreeSpinDuringGetPaySum(480);
    SaveManager::SaveFreeSpinDuringGetMedalSum(4.80);
    score->freeSpinResultIn->SetActive(true);
    score->SetFreeSpinEndDigit();
    score->OnClicSkipButton();  // the count skip: the controller's next step ends the count
    Run(0.4);
    Shoot("win_freespin_result.png");
    EXPECT_EQ(score->ShownNumber(), "480");
    EXPECT_TRUE(score->freeSpinResultEnd->activeSelf());
    // The number's plate stays inside the result's frame.
    const Rect plate = FrameRect("TotalScore/GetMedal/GetMedalBg");
    const Rect frame = FrameRect("TotalScore/FreeSpinResultIn");
    EXPECT_GE(plate.x, frame.x + 20);
    EXPECT_LE(plate.xMax(), frame.xMax() - 20);
    const int brass = Count(-120, -190, 120, -130, [](SDL_Color c) { return c.r > 180 && c.g > 120 && c.b < 110; });
    EXPECT_GT(brass, 3000);
}

// The pay line display over the reels, and the help overlay over the game
// with the MEDALS element tapped: its frame tinted yellow, its text shown.
TEST_F(WinScreenshotTest, PayLineAndHelpOverlay) {
    ASSERT_TRUE(target.ok()) << target.error();
    SlotMachine* slot = engine.FindObject("SlotMachine")->GetComponent<SlotMachine>();
    slot->lottery->bingoList = {6};
    win.payLine->ShowPayLine();
    Run(0.1);
    Shoot("win_payline.png");
    EXPECT_EQ(ShownLines(), 1);

    win.payLine->HidePayLine();
    engine.FindObject("HelpMode", true)->SetActive(true);
    win.help->OnclickInfo(0);
    engine.FindObject("helpModeController/Tap2")->GetComponent<Button>()->Press();
    Run(0.1);
    Shoot("win_help.png");
    const Rect medals = FrameRect("helpModeController/Frame2");
    const int yellow = Count(medals.x, medals.y, medals.xMax(), medals.yMax(),
                             [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b < 120; });
    EXPECT_GT(yellow, 200);
}

// Lines told apart without colour: the winning cells carry the line's number
// in white on dark (readable under any colour blindness), the line art its
// number at both ends. The picture is the one to look at under a colour
// blindness simulation (scripts/colour_blind.py).
TEST_F(WinScreenshotTest, WinningCellsCarryTheirLinesNumber) {
    ASSERT_TRUE(target.ok()) << target.error();
    SlotMachine* slot = engine.FindObject("SlotMachine")->GetComponent<SlotMachine>();
    slot->lottery->bingoList = {6};
    slot->lottery->countList = {4};
    win.payLine->ShowPayLine();
    slot->result.isHighlight = true;
    slot->result.highlightCounter = 0;
    slot->result.DisplayHighlight(0, 2);
    Run(0.1);
    Shoot("win_line_numbers.png");
    auto* line = engine.FindObject("HighlightLine", true)->GetComponent<HighlightLine>();
    ASSERT_EQ(line->numberLabels.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        ASSERT_TRUE(line->numberLabels[k]) << k;
        EXPECT_EQ(line->numberLabels[k]->gameObject().activeSelf(), k < 4) << k;
        if (k < 4) EXPECT_EQ(line->numberLabels[k]->text, "7");
    }
    // White digits inside the first winning cell's upper left corner.
    const Vec3 at = line->numberLabels[0]->transform().position();
    const int white = Count(at.x - 20, at.y - 16, at.x + 20, at.y + 16,
                            [](SDL_Color c) { return c.r > 230 && c.g > 230 && c.b > 230; });
    EXPECT_GT(white, 30);
    line->SetVisible(false);
    EXPECT_FALSE(line->numberLabels[0]->gameObject().activeSelf());
}

// The help overlay's frames: every one inside the screen, none over
// another, and the currency switch and the speed toggles framed too.
TEST_F(WinScreenshotTest, HelpFramesStayInsideTheScreenApartFromEachOther) {
    engine.FindObject("HelpMode", true)->SetActive(true);
    win.help->OnclickInfo(0);
    Run(0.1);
    Shoot("help_overlay.png");
    std::vector<std::pair<std::string, Rect>> frames;
    for (GameObject* child : engine.FindObject("helpModeController", true)->Children()) {
        if (child->name().rfind("Frame", 0) == 0 && child->activeSelf()) frames.push_back({child->name(), FrameRect(*child)});
    }
    ASSERT_GE(frames.size(), 12u);
    bool switchFramed = false, speedFramed = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& [name, r] = frames[i];
        switchFramed = switchFramed || name == "FrameKemCredit";
        speedFramed = speedFramed || name == "FrameSpeed";
        EXPECT_GE(r.x, -568.0f) << name;
        EXPECT_GE(r.y, -320.0f) << name;
        EXPECT_LE(r.xMax(), 568.0f) << name;
        EXPECT_LE(r.yMax(), 320.0f) << name;
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            const Rect overlap = r.Intersect(frames[j].second);
            EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << name << " over " << frames[j].first;
        }
    }
    EXPECT_TRUE(switchFramed);
    EXPECT_TRUE(speedFramed);
}

// Credit mode: the balance is titled CREDITS, the rate note stands apart
// from every caption, the lines number stays under its caption; the first
// frame names one mode only.
TEST_F(WinScreenshotTest, CreditModeLabelsStayWithTheirCaptions) {
    EXPECT_TRUE(Shown("Kem_Credit_SwitchButton/Unit_KEM"));
    EXPECT_FALSE(Shown("Kem_Credit_SwitchButton/Unit_CREDIT"));
    Shoot("rest_state.png");
    const Rect linesInKem = FrameRect("LinesPanel/LineLabel");
    const Rect plateInKem = FrameRect("UIBase_KEM/LinesPlate");
    ASSERT_TRUE(engine.FindObject("Kem_Credit_SwitchButton", true)->GetComponent<Button>()->Press());
    Run(0.7);
    Shoot("credit_mode.png");
    // The lines box is no amount: it stays where it was.
    EXPECT_FLOAT_EQ(FrameRect("LinesPanel/LineLabel").x, linesInKem.x);
    EXPECT_FLOAT_EQ(FrameRect("UIBase_CREDIT/LinesPlate").x, plateInKem.x);
    EXPECT_FALSE(Shown("Kem_Credit_SwitchButton/Unit_KEM"));
    EXPECT_TRUE(Shown("Kem_Credit_SwitchButton/Unit_CREDIT"));
    EXPECT_EQ(Text("UIBase_CREDIT/MedalsMeterCaption"), "クレジット");  // the fixture plays in Japanese
    EXPECT_FALSE(Shown("UIBase_KEM/MedalsMeterCaption"));
    const Rect note = FrameRect("ValueLabel");
    for (const char* caption : {"UIBase_CREDIT/WinMeterCaption", "UIBase_CREDIT/MedalsMeterCaption",
                                "UIBase_CREDIT/TotalBetMeterCaption", "UIBase_CREDIT/LinesPlate/Caption",
                                "LineBetPanel/Caption", "Kem_Credit_SwitchButton"}) {
        const Rect overlap = note.Intersect(FrameRect(caption));
        EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << caption;
    }
    const Vec3 lines = engine.FindObject("LinesPanel/LineLabel", true)->transform().position();
    const Vec3 caption = engine.FindObject("UIBase_CREDIT/LinesPlate/Caption", true)->transform().position();
    EXPECT_NEAR(lines.x, caption.x, 1.0f);
    EXPECT_EQ(Text("MoneyLabel"), "100000");
    // The credit amount lies inside its meter, right of the "CR" mark.
    const Rect meter = FrameRect("MedalsMeter");
    const Vec3 money = engine.FindObject("MoneyLabel", true)->transform().position();
    EXPECT_GT(money.x, engine.FindObject("UIBase_CREDIT/MedalsMeterUnit", true)->transform().position().x);
    EXPECT_LT(money.x, meter.xMax());
}

// The rating prompt with three stars tapped: three gold stars and two dim
// ones on the panel, the OK button below.
TEST_F(WinScreenshotTest, RatingPromptWithThreeStars) {
    ASSERT_TRUE(target.ok()) << target.error();
    SlotMachine* slot = engine.FindObject("SlotMachine")->GetComponent<SlotMachine>();
    slot->CloseEvaluation(true);
    slot->popups.OnClickStar(2);
    Run(0.1);
    Shoot("rating_prompt.png");
    auto gold = [](SDL_Color c) { return c.r > 200 && c.g > 150 && c.b < 90; };
    for (int i = 0; i < 5; ++i) {
        const float x = -180.0f + 90.0f * static_cast<float>(i);
        const int n = Count(x - 30, -20, x + 30, 30, gold);
        if (i < 3) {
            EXPECT_GT(n, 600) << "star " << i + 1 << " lit";
        } else {
            EXPECT_LT(n, 50) << "star " << i + 1 << " dim";
        }
    }
}

}  // namespace
