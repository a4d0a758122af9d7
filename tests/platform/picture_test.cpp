/*
 * Renders screens to pixels and compares them with stored pictures, or with each other where only
 * a difference matters. A Picture is first made from the Screen, then the mouse cursor is drawn
 * over it in a separate step. The last test turns this round and checks that ScriptedPc can read
 * text back from the pixels of a graphics screen, on which other tests rely.
 */
#include "platform/picture.h"

#include <string>

#include <gtest/gtest.h>

#include "support/scripted_pc.h"
#include "support/stored_picture.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

using enum Colour;

std::string codesFrom(int first, int count) {
    std::string text;
    // The counter is an int, so a range that ends at code 255 still terminates; a char could not
    // count past it.
    for (int code = first; code < first + count; ++code) {
        text += static_cast<char>(code);
    }
    return text;
}

TEST(Picture, TextModeShowsAllGlyphsAndColoursAndTheCursors) {
    Screen screen;
    // Four rows of 64 codes show all 256 characters, from 0 in the first cell to 255 in the last.
    for (int row = 1; row <= 4; ++row) {
        screen.text.write({row, 1}, codesFrom((row - 1) * 64, 64), {});
    }
    for (int colour = 0; colour < colourCount; ++colour) {
        // Row 6 shows each colour as the ink on blue, row 7 each as the background under yellow.
        screen.text.write({6, 1 + 4 * colour}, "Aa", {static_cast<Colour>(colour), blue});
        screen.text.write({7, 1 + 4 * colour}, "Aa", {yellow, static_cast<Colour>(colour)});
    }
    screen.text.showCursor({{6, 61}});
    Picture picture = renderScreen(screen);
    drawMouseCursor(picture, screen, mousePointOf({7, 5}));
    EXPECT_TRUE(matchesStoredPicture(picture, "text_mode"));
}

TEST(Picture, TheDarkPhaseHidesBlinkingCharactersAndTheTextCursor) {
    Screen plain;
    plain.text.write({1, 1}, "a ", {white, red});
    EXPECT_FALSE(blinks(plain));

    Screen blinking = plain;
    // The blinking b stands where the plain screen has a blank in the same colours, so in the dark
    // phase only the background may remain and both pictures must match.
    blinking.text.write({1, 2}, "b", {white, red, true});
    Screen withCursor = plain;
    withCursor.text.showCursor({{1, 1}, TextCursor::Shape::block});
    for (const Screen& screen : {blinking, withCursor}) {
        EXPECT_TRUE(blinks(screen));
        EXPECT_TRUE(renderScreen(screen, BlinkPhase::dark).pixels == renderScreen(plain).pixels);
        EXPECT_FALSE(renderScreen(screen, BlinkPhase::lit).pixels == renderScreen(plain).pixels);
    }
}

TEST(Picture, GraphicsGoThroughThePaletteAndMouseCursorsStayWithinTheirLimits) {
    Screen screen{.canvas = Canvas(ScreenMode::vga256)};
    constexpr auto ownColour = static_cast<Colour>(200);
    // The colour lies beyond the sixteen standard ones, so the picture can be right only if the
    // pixels are looked up in the palette of this canvas.
    screen.canvas.setPaletteEntry(ownColour, {10, 20, 40});
    screen.canvas.fillRectangle({0, 0, 319, 39}, ownColour);
    screen.canvas.write({7, 1}, "Änderungen speichern ? ┌─╖ 12°"_cp, yellow);
    Picture picture = renderScreen(screen);
    for (int shape = 1; shape <= 4; ++shape) {
        screen.mouseCursor.shape = static_cast<MouseShape>(shape);
        drawMouseCursor(picture, screen, {shape * 40, 12});
    }
    // Assigning a whole new cursor resets the fields that are not named. Here the limits are one
    // pixel in the lower right corner; the next cursor has default limits again but is hidden and
    // must leave no trace.
    screen.mouseCursor = {.shape = MouseShape::crosshair, .limits = Rect{319, 199, 319, 199}};
    drawMouseCursor(picture, screen, {160, 100});
    screen.mouseCursor = {.visible = false};
    drawMouseCursor(picture, screen, {160, 100});
    EXPECT_TRUE(matchesStoredPicture(picture, "mouse_cursors"));
}

TEST(ScriptedPc, ReadsTextInEveryGraphicsModeAlsoAcrossFrameLines) {
    using enum ScreenMode;
    for (const ScreenMode mode : {cga, hercules, ega, vga, vga256}) {
        ScriptedPc pc;
        pc.machine.setMode(mode);
        Canvas& canvas = pc.machine.screen.canvas;
        // The third range stops at code 126, so 127 is left out.
        for (const std::string& text :
             {codesFrom(32, 32), codesFrom(64, 32), codesFrom(96, 31), toCodePage("ÄÖÜäöüß°±─│►")}) {
            canvas.write({1, 1}, text, cyan);
            EXPECT_EQ(pc.textAt({1, 1}, static_cast<int>(text.size())), toUtf8Glyphs(text));
        }
        const int lastRow = geometryOf(mode).textRows;
        canvas.write({lastRow, 3}, "Mars: 12.5 AE", white);
        canvas.write({3, 3}, "Zone: +38.1°"_cp, white);
        const Point corner = cellArea(mode, {3, 3}).topLeft();
        // The frame's top and right sides run through the cells of "Zone" and its left side
        // through the blank before it. In a two-colour mode they have the same ink as the letters,
        // so the reader must recognise text with stray lines in its cells.
        canvas.drawRectangle({corner.x - 3, corner.y, cellArea(mode, {3, 6}).right, corner.y + 40},
                             lightGrey);
        EXPECT_EQ(pc.textAt({3, 1}, 16), "  Zone: +38.1°  ");
        EXPECT_TRUE(pc.shows("Mars: 12.5 AE")) << pc.screenText();
    }
}

}  // namespace
}  // namespace orvantis
