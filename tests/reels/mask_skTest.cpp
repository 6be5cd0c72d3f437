/*
 * Checks that mask_sk copies its list of drawing orders onto the graphics of its own object,
 * pairing them by position.
 */
#include "reels/mask_sk.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace {

// One order per graphic, in component order; graphics beyond the list keep
// their own.
TEST(mask_skTest, SetsTheDrawingOrderOfAsManyGraphicsAsItHasEntries) {
    platform::Engine engine{1};
    platform::GameObject& object = engine.CreateObject("Masked");
    // Kept inactive during setup, so mask_sk does its work on activation, when both images and
    // their preset orders are in place.
    object.SetActive(false);
    auto& first = object.AddComponent<platform::Image>();
    auto& second = object.AddComponent<platform::Image>();
    second.sortingOrder = 7;
    object.AddComponent<mask_sk>();
    object.SetActive(true);
    // The default list holds a single entry, 3000, so the second image keeps its 7.
    EXPECT_EQ(first.sortingOrder, 3000);
    EXPECT_EQ(second.sortingOrder, 7);

    platform::GameObject& other = engine.CreateObject("Other");
    other.SetActive(false);
    auto& a = other.AddComponent<platform::Image>();
    auto& b = other.AddComponent<platform::Image>();
    other.AddComponent<mask_sk>().m_queues = {3100, 3200};
    other.SetActive(true);
    EXPECT_EQ(a.sortingOrder, 3100);
    EXPECT_EQ(b.sortingOrder, 3200);
}

}  // namespace
