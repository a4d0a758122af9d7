/*
 * Tests saving, framing and scrolling of rectangles on the text screen of 25 rows and 80 columns.
 * Rectangles are given as top, left, bottom and right, counted from 1.
 */
#include "platform/screen_rect.h"

#include <gtest/gtest.h>

#include "support/scripted_pc.h"

namespace orvantis {
namespace {

struct ScreenRect : testing::Test {
    ScriptedPc pc;
    TextScreen& screen = pc.machine.screen.text;
};

TEST_F(ScreenRect, AnImageThatReachesPastTheScreenIsClipped) {
    screen.write({1, 1}, "abc", {});
    screen.write({2, 1}, "def", {});
    const ScreenRectImage image = saveScreenRect(screen, {1, 1, 2, 3});
    screen.clear();

    // Only "ab" fits into columns 79 and 80, and row 26 does not exist. The image placed at row 0
    // is not drawn at all, not even its second row.
    restoreScreenRect(screen, {25, 79}, image);
    restoreScreenRect(screen, {0, 1}, image);

    TextScreen expected;
    expected.write({25, 79}, "ab", {});
    EXPECT_EQ(screen, expected);
}

TEST_F(ScreenRect, AFrameKeepsOrFillsItsInsideAndMustFit) {
    screen.write({2, 1}, "........", {});
    drawFramedBox(screen, {1, 1, 3, 3}, {}, raisedBorder, Inside::kept);
    drawFramedBox(screen, {1, 4, 3, 6}, {}, "12345678", Inside::filled);
    // A box two columns wide and one that reaches column 81 are not drawn, so the dots in columns
    // 7 and 8 remain.
    drawFramedBox(screen, {1, 7, 3, 8}, {}, singleBorder, Inside::filled);
    drawFramedBox(screen, {1, 7, 3, 81}, {}, singleBorder, Inside::filled);

    EXPECT_EQ(pc.textAt({1, 1}, 8), "┌─╖┌─┐  ");
    EXPECT_EQ(pc.textAt({2, 1}, 8), "│.║│ │..");
    EXPECT_EQ(pc.textAt({3, 1}, 8), "╘═╝└─┘  ");
}

TEST_F(ScreenRect, ScrollingSparesTheMenuBarAndFillsWithADarkBackground) {
    screen.write({3, 1}, "ab", {});
    // Scrolling by 0 moves nothing. The next call names its rows in reverse and still moves column
    // 1 up by one, so a leaves b behind.
    scrollScreenRect(screen, {1, 1, 3, 2}, 0, Colour::black);
    scrollScreenRect(screen, {3, 1, 2, 1}, 1, Colour::lightCyan);

    EXPECT_EQ(pc.textAt({2, 1}, 2) + pc.textAt({3, 1}, 2), "a  b");
    EXPECT_EQ(pc.coloursAt({3, 1}), (TextColours{Colour::black, Colour::cyan}));
}

}  // namespace
}  // namespace orvantis
