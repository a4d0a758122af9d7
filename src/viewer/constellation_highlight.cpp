/*
 * Turns what the user typed into a constellation number, and makes that constellation stand out in
 * the chart on the screen. The blinking redraws nothing: the stars are drawn once in the palette
 * entry highlightColour, and then only that entry changes between white and black. The entry's own
 * look is therefore saved before and put back last.
 */
#include "viewer/constellation_highlight.h"

#include "charts/highlight.h"
#include "engine/field_parsers.h"
#include "text/german.h"
#include "text/strings.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;

// 16 rounds of 200 ms and 100 ms make 4.8 s, and the last lit 200 ms bring it to 5 s.
constexpr int blinkCount = 16;
constexpr Duration litLength = 200ms;
constexpr Duration darkLength = 100ms;
constexpr Duration monochromeLength = 4s;

/// Returns whether the user has cut the wait short.
bool waitOrProceed(Machine& machine, Duration length) {
    return waitFor(machine.input, machine.host.now() + length, &InputEvent::isConfirm).has_value();
}

void blink(Machine& machine) {
    const auto showFor = [&](Colour look, Duration length) {
        machine.screen.canvas.setPaletteEntry(highlightColour, standardPalette[colourNumber(look)]);
        return waitOrProceed(machine, length);
    };
    for (int count = 0; count < blinkCount; ++count) {
        if (showFor(Colour::white, litLength) || showFor(Colour::black, darkLength)) {
            // Leaves the entry white or black, whichever came last; the caller restores it.
            return;
        }
    }
    showFor(Colour::white, litLength);
}

}  // namespace

std::optional<int> findConstellation(const Catalogues& catalogues, std::string_view numberOrName) {
    // An empty beginning would fit the first name that is compared.
    if (numberOrName.empty()) {
        return std::nullopt;
    }
    if (const std::optional<int> number = parseIntegerField(numberOrName, 1, constellationCount)) {
        return number;
    }
    const std::string beginning = upperCaseGerman(numberOrName);
    const auto matches = [&](std::string_view name) {
        return fitTo(upperCaseGerman(name), lengthOf(beginning)) == beginning;
    };
    // The lowest number wins if several names begin alike, since both names of one constellation
    // are tried before the next.
    for (int number = 1; number <= constellationCount; ++number) {
        const ConstellationNameRecord& names = catalogues.constellationName(number);
        if (matches(names.searchName) || matches(names.displayName)) {
            return number;
        }
    }
    return std::nullopt;
}

void highlightConstellation(GraphicsLevel& level, int constellation) {
    Canvas& canvas = level.canvas;
    const std::string name =
        upperCaseGerman(level.session.catalogues.constellationName(constellation).displayName);
    level.showPrompt(concat("Das Sternbild ", name, " ..."), PromptHint::proceed);
    level.drawn.infoPanel.close(canvas);
    drawHighlightFigure(canvas, level.session, level.drawn, constellation);
    if (!hasColourGraphics(canvas.mode())) {
        waitOrProceed(level.machine, monochromeLength);
        return;
    }

    const Rgb ownLook = canvas.paletteEntry(highlightColour);
    drawHighlightStars(canvas, level.session, level.drawn, constellation, StarLook::highlighted);
    blink(level.machine);
    // The stars must leave the highlight entry before it gets its own look back, or they would
    // show in that look.
    drawHighlightStars(canvas, level.session, level.drawn, constellation, StarLook::natural);
    canvas.setPaletteEntry(highlightColour, ownLook);
    level.refreshGraphicInfo();
}

}  // namespace orvantis
