// What the monitor makes of the screen's memory: pixels in true colour.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace orvantis {

/// 0xRRGGBB.
using TrueColour = std::uint32_t;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<TrueColour> pixels;  ///< Row by row from the top.

    Rect bounds() const { return {0, 0, width - 1, height - 1}; }
    TrueColour& at(Point point) { return pixels[point.y * width + point.x]; }
    const TrueColour& at(Point point) const { return pixels[point.y * width + point.x]; }
};

Picture blankPicture(int width, int height);

/// In the dark phase the text cursor and blinking characters are not to be seen.
enum class BlinkPhase { lit, dark };

/// Whether the two phases look different.
bool blinks(const Screen& screen);

/// One pixel for each of a graphics mode's, and 640 x 400 for the text mode. Without the mouse cursor.
Picture renderScreen(const Screen& screen, BlinkPhase phase = BlinkPhase::lit);

/// Lays the screen's mouse cursor over its picture, if it is visible: its shape in the graphics modes,
/// an inverted cell in the text mode. The pointer is in the units of mouse events.
void drawMouseCursor(Picture& picture, const Screen& screen, Point pointer);

}  // namespace orvantis
