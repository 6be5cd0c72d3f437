#include "platform/sdl/SdlTextCache.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <string>

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"

namespace platform::sdl {
namespace {

// The cache draws with the target's renderer, so target_ has to be declared before cache_ and is
// destroyed after it.
class SdlTextCacheTest : public ::testing::Test {
protected:
    SdlLibraries libs_{0};
    SdlOffscreenTarget target_{256, 64};
    SdlTextCache cache_{target_.renderer(), FontLocator::FindForLabels()};
    const SDL_Color white_{255, 255, 255, 255};
    const SDL_Color black_{0, 0, 0, 255};
};

TEST_F(SdlTextCacheTest, SameLabelIsOneTextureAndAnyChangeIsAnother) {
    const auto* a = cache_.Get("MEDALS 12.50", 24, white_, 0, black_, TTF_WRAPPED_ALIGN_CENTER, 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(cache_.Get("MEDALS 12.50", 24, white_, 0, black_, TTF_WRAPPED_ALIGN_CENTER, 0), a);
    EXPECT_EQ(cache_.size(), 1u);
    cache_.Get("MEDALS 12.50", 24, {255, 255, 0, 255}, 0, black_, TTF_WRAPPED_ALIGN_CENTER, 0);
    cache_.Get("MEDALS 12.50", 25, white_, 0, black_, TTF_WRAPPED_ALIGN_CENTER, 0);
    cache_.Get("MEDALS 12.50", 24, white_, 2, black_, TTF_WRAPPED_ALIGN_CENTER, 0);
    // One entry for the repeated request, plus one each for the changed colour, size and outline.
    EXPECT_EQ(cache_.size(), 4u);
    EXPECT_EQ(cache_.Get("", 24, white_, 0, black_, 0, 0), nullptr);
}

// A caption fitted to a width: a line too wide comes back at the largest
// size that fits (its widest line, outline included), a line that fits keeps
// its size, and the size never falls below half.
TEST_F(SdlTextCacheTest, FitPixelSizeShrinksOnlyWhatIsTooWideAndNoFurtherThanHalf) {
    const std::string caption = "グラスゲームへ ▶";
    const int natural = cache_.WidestLine(caption, 34, 3);
    ASSERT_GT(natural, 260);
    const int fitted = cache_.FitPixelSize(caption, 34, 3, 260);
    EXPECT_LT(fitted, 34);
    EXPECT_LE(cache_.WidestLine(caption, fitted, 3), 260);
    EXPECT_GT(cache_.WidestLine(caption, fitted + 1, 3), 260);
    EXPECT_EQ(cache_.FitPixelSize("OK", 34, 3, 260), 34);
    // The widest of the written lines decides.
    EXPECT_EQ(cache_.FitPixelSize("OK\n" + caption, 34, 3, 260), fitted);
    EXPECT_EQ(cache_.FitPixelSize(caption, 34, 3, 20), 17);
}

TEST_F(SdlTextCacheTest, OutlineAndLetterSpacingWidenTheLabel) {
    const auto* plain = cache_.Get("ダーツ", 30, white_, 0, black_, TTF_WRAPPED_ALIGN_LEFT, 0);
    const auto* outlined = cache_.Get("ダーツ", 30, white_, 3, black_, TTF_WRAPPED_ALIGN_LEFT, 0);
    const auto* spaced = cache_.Get("ダーツ", 30, white_, 0, black_, TTF_WRAPPED_ALIGN_LEFT, 0, 10);
    ASSERT_TRUE(plain && outlined && spaced);
    // An outline of 3 adds 3 pixels on both sides, hence 6.
    EXPECT_EQ(outlined->width, plain->width + 6);
    EXPECT_NEAR(spaced->width, plain->width + 20, 2) << "two gaps of 10 between three letters";
    const auto* twoLines = cache_.Get("A\nB", 30, white_, 0, black_, TTF_WRAPPED_ALIGN_LEFT, 0, 4);
    ASSERT_TRUE(twoLines);
    EXPECT_GE(twoLines->height, 2 * 30);
}

// An outlined label wraps where its fill does: the outline only adds its
// rim, never a line of its own (a dark copy of the last word under the text).
TEST_F(SdlTextCacheTest, OutlineAndFillWrapOnTheSameLines) {
    const char* texts[] = {
        "\n\nClick the place you want to know to display the explanation.",
        "BET\n\nIt is the number of medals bet on one line. Click left and right to decide the amount.",
        "知りたい箇所をクリックすると、説明が表示されます。",
        "averyveryverylongwordwithoutanyspaceinit",
    };
    SdlTextCache latin{target_.renderer(), FontLocator::FindForLabels(), FontLocator::FindForLatinLabels()};
    for (SdlTextCache* cache : {&cache_, &latin}) {
        for (const char* text : texts) {
            for (int wrap : {120, 233, 300, 487, 520}) {
                const auto* fill = cache->Get(text, 22, white_, 0, black_, TTF_WRAPPED_ALIGN_LEFT, wrap);
                const auto* outlined = cache->Get(text, 22, white_, 3, black_, TTF_WRAPPED_ALIGN_LEFT, wrap);
                ASSERT_NE(fill, nullptr);
                ASSERT_NE(outlined, nullptr);
                EXPECT_EQ(outlined->height, fill->height + 2 * 3) << text << " at " << wrap;
                if (std::string(text).find(' ') != std::string::npos) EXPECT_LE(fill->width, wrap + 3) << text << " at " << wrap;
            }
        }
    }
}

// English texts (Latin letters only) are set in a proportional font: "iiii"
// is much narrower than "MMMM"; Japanese keeps its font.
TEST_F(SdlTextCacheTest, LatinTextsUseAProportionalFont) {
    if (FontLocator::FindForLatinLabels().empty()) GTEST_SKIP() << "no proportional font on this system";
    SdlTextCache latin{target_.renderer(), FontLocator::FindForLabels(), FontLocator::FindForLatinLabels()};
    const auto* narrow = latin.Get("iiiiiiii", 30, white_, 0, black_, TTF_WRAPPED_ALIGN_LEFT, 0);
    const auto* wide = latin.Get("MMMMMMMM", 30, white_, 0, black_, TTF_WRAPPED_ALIGN_LEFT, 0);
    ASSERT_NE(narrow, nullptr);
    ASSERT_NE(wide, nullptr);
    EXPECT_LT(narrow->width * 2, wide->width);
    const auto* mixed = latin.Get("iiiiiiiiダ", 30, white_, 0, black_, TTF_WRAPPED_ALIGN_LEFT, 0);
    ASSERT_NE(mixed, nullptr);
    EXPECT_GT(mixed->width, narrow->width * 2) << "a Japanese text keeps the Japanese font's even letters";
}

TEST_F(SdlTextCacheTest, CountingLabelDoesNotGrowTheCacheWithoutBound) {
    for (int frame = 0; frame < 1000; ++frame) {
        ASSERT_TRUE(cache_.Get(std::to_string(100000 + frame), 20, white_, 0, black_, 0, 0));
        cache_.NextFrame();
    }
    // A thousand different texts pass through, one per frame. The bound leaves room above the soft
    // limit for the recent frames' labels.
    EXPECT_LE(cache_.size(), static_cast<std::size_t>(SdlTextCache::kSoftLimit) + SdlTextCache::kKeepFrames + 1);
}

// A caption zooming through every pixel size keeps a few faces open, and a
// face resized to a size sets the label exactly as a face opened at it.
TEST_F(SdlTextCacheTest, AZoomingCaptionResizesAFewFacesInsteadOfOpeningOnePerSize) {
    for (int px = 1; px <= 75; ++px) {
        ASSERT_TRUE(cache_.Get("BIG WIN", px, white_, 2, black_, TTF_WRAPPED_ALIGN_CENTER, 0)) << px;
        cache_.NextFrame();
    }
    EXPECT_LE(cache_.faces(), SdlTextCache::kMaxFaces);
    SdlTextCache fresh{target_.renderer(), FontLocator::FindForLabels()};
    for (int px : {12, 40, 75}) {
        const auto* resized = cache_.Get("JACKPOT 1,000", px, white_, 3, black_, TTF_WRAPPED_ALIGN_CENTER, 0);
        const auto* opened = fresh.Get("JACKPOT 1,000", px, white_, 3, black_, TTF_WRAPPED_ALIGN_CENTER, 0);
        ASSERT_TRUE(resized && opened);
        EXPECT_EQ(resized->width, opened->width) << px;
        EXPECT_EQ(resized->height, opened->height) << px;
    }
}

// Big labels are held to a pixel budget, whatever their count, without
// dropping any label of the frame being drawn.
TEST_F(SdlTextCacheTest, PixelsHeldStayWithinTheBudgetAndThisFramesLabelsStay) {
    const SdlTextCache::Entry* first = nullptr;
    for (int frame = 0; frame < 60; ++frame) {
        const auto* e = cache_.Get("WIN " + std::to_string(frame), 160, white_, 4, black_, TTF_WRAPPED_ALIGN_CENTER, 0);
        ASSERT_TRUE(e);
        if (frame == 59) first = e;
        cache_.NextFrame();
    }
    EXPECT_LE(cache_.bytes(), SdlTextCache::kMaxBytes);
    const auto* again = cache_.Get("WIN 59", 160, white_, 4, black_, TTF_WRAPPED_ALIGN_CENTER, 0);
    EXPECT_EQ(again, first);
    const auto* b = cache_.Get("WIN 60", 160, white_, 4, black_, TTF_WRAPPED_ALIGN_CENTER, 0);
    const auto* c = cache_.Get("WIN 61", 160, white_, 4, black_, TTF_WRAPPED_ALIGN_CENTER, 0);
    ASSERT_TRUE(b && c);
    EXPECT_EQ(cache_.Get("WIN 59", 160, white_, 4, black_, TTF_WRAPPED_ALIGN_CENTER, 0), first) << "used this frame";
}

}  // namespace
}  // namespace platform::sdl
