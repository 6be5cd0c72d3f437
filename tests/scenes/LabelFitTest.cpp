// Labels laid out by the real font stay where the screen means them to be,
// in both languages: a label's text inside its rectangle, a button's caption
// on its own lines (a long caption set smaller, not broken), and the pay
// table's notes inside their row's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "reels/PayItem.h"
#include "reels/PayTable.h"
#include "rules/DARTS_BORD_ARRY.h"
#include "scenes/TextDump.h"
#include "scenes/WinPresentationContent.h"
#include "support/FeatureSceneRun.h"
#include "support/GameSceneInLanguage.h"
#include "support/GameSceneRun.h"
#include "support/OffscreenShot.h"
#include "support/WonDartsMode.h"

namespace {

using platform::Text;
using platform::Vec2;

// Half a unit of rounding either way is not a fault.
constexpr float kSlack = 1.0f;

// The label's laid-out size with another text (the same style and box).
std::optional<Vec2> LaidOutAs(const Text& label, const std::string& text, platform::RenderBackend& backend) {
    Text& probe = const_cast<Text&>(label);
    const std::string kept = probe.text;
    probe.text = text;
    const auto laid = probe.LaidOutSize(backend);
    probe.text = kept;
    return laid;
}

// GET MEDALS is set on two lines in its narrow pill, as drawn.
bool TwoLinesOnPurpose(const Text& label) {
    const std::string path = label.gameObject().Path();
    return path.size() >= 24 && path.compare(path.size() - 24, 24, "AdvertisementButton/Text") == 0;
}

// What is wrong with a label as the font sets it, or "" when nothing: a
// line wider than its rectangle, more lines than its height holds (a line
// takes its font size; the leading above and below may overhang), or a
// button's caption broken where it is not written broken.
std::string Misfit(const Text& label, platform::RenderBackend& backend) {
    const auto laid = label.LaidOutSize(backend);
    const auto line = LaidOutAs(label, "A", backend);
    if (!laid || !line) return {};
    const int lines = static_cast<int>(std::lround(laid->y / line->y));
    std::string why;
    // Lines break by the fill's letters; the outline may stand out by its width.
    const float rim = label.outline ? 2 * label.outlineWidth : 0.0f;
    if (laid->x > label.size.x + rim + kSlack) {
        why = "wider than its rectangle (" + std::to_string(std::lround(laid->x)) + " of " +
              std::to_string(std::lround(label.size.x)) + ")";
    }
    if (static_cast<float>(lines) * label.fontSize > label.size.y + kSlack) {
        why += (why.empty() ? "" : "; ") + std::to_string(lines) + " lines of " + std::to_string(std::lround(label.fontSize)) +
               " in a rectangle " + std::to_string(std::lround(label.size.y)) + " high";
    }
    const platform::GameObject* parent = label.gameObject().parent();
    if (parent && parent->GetComponent<platform::Button>() && !TwoLinesOnPurpose(label)) {
        const auto written = static_cast<int>(std::count(label.text.begin(), label.text.end(), '\n')) + 1;
        if (lines > written) why += (why.empty() ? "" : "; ") + std::string("a caption broken onto more lines");
    }
    return why.empty() ? std::string() : label.gameObject().Path() + " \"" + label.text + "\": " + why;
}

std::vector<std::string> Misfits(const std::vector<const Text*>& labels, platform::RenderBackend& backend) {
    std::vector<std::string> out;
    for (const Text* label : labels) {
        if (std::string why = Misfit(*label, backend); !why.empty()) out.push_back(std::move(why));
    }
    return out;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

class LabelFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (platform::sdl::FontLocator::FindForLabels().empty()) GTEST_SKIP() << "no label font on this system";
    }
    offscreen_shot::Frame frame;
};

// A caption on a plate (a button's or a pill's image): its text stays
// inside the plate, whatever rectangle the label was given.
std::string OffItsPlate(const Text& label, platform::RenderBackend& backend) {
    const platform::GameObject* parent = label.gameObject().parent();
    const auto* plate = parent ? parent->GetComponent<platform::Image>() : nullptr;
    if (!plate || !parent->GetComponent<platform::Button>()) return {};
    const auto laid = label.LaidOutSize(backend);
    if (!laid) return {};
    const float rim = label.outline ? 2 * label.outlineWidth : 0.0f;
    const platform::Vec3 at = label.transform().localPosition;
    const float half = laid->x / 2;
    // Centred captions on the plate only (not a caption above a round key).
    if (label.alignment != platform::TextAnchor::MiddleCenter) return {};
    if (std::abs(at.y) > plate->size.y / 2) return {};
    if (at.x - half < -plate->size.x / 2 - rim - kSlack || at.x + half > plate->size.x / 2 + rim + kSlack) {
        return label.gameObject().Path() + " \"" + label.text + "\": wider than its plate (" + std::to_string(std::lround(laid->x)) +
               " of " + std::to_string(std::lround(plate->size.x)) + ")";
    }
    return {};
}

// Every screen a player reaches at rest, in both languages: the title, the
// options, the game.
TEST_F(LabelFitTest, EveryLabelOfTheTitleOptionsAndGameFitsInBothLanguages) {
    for (const char* scene : {"title", "option", "game"}) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(testing::Message() << scene << " in language " << language);
            platform::MemoryKeyValueStore store;
            FeatureSceneRun run({.scene = scene, .store = &store, .language = language});
            run.Run(2.0);
            std::vector<std::string> misfits = Misfits(VisibleLabels(run.engine), frame.backend);
            for (const Text* label : VisibleLabels(run.engine)) {
                if (std::string why = OffItsPlate(*label, frame.backend); !why.empty()) misfits.push_back(why);
            }
            EXPECT_TRUE(misfits.empty()) << Lines(misfits);
        }
    }
}

