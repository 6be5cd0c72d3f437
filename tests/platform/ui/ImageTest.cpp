/*
 * Runs Image::FillPart over a table of fill methods, origins and amounts, and compares the visible
 * part as a Rect in fractions of the whole image, without needing an Engine.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ImageTest, FillShowsTheAmountFromItsOrigin) {
    using M = Image::FillMethod;
    struct Case {
        M method;
        int origin;
        float amount;
        Rect part;
    };
    // Origin 1 fills from the far edge: a horizontal 0.25 starts at x = 1 - 0.25 = 0.75. M::None
    // ignores the amount.
    const Case cases[] = {
        {M::None, 0, 0.3f, {0, 0, 1, 1}},
        {M::Horizontal, 0, 0.25f, {0, 0, 0.25f, 1}},
        {M::Horizontal, 1, 0.25f, {0.75f, 0, 0.25f, 1}},
        {M::Vertical, 0, 0.5f, {0, 0, 1, 0.5f}},
        {M::Vertical, 1, 0.5f, {0, 0.5f, 1, 0.5f}},
        {M::Horizontal, 0, 1.7f, {0, 0, 1, 1}},   // clamped
        {M::Horizontal, 0, -2.0f, {0, 0, 0, 1}},  // nothing shows
    };
    for (const Case& c : cases) {
        Image image;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        EXPECT_EQ(image.FillPart(), c.part) << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
    }
}

}  // namespace
}  // namespace platform
