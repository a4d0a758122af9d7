/*
 * Reads Julian dates in the bottom row and logs each with its calendar date above it. A line is
 * either the help request, a number within range, which goes to logAnswer, or input that is
 * dropped without a message; the loop ends when editInputLine gives no line.
 */
#include "main/julian_date_calculator.h"

#include <array>

#include "engine/field_parsers.h"
#include "main/observer_text.h"
#include "main/tool_screen.h"
#include "platform/line_editor.h"
#include "platform/screen_rect.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr std::string_view title = "Zeitrechnung";

constexpr auto helpLines = std::to_array<std::string_view>({
    "Geben Sie bitte ein Julianisches Da-",
    "tum im Bereich -0.5 bis +5373484.4999",
    "ein und bestätigen Sie mit <EINGABE>."_cp,
    "",
    "Die Tasten <RÜCKSCHRITT> und <ENTF>"_cp,
    "erlauben dabei die Eingabekorrektur.",
    "",
    "Mit <ESC> oder <MAUS R> gelangen",
    "Sie wieder auf die Hauptebene.",
});

// Slightly above the limit in the help text, so that 5373484.4999 itself is accepted.
constexpr double largestInput = 5373484.49999;
constexpr int maxInputLength = 15;
constexpr TextPos inputPosition{textRows, 5};

void clearInputLine(TextScreen& screen) {
    // Draws the frame's two side bars again along with the blanks.
    screen.write({textRows, 1}, concat("│"_cp, repeated(' ', textColumns - 2), "│"_cp), normalText);
}

void logAnswer(TextScreen& screen, double julianDate) {
    const TimeScales time = computeTimeScales({.currentJulianDate = julianDate}, {});
    screen.write(inputPosition, julianDateText(julianDate), normalText);
    screen.write({textRows, 42},
                 concat(shortWeekdayName(time.date), "  ", dateString(time.date), "  ",
                        universalTimeString(time), " UT"),
                 normalText);
    // The answer was written over the input row; scrolling by one moves it into the log, where row
    // 5 is the first to be lost.
    scrollScreenRect(screen, {5, 1, textRows, textColumns}, 1, Colour::black);
}

}  // namespace

void showJulianDateCalculator(Desktop& desktop) {
    const HiddenMouseCursor hidden(desktop.machine.screen);
    const Colour inputColour = hasColourGraphics(desktop.screenMode) ? Colour::cyan : normalText.fore;
    TextScreen& screen = desktop.text();
    drawToolHeading(screen, title, 78);
    drawFramedBox(screen, {3, 1, textRows, textColumns}, normalText, singleBorder, Inside::kept);
    clearInputLine(screen);

    while (const auto line = editInputLine(desktop.machine, inputPosition, maxInputLength, inputColour)) {
        clearInputLine(screen);
        if (upperCaseAscii(*line) == upperCaseAscii(helpRequest)) {
            showToolHelp(desktop, title, helpLines);
        } else if (const auto julianDate = parseRealField(*line, minJulianDate, largestInput)) {
            logAnswer(screen, *julianDate);
            // The scroll leaves the bottom row without its frame, so it is drawn anew.
            clearInputLine(screen);
        }
    }
}

}  // namespace orvantis
