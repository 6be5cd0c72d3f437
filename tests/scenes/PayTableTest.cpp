// The pay table panel with its scene content: rows, opening on page 3,
// paging by drag and arrows as a ring, the language's pictures.
#include "reels/PayTable.h"

#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/anim/AnimationServices.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "reels/PageScrollRect.h"
#include "reels/PayItem.h"
#include "reels/PayTableScreen.h"
#include "reels/Tile.h"
#include "scenes/WinPresentationContent.h"

#include <gtest/gtest.h>

namespace {

// Builds the pay table panel in a headless engine and checks its rows, page turns and language
// pictures through the calls and buttons the game uses. SetUp wires the built content into a
// PayTableScreen, fills the table from numbered symbol pictures and closes it again, so a test
// starts with the panel shut. Tests then open it with ReadyPayTable and turn pages on the shared
// pageScrollRect. They read the outcome from its page index and from the x position of its
// content, which must agree.
class PayTableTest : public ::testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse, so the save store outlives
    // the engine, and the canvas reference is taken from an engine that already exists.
    ScopedSaveStore save;
    platform::Engine engine{1};
    platform::AnimationServices animation{engine};
    platform::GameObject& systemCanvas = engine.CreateObject("Canvas_System_UI");
    PayTableContent content;
    PayTableScreen screen;
    platform::GameObject* spinSkip = nullptr;

    void SetUp() override {
        systemCanvas.AddComponent<platform::Canvas>();
        content = BuildPayTable(engine, systemCanvas);
        spinSkip = &engine.CreateObject("SpinSkipButton");
        screen.FindInScene(engine);
        screen.payItemTemplate = content.payItemTemplate;
        screen.payInfoSprite = content.payInfoSprite;
        screen.spinSkipButton = spinSkip;
        // Each picture name carries its symbol's index, so a test can tell from the sprite name
        // alone which symbol a row shows.
        Tile cell;
        for (int i = 0; i < Tile::kSymbolCount; ++i) cell.sprites[static_cast<std::size_t>(i)] = "symbol_" + std::to_string(i);
        screen.InitPayTable(cell);
        // Leaves the panel closed, which the opening test relies on when it expects IsOpen to be
        // false before ReadyPayTable.
        screen.ClosePayTable();
        engine.Advance(1.0 / 60);
    }
    // Runs before the members' destructors, so the engine shuts down while the objects that point
    // into it still exist.
    void TearDown() override { engine.Shutdown(); }

    // Adds one entry per child in child order, so the size check in the row test counts children
    // and its indices follow the order in the scene.
    std::vector<PayItem*> Rows() const {
        std::vector<PayItem*> rows;
        for (auto* child : content.payTable->gameObject().Children()) rows.push_back(child->GetComponent<PayItem>());
        return rows;
    }
    int Page() const { return content.pageScrollRect->prevPageIndex; }
    float ContentX() const { return content.pageScrollRect->content->transform().localPosition.x; }
    // A drag of `distance` whose last frame moved the pointer by `lastFrame`.
    void Drag(float distance, float lastFrame) {
        platform::PointerEventData data;
        // Press and start are both at the origin, so the later x position is the whole distance
        // dragged. The delta holds only the last frame's move, which lets a case choose distance
        // and flick separately.
        data.pressPosition = {0, 0};
        data.position = {0, 0};
        content.pageScrollRect->OnBeginDrag(data);
        data.position = {distance, 0};
        data.delta = {lastFrame, 0};
        content.pageScrollRect->OnDrag(data);
        content.pageScrollRect->OnEndDrag(data);
    }
};

TEST_F(PayTableTest, RowsRunFromDartsBoardDownToBonusWithTheirPays) {
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 11u);
    struct Row {
        std::size_t index;
        const char* sprite;
        const char* five;
        const char* four;
        const char* three;
    };
    for (Row r : {Row{0, "symbol_10", "5x - 1000", "4x - 200", "3x - 100"}, Row{7, "symbol_3", "5x - 2500", "4x - 500", "3x - 250"},
                  Row{10, "symbol_0", "5x - 2000", "4x - 400", "3x - 50"}}) {
        SCOPED_TRACE(r.index);
        const PayItem& item = *rows[r.index];
        EXPECT_EQ(item.sprite->SpriteName(), r.sprite);
        EXPECT_EQ(item.labels[0]->text, r.five);
        EXPECT_EQ(item.labels[1]->text, r.four);
        EXPECT_EQ(item.labels[2]->text, r.three);
        // The bonus coin's row is marked as not in play (it is on no strip).
        EXPECT_EQ(item.labels[3]->text.empty(), r.index != 10);
    }
    for (const PayItem* item : rows) {
        if (item == rows[9]) continue;  // the scatter's row says what it starts instead (PayTableRolesTest)
        EXPECT_EQ(item->labels[0]->text.rfind("5x - ", 0), 0u);
        EXPECT_EQ(item->labels[1]->text.rfind("4x - ", 0), 0u);
        EXPECT_EQ(item->labels[2]->text.rfind("3x - ", 0), 0u);
    }
}

