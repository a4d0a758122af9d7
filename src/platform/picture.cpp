/*
 * Computes the true-colour picture of a screen. `renderScreen` goes cell by cell through glyphs
 * and the standard palette in text mode, and pixel by pixel through the canvas's own palette in
 * the graphics modes. `drawMouseCursor` then works on that finished picture, so it has to come
 * second, and with the same screen, whose mode decides the picture's size.
 */
#include "platform/picture.h"

#include <algorithm>
#include <array>

#include "platform/glyphs.h"
#include "platform/mouse_cursor_shapes.h"

namespace orvantis {
namespace {

constexpr int textCellHeight = 16;
constexpr int underlineTop = 13;
constexpr int underlineBottom = 14;
constexpr TrueColour fullWhite = 0xFFFFFF;

/// The bits of a colour number that a text background can have.
constexpr int darkColourBits = 7;

TrueColour trueColourOf(Rgb look) {
    const auto level = [](int intensity) -> TrueColour {
        // Scales to 0 to 255. Adding half the divisor rounds to the nearest level, and the cap
        // keeps a larger intensity from spilling into the neighbouring colour's byte.
        return (std::min(intensity, maxIntensity) * 255 + maxIntensity / 2) / maxIntensity;
    };
    return level(look.red) << 16U | level(look.green) << 8U | level(look.blue);
}

/// `inversion` is the bits to flip in both colour numbers.
void drawCell(Picture& picture, const TextScreen& text, TextPos position, BlinkPhase phase, int inversion) {
    const Cell cell = text.at(position);
    const TrueColour fore =
        trueColourOf(standardPalette[(colourNumber(cell.colours.fore) % colourCount) ^ inversion]);
    // The mask leaves background numbers 0 to 7, and an inversion of 7 stays in that range: colour
    // 7 on 0 turns into 0 on 7.
    const TrueColour back =
        trueColourOf(standardPalette[(colourNumber(cell.colours.back) & darkColourBits) ^ inversion]);
    // In the dark phase a blinking character is drawn as a space, so its background remains.
    const Glyph glyph(cell.colours.blinking && phase == BlinkPhase::dark ? ' ' : cell.character,
                      textCellHeight);
    const bool hasCursor = phase == BlinkPhase::lit && text.cursor() && text.cursor()->at == position;

    for (int y = 0; y < textCellHeight; ++y) {
        // A block fills all 16 rows of the cell, any other shape just rows 13 and 14.
        const bool inCursor = hasCursor && (text.cursor()->shape == TextCursor::Shape::block ||
                                            (y >= underlineTop && y <= underlineBottom));
        // Cells count from 1 and pixels from 0: the cell in row 2, column 3 starts at x 16, y 16.
        // The pointer then covers the 8 adjoining pixels of this row.
        TrueColour* const row =
            &picture.at({(position.col - 1) * glyphWidth, (position.row - 1) * textCellHeight + y});
        for (int x = 0; x < glyphWidth; ++x) {
            row[x] = inCursor || glyph.isSet(x, y) ? fore : back;
        }
    }
}

Picture renderText(const TextScreen& text, BlinkPhase phase) {
    Picture picture = blankPicture(textColumns * glyphWidth, textRows * textCellHeight);
    forEachCell(wholeTextScreen, [&](TextPos position) { drawCell(picture, text, position, phase, 0); });
    return picture;
}

Picture renderCanvas(const Canvas& canvas) {
    // The palette is converted once, so that each pixel costs only a lookup.
    std::array<TrueColour, 256> looks{};
    for (std::size_t entry = 0; entry < looks.size(); ++entry) {
        looks[entry] = trueColourOf(canvas.paletteEntry(static_cast<Colour>(entry)));
    }
    Picture picture = blankPicture(canvas.bounds().width(), canvas.bounds().height());
    std::ranges::transform(canvas.pixels(), picture.pixels.begin(),
                           [&](Colour colour) { return looks[colourNumber(colour)]; });
    return picture;
}

void drawShape(Picture& picture, const MouseCursorShape& shape, Point pointer) {
    for (int y = 0; y < mouseCursorSize; ++y) {
        for (int x = 0; x < mouseCursorSize; ++x) {
            // Shifts the shape so that its hot spot, not its corner, lies on the pointer.
            const Point point = pointer + Point{x - shape.hotSpot.x, y - shape.hotSpot.y};
            const unsigned bit = 0x8000U >> x;
            // Near an edge, part of the shape hangs over the picture; those pixels are skipped.
            if (picture.bounds().contains(point)) {
                // The AND must come before the XOR. Screen bit 1 keeps the pixel and 0 blackens
                // it; cursor bit 1 then inverts the result. So 0 and 0 give black, 0 and 1 white,
                // 1 and 0 the old pixel, and 1 and 1 its inverse: 0x0000AA becomes 0xFFFF55.
                picture.at(point) &= (shape.screenMask[y] & bit) != 0 ? fullWhite : 0;
                picture.at(point) ^= (shape.cursorMask[y] & bit) != 0 ? fullWhite : 0;
            }
        }
    }
}

}  // namespace

Picture blankPicture(int width, int height) {
    // The cast makes the product a size_t before it can overflow an int. The pixels start as 0,
    // which is black.
    return {width, height, std::vector<TrueColour>(static_cast<std::size_t>(width) * height)};
}

bool blinks(const Screen& screen) {
    if (screen.mode() != ScreenMode::text) {
        return false;
    }
    // The text cursor alone is enough, as it is drawn in the lit phase only.
    bool found = screen.text.cursor().has_value();
    forEachCell(wholeTextScreen,
                [&](TextPos position) { found = found || screen.text.at(position).colours.blinking; });
    return found;
}

Picture renderScreen(const Screen& screen, BlinkPhase phase) {
    return screen.mode() == ScreenMode::text ? renderText(screen.text, phase) : renderCanvas(screen.canvas);
}

void drawMouseCursor(Picture& picture, const Screen& screen, Point pointer) {
    if (!screen.mouseCursor.visible) {
        return;
    }
    pointer = screen.mouseCursor.confined(pointer);
    if (screen.mode() != ScreenMode::text) {
        drawShape(picture, shapeOf(screen.mouseCursor.shape), pointer);
    } else if (wholeTextScreen.contains(cellUnder(pointer))) {
        // The cell is drawn anew from the text, not inverted in the picture, and as lit: under the
        // pointer a blinking character stays visible in both phases.
        drawCell(picture, screen.text, cellUnder(pointer), BlinkPhase::lit, darkColourBits);
    }
}

}  // namespace orvantis
