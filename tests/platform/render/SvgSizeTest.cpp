/*
 * Checks how a picture's size is read from the text of its SVG root tag, and that the backend
 * without a display reports that size for real art files.
 */
#include "platform/render/SvgSize.h"

#include <gtest/gtest.h>


#include "platform/render/NullRenderBackend.h"

namespace platform {
namespace {

TEST(SvgSizeTest, RootSizeFromWidthAndHeightOrViewBox) {
    struct Case {
        const char* svg;
        std::optional<Vec2> size;
    };
    // Plain numbers and px values win over the viewBox: the second case gives 40 by 20, not 4 by
    // 2. Units such as mm, or a zero side, give no size when there is no viewBox to fall back on.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128">)", Vec2{256, 128}},
        {R"(<?xml version="1.0"?><svg width='40px' height='20px' viewBox="0 0 4 2">)", Vec2{40, 20}},
        {R"(<svg viewBox="0 0 160 240" xmlns="http://www.w3.org/2000/svg">)", Vec2{160, 240}},
        {R"(<svg width="100%" height="100%" viewBox="0,0,30,10">)", Vec2{30, 10}},  // percentages defer to the box
        {R"(<svg stroke-width="3" width="12" height="9">)", Vec2{12, 9}},           // not fooled by stroke-width
        {R"(<svg width="10mm" height="5mm">)", std::nullopt},
        {R"(<svg width="0" height="5">)", std::nullopt},
        {"no picture here", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = SvgSize::FromText(c.svg);
        // Stops on a mismatch, so that both optionals hold a value where they are dereferenced
        // below.
        ASSERT_EQ(got.has_value(), c.size.has_value()) << c.svg;
        if (got) {
            EXPECT_EQ(*got, *c.size) << c.svg;
        }
    }
}

TEST(SvgSizeTest, HeadlessSpritesHaveTheShippedArtsSize) {
    const AssetLocator assets = AssetLocator::Find();
    // The size checks need the art files, so the test ends here if they cannot be located.
    ASSERT_TRUE(assets.valid());
    NullRenderBackend backend{assets};
    const auto board = backend.LoadSprite("dartboard");
    ASSERT_TRUE(board);
    EXPECT_FLOAT_EQ(board->width, 256);
    EXPECT_FLOAT_EQ(board->height, 256);
    EXPECT_FLOAT_EQ(backend.LoadSprite("not_drawn_yet")->width, 100) << "unknown art keeps the stand-in size";
}

}  // namespace
}  // namespace platform