// Opening always shows page 3, whatever page it was closed on; closing
// moves the panel off the screen and shows the spin skip button again.
TEST_F(PayTableTest, OpensOnPage3AndClosesOffTheScreen) {
    EXPECT_FALSE(screen.IsOpen());
    screen.ReadyPayTable();
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_EQ(Page(), 3);
    EXPECT_FALSE(spinSkip->activeSelf());
    // Left raises the page index and wraps, so two clicks go from 3 to 0 and then to 1. Closing on
    // page 1 is what gives the check after reopening its meaning.
    content.pageScrollRect->OnClickLeft();
    content.pageScrollRect->OnClickLeft();
    EXPECT_EQ(Page(), 1);
    screen.ClosePayTable();
    EXPECT_EQ(content.infoPanel->transform().localPosition.y, 800.0f);
    EXPECT_TRUE(spinSkip->activeSelf());
    screen.ReadyPayTable();
    EXPECT_EQ(Page(), 3);
    // The content sits at page index times page width, which is 3 * 960 = 2880 for page 3.
    EXPECT_FLOAT_EQ(ContentX(), 3 * content.pageScrollRect->pageWidth);
}

// A drag that ends less than half a page away turns the page only when its
// last frame moved 5 pixels or more; longer drags land on the nearest page;
// both ends wrap around.
TEST_F(PayTableTest, DragsTurnPagesByDistanceOrFlickAsARing) {
    screen.ReadyPayTable();
    const float w = content.pageScrollRect->pageWidth;
    // The distances below are chosen for this width: half a page is 480, so 600 passes it and 100
    // does not.
    ASSERT_FLOAT_EQ(w, 960.0f);
    struct Case {
        int from;
        float distance;
        float lastFrame;
        int to;
    };
    // From page 1 at x 960, dragging -600 gives 360, which is nearer to 0 than to 960, so page 0
    // wins without a flick. From page 3, -100 stays with a last move of -4 but turns to 2 with -5.
    // The last case turns on the flick alone, with no distance.
    for (Case c : {Case{3, -100, -4, 3}, Case{3, -100, -5, 2}, Case{2, 100, 4, 2}, Case{2, 100, 5, 3},
                   Case{3, 100, 5, 0}, Case{0, -100, -5, 3}, Case{1, -600, 0, 0}, Case{1, 600, 0, 2},
                   Case{3, 0, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.distance << ", last " << c.lastFrame);
        // Position and index are set together, so every case starts settled on its page whatever
        // the case before it left behind.
        content.pageScrollRect->content->transform().localPosition.x = w * static_cast<float>(c.from);
        content.pageScrollRect->prevPageIndex = c.from;
        Drag(c.distance, c.lastFrame);
        EXPECT_EQ(Page(), c.to);
        // No frame runs after the drag ends, so the content must snap to its page at once, and the
        // zero velocity keeps it from drifting on afterwards.
        EXPECT_FLOAT_EQ(ContentX(), w * static_cast<float>(c.to));
        EXPECT_FLOAT_EQ(content.pageScrollRect->velocity.x, 0.0f);
    }
}

TEST_F(PayTableTest, ArrowsTurnThePagesAsARing) {
    screen.ReadyPayTable();
    content.pageScrollRect->OnClickLeft();
    EXPECT_EQ(Page(), 0);
    content.pageScrollRect->OnClickRight();
    EXPECT_EQ(Page(), 3);
    // The arrows are bound in the scene.
    engine.FindObject("InfoPanel/RightButton")->GetComponent<platform::Button>()->Press();
    EXPECT_EQ(Page(), 2);
}

TEST_F(PayTableTest, PicturesFollowTheSavedLanguage) {
    struct Case {
        int language;
        const char* first;
    };
    // Only 1 selects the English pictures here; 7 stands for a stored value outside the two
    // languages and gets the Japanese ones, like 0.
    for (Case c : {Case{1, "paytable/info_en_1"}, Case{0, "paytable/info_ja_1"}, Case{7, "paytable/info_ja_1"}}) {
        SCOPED_TRACE(c.language);
        SaveManager::SaveLanguageType(c.language);
        screen.PayInfoChangeLanguage();
        EXPECT_EQ(screen.payInfoPanel[0]->SpriteName(), c.first);
        // Panels count from 0 but pictures from 1, so panel 2 must show the name ending in 3; the
        // last character of the expected name is swapped for it.
        EXPECT_EQ(screen.payInfoPanel[2]->SpriteName(), std::string(c.first).replace(std::string(c.first).size() - 1, 1, "3"));
    }
}

}  // namespace
