/*
 * Draws windows on the simulated text screen of DesktopFixture and compares the characters and
 * colours found there with literal values. A window appears on the desktop when it is constructed
 * and gives back the cells it covered when it is destroyed, so several tests end a scope or reset
 * an optional and then compare the whole screen with the background. Rectangles list first row,
 * first column, last row and last column, and the frame lies one cell outside them.
 */
#include "ui/window.h"

#include <deque>
#include <vector>

#include "desktop_fixture.h"

namespace orvantis {
namespace {

using Windows = DesktopFixture;

constexpr TextColours shadow{Colour::darkGrey, Colour::black};

TEST_F(Windows, ShowFrameTitleAndSeparatorInEachBorder) {
    struct Case {
        WindowLayout layout;
        const char* top;
        const char* separator;
        const char* bottom;
    };
    const TextRect interior{5, 11, 7, 20};
    // The interior is ten cells wide, so a title has its trailing blanks dropped, gets one blank
    // on either side and is centred, while a ten-letter title loses its last letter to the leading
    // blank. The borderless case gives its corners in reverse order and must still land in the
    // same place.
    for (const Case& c :
         std::vector<Case>{{{interior, "ABCD  "}, "┌── ABCD ──┐", "├──────────┤", "└──────────┘"},
                           {{interior, "ABCDEFGHIJ"}, "┌ ABCDEFGHI┐", "├──────────┤", "└──────────┘"},
                           {{.interior = {7, 20, 5, 11}, .borderType = BorderType::none},
                            "            ",
                            "────────────",
                            "            "},
                           {{.interior = interior,
                           .borderType = BorderType::doubleLine,
                           .movable = true,
                           .closable = true,
                           .sizable = true},
                            "=░░░░░░░░░░╗",
                            "╠══════════╣",
                            "╚══════════+"}}) {
        Window window(desktop, c.layout);
        window.drawSeparatorLine(2);
        window.drawSeparatorLine(4);
        EXPECT_EQ(pc.textAt({4, 10}, 12), c.top);
        EXPECT_EQ(pc.textAt({6, 10}, 12), c.separator);
        EXPECT_EQ(pc.textAt({8, 10}, 12), c.bottom);
    }
}

TEST_F(Windows, CastAShadowAsFarAsTheScreenReaches) {
    // The shadow is two columns wide and one row high, shifted right and down. A frame in rows 4
    // to 8 and columns 10 to 21 shades 4 * 2 cells beside it and 12 below; with its right edge in
    // column 79 only column 80 is left, which gives 4 + 11.
    const std::vector<std::pair<TextRect, int>> shadedCells{
        {{5, 11, 7, 20}, 4 * 2 + 12}, {{5, 69, 7, 78}, 4 + 11}, {{22, 11, 24, 20}, 4 * 2}, {windowLimits, 0}};
    for (const auto& [interior, expected] : shadedCells) {
        {
            const Window window(desktop, {interior});
            int count = 0;
            forEachCell(wholeTextScreen, [&](TextPos at) { count += pc.coloursAt(at) == shadow ? 1 : 0; });
            EXPECT_EQ(count, expected);
        }
        EXPECT_EQ(screen, background);
    }
}

TEST_F(Windows, CloseInAnyOrderAndRiseWhenDrawnIn) {
    std::optional<Window> lower(std::in_place, desktop, WindowLayout{{5, 10, 10, 30}, "lower"});
    std::optional<Window> middle(std::in_place, desktop, WindowLayout{{7, 15, 12, 35}, "middle"});
    std::optional<Window> upper(std::in_place, desktop, WindowLayout{{9, 20, 14, 40}, "upper"});
    EXPECT_EQ(desktop.windowStack.findWindowAtPoint({10, 25}), &*upper);

    // Positions count from the interior's first cell, so {6, 12} is screen row 10, column 21,
    // which the upper window covers until this write raises the lower one.
    lower->writeAt({6, 12}, "on top");
    EXPECT_EQ(pc.textAt({10, 21}, 11), "on top    │");
    middle.reset();
    lower.reset();
    const TextScreen remaining = screen;
    upper.reset();
    EXPECT_EQ(screen, background);

    upper.emplace(desktop, WindowLayout{{9, 20, 14, 40}, "upper"});
    EXPECT_EQ(screen, remaining);
}

TEST_F(Windows, OneOverTheMenuBarAndTheEleventhAreRefused) {
    Window tooHigh(desktop, {{2, 5, 6, 20}});
    tooHigh.writeAt({1, 1}, "text");
    tooHigh.addButton(1, {.text = "OK"});
    EXPECT_EQ(screen, background);

    // A deque leaves its elements where they are when it grows, so the window addresses known to
    // the desktop stay valid. The refused window above takes up none of the ten places.
    std::deque<Window> windows;
    for (int count = 1; count <= 11; ++count) {
        EXPECT_EQ(windows.emplace_back(desktop, WindowLayout{{5, 5, 6, 20}}).isOpen(), count <= 10);
    }
}

TEST_F(Windows, TextStylesClipWrapCentreAndScroll) {
    struct Case {
        TextStyle style;
        const char* text;
        const char* rows;  ///< After a further "*", which shows where the cursor stood.
    };
    // The styles without "AndStay" end the row, which scrolls the window when the last row is
    // full: the second word wrap case has lost its first row that way. The centred rows fit a
    // start column of half the free cells, rounded to even: 7 / 2 gives column 4 and 5 / 2 gives
    // column 2.
    for (const Case& c : std::vector<Case>{
             {TextStyle::clip, "ABCDEFGHIJKL", "ABCDEFGHIJ|*         |          |"},
             {TextStyle::clipAndStay, "ABC", "ABC*      |          |          |"},
             {TextStyle::wrap, "ABCDE FGHIJKL", "ABCDE FGHI|JKL       |*         |"},
             {TextStyle::wrapAndStay, "ABCDE FGHIJKL", "ABCDE FGHI|JKL*      |          |"},
             {TextStyle::wordWrapAndStay, "ABCDE FGHIJ K", "ABCDE     |FGHIJ K*  |          |"},
             {TextStyle::wordWrap, "ABCDEFGHIJ   KLMNO PQRSTU", "KLMNO     |PQRSTU    |*         |"},
             {TextStyle::centre, "ABC", "   ABC    |*         |          |"},
             {TextStyle::centre, "ABCDE", " ABCDE    |*         |          |"},
             {TextStyle::centre, "ABCDEFGHI", "ABCDEFGHI |*         |          |"}}) {
        Window window(desktop, {{5, 11, 7, 20}});
        window.writeWindowText(c.style, c.text);
        window.writeWindowText(TextStyle::clipAndStay, "*");
        EXPECT_EQ(pc.textAt({5, 11}, 10) + '|' + pc.textAt({6, 11}, 10) + '|' + pc.textAt({7, 11}, 10) + '|',
                  c.rows);
        window.clearCurrentWindow();
        EXPECT_EQ(pc.textAt({5, 10}, 12), "│          │");
    }
}

TEST_F(Windows, ElementsShowTheirStateAndLeaveBlanksWhenRemoved) {
    Window window(desktop, {{5, 11, 7, 70}});
    // The hot key position 9 lies beyond the text and falls back to the last letter, the "s" in
    // column 15. The button is on, so its two brackets are white as well.
    window.addButton(1, {.text = "Los  ", .hotKeyPos = 9, .at = {1, 1}, .on = true});
    window.addButton(2, {.type = ButtonType::checkBox, .text = "Netz", .at = {1, 9}});
    window.addButton(3, {.type = ButtonType::option, .text = "hoch", .at = {1, 18}, .on = true});
    window.addButton(4, {.type = ButtonType::horizontalScrollBar, .at = {1, 27}, .to = {1, 31}, .thumb = 9});
    window.addEditField(1, {.text = "Hamburg", .at = {1, 33}, .visibleLength = 4, .maxLength = 9});
    window.flipButtonState(2);
    EXPECT_EQ(pc.textAt({5, 11}, 37), "< Los > [X] Netz (♦) hoch ←░░█→ Hamb ");
    for (int col = 11; col <= 17; ++col) {
        EXPECT_EQ(pc.coloursAt({5, col}).fore == Colour::white, col == 11 || col == 15 || col == 17) << col;
    }

    window.removeButton(2);
    window.removeEditField(1);
    // Adding an element under a number in use replaces the old one, and the cells that the shorter
    // button no longer needs must turn blank.
    window.addButton(1, {.text = "X", .at = {1, 1}});
    EXPECT_EQ(pc.textAt({5, 11}, 37), "< X >            (♦) hoch ←░░█→      ");
}

}  // namespace
}  // namespace orvantis
