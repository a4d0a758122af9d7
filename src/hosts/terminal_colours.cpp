#include "hosts/terminal_colours.h"

#include <array>

namespace orvantis {
namespace {

constexpr int darkColourCount = 8;

/// ANSI counts red, green, blue where the PC counts blue, green, red.
constexpr std::array<int, colourCount> ansiColours{0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

/// From the colour cube and the grey ramp, which no colour scheme changes.
constexpr std::array<int, colourCount> fixedColours{16,  19, 34, 37, 124, 127, 130, 248,
                                                    240, 63, 83, 87, 203, 207, 227, 231};

}  // namespace

TerminalColours terminalColoursOf(TextColours colours, int available) {
    const int fore = colourNumber(colours.fore);
    const int back = colourNumber(colours.back) % darkColourCount;

    if (available == 256) {
        return {.fore = fixedColours[fore], .back = fixedColours[back]};
    }
    // Where there are more than 256, the numbers from 8 up are RGB values.
    if (available >= colourCount && available < 256) {
        return {.fore = ansiColours[fore], .back = ansiColours[back]};
    }
    if (colours.fore == Colour::darkGrey && back == colourNumber(Colour::black)) {
        // Bold black would vanish where bold means only a heavier font.
        return {.fore = ansiColours[colourNumber(Colour::lightGrey)], .back = ansiColours[back], .dim = true};
    }
    return {.fore = ansiColours[fore % darkColourCount],
            .back = ansiColours[back],
            .bold = fore >= darkColourCount,
            .reverse = available < darkColourCount && back > colourNumber(Colour::blue)};
}

}  // namespace orvantis