// A big win and a free spin award played through, in both languages: at
// every half second of the count, the banner, the amount, the award's
// screens and the series' counter, every shown label fits.
TEST_F(LabelFitTest, EveryLabelOfABigWinAndAFreeSpinAwardFitsInBothLanguages) {
    struct Case {
        const char* what;
        std::array<int, 5> stops;
        double seconds;
    };
    for (const Case& c : {Case{"big win", {4, 54, 20, 16, 24}, 12.0}, Case{"free spin award", {7, 0, 7, 0, 7}, 25.0}}) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << " in language " << language);
            LanguageStore fresh(language);
            GameSceneRun g({.store = &fresh.store, .seed = 20261223, .launch = GameSceneRun::StopsAt(c.stops)});
            g.Run(1.0);
            g.slot->Spin();
            std::set<std::string> misfits;
            for (double t = 0; t < c.seconds; t += 0.5) {
                g.Run(0.5);
                for (std::string& why : Misfits(VisibleLabels(g.engine), frame.backend)) misfits.insert(std::move(why));
                // A screen that waits for the player is taken on.
                for (const char* path : {"BeforeShakerSelectContinueButton", "ShakerButtonC", "AfterShakerSelectContinueButton"}) {
                    if (platform::GameObject* o = g.engine.FindObject(path, true); o && o->activeInHierarchy()) {
                        if (auto* b = o->GetComponent<platform::Button>()) b->Press();
                    }
                }
            }
            EXPECT_TRUE(misfits.empty()) << Lines({misfits.begin(), misfits.end()});
        }
    }
}

// The darts result board and the way on, below a ton and after one: the
// three darts, the total and the note inside the board; "GLASS GAME ▶" and
// "BACK TO SLOT" on one line each.
TEST_F(LabelFitTest, DartsResultBoardAndItsWayOnFitInBothLanguages) {
    constexpr int kT20 = static_cast<int>(DARTS_BORD_ARRY::SCORE_20_T_LINE3);
    constexpr int kT19 = static_cast<int>(DARTS_BORD_ARRY::SCORE_19_T_LINE3);
    constexpr int kBull = static_cast<int>(DARTS_BORD_ARRY::BULL);
    constexpr int kMiss = static_cast<int>(DARTS_BORD_ARRY::ZERO);
    for (int language : {0, 1}) {
        for (std::array<int, 3> darts : {std::array<int, 3>{kT20, kT19, kBull}, std::array<int, 3>{kT20, kMiss, kMiss}}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", first field " << darts[1]);
            platform::MemoryKeyValueStore store;
            SaveWonDartsMode(store, darts);
            FeatureSceneRun run({.scene = "Darts_mode_game", .store = &store, .language = language});
            EXPECT_EQ(Misfits(VisibleLabels(run.engine), frame.backend), std::vector<std::string>{})
                << "before the throws:" << Lines(Misfits(VisibleLabels(run.engine), frame.backend));
            for (int i = 0; i < 40 && !run.Shown("ResultPanel"); ++i) {
                run.Press("ThrowDarts1");
                run.Run(0.5);
            }
            run.Run(0.5);
            ASSERT_TRUE(run.Shown("ResultPanel"));
            const auto misfits = Misfits(VisibleLabels(run.engine), frame.backend);
            EXPECT_TRUE(misfits.empty()) << Lines(misfits);
        }
    }
}

// Every row of the pay table: its pays and its role note inside the label's
// rectangle and inside the row's frame (the plate's inner edge).
TEST_F(LabelFitTest, PayTableRowsKeepTheirTextsInsideTheirFrameInBothLanguages) {
    constexpr float kFrame = 4.0f;  // the row plate's border and its stroke
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        GameSceneInLanguage scene(language);
        WinPresentation& win = scene.win;
        std::vector<std::string> misfits;
        for (platform::GameObject* row : win.payTable.payTable->gameObject().Children()) {
            const auto* plate = row->GetComponent<platform::Image>();
            const auto* item = row->GetComponent<PayItem>();
            ASSERT_TRUE(plate && item);
            const float right = plate->size.x / 2 - kFrame, top = plate->size.y / 2 - kFrame;
            for (const auto& label : item->labels) {
                if (!label || label->text.empty()) continue;
                if (std::string why = Misfit(*label, frame.backend); !why.empty()) misfits.push_back(why);
                const auto laid = label->LaidOutSize(frame.backend);
                ASSERT_TRUE(laid);
                // Left-anchored in the middle of its rectangle.
                const platform::Vec3 at = label->transform().localPosition;
                const float x1 = at.x - label->size.x / 2 + laid->x;
                const float y0 = at.y - laid->y / 2, y1 = at.y + laid->y / 2;
                if (x1 > right + kSlack || y1 > top + kSlack || y0 < -top - kSlack) {
                    misfits.push_back(label->gameObject().Path() + " \"" + label->text + "\": leaves its row's frame (" +
                                      std::to_string(x1) + ", " + std::to_string(y0) + " to " + std::to_string(y1) + ")");
                }
            }
        }
        EXPECT_TRUE(misfits.empty()) << Lines(misfits);
    }
}

}  // namespace
