/*
 * Paints the main screen afresh from the session: it clears the area, then draws frames, fixed
 * labels and current values in that order. One set of time scales is taken at the start and used
 * for both boxes and values, so the clocks, dates and rise and set times belong to the same
 * instant. Nothing is kept between calls, and because of the clearing a shorter value leaves no
 * remains of a longer one.
 */
#include "main/status_screen.h"

#include <string>
#include <vector>

#include "main/observer_text.h"
#include "platform/screen_rect.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

// Refers to text that must outlive it, here string literals.
struct PlacedText {
    TextPos at;
    std::string_view text;
};

// Owns its text, since values are put together anew for each drawing.
struct Value {
    TextPos at;
    std::string text;
};

// Stands in the upper left corner of a box that takes clicks.
constexpr std::string_view clickMarker = "■"_cp;

// The two labels that depend on the options, zone time and twilight, are added by drawLabels.
constexpr auto labels = std::to_array<PlacedText>({
    {{4, 3}, "Standort"},         {{6, 3}, "Geogr. Breite"},    {{8, 3}, "Geogr. Länge"_cp},
    {{11, 3}, "UT-Datum"},        {{13, 3}, "Korrektur"},       {{15, 3}, "Jul. Datum"},
    {{18, 3}, "Weltzeit"},        {{20, 3}, "Ortszeit"},        {{4, 32}, "Weltsternzeit"},
    {{6, 32}, "Ortssternzeit"},   {{8, 32}, "Dynamische Zeit"}, {{11, 32}, "Ekliptik"},
    {{13, 32}, "Äquinoktium"_cp}, {{16, 38}, "Aktive Grafik"},  {{21, 32}, "Farbpalette"},
    {{4, 65}, "S O N N E"},       {{6, 60}, "Aufgang"},         {{8, 60}, "Untergang"},
    {{11, 66}, "M O N D"},        {{13, 60}, "Aufgang"},        {{15, 60}, "Untergang"},
    {{20, 60}, "Beginn"},         {{22, 60}, "Ende"},
});

// These rows cover presentationField, the upper right corner of the chart box, so they have to be
// written after its frame.
constexpr auto presentationFieldRows = std::to_array<PlacedText>({
    {{15, 53}, clickMarker},
    {{16, 53}, "│ P"_cp},
    {{17, 53}, "╘═══╣"_cp},
});

void drawBoxes(TextScreen& screen, const Session& session, const TimeScales& time, TextColours colours) {
    const auto drawBox = [&](TextRect box, bool takesClicks) {
        drawFramedBox(screen, box, colours, raisedBorder, Inside::kept);
        if (takesClicks) {
            screen.write(box.topLeft(), clickMarker, colours);
        }
    };
    const bool hasGraphics = session.screenMode != ScreenMode::text;
    drawBox(placeBox, true);
    drawBox(dateBox, true);
    drawBox(timeBox, true);
    drawBox(siderealBox, false);
    // The equinox can be clicked just while it differs from the active date; once both are equal,
    // there is nothing to adopt.
    drawBox(equinoxBox, hasGraphics && time.date != session.catalogues.equinoxDate());
    drawBox(activeChartBox, hasGraphics);
    // Palettes can be chosen in VGA mode alone.
    drawBox(paletteBox, session.screenMode == ScreenMode::vga);
    drawBox(sunBox, false);
    drawBox(moonBox, false);
    drawBox(twilightBox, true);
    if (hasGraphics) {
        for (const auto& [at, text] : presentationFieldRows) {
            screen.write(at, text, colours);
        }
    }
}

void drawLabels(TextScreen& screen, const Options& options, TextColours colours) {
    for (const auto& [at, text] : labels) {
        screen.write(at, text, colours);
    }
    screen.write({22, 3}, concat("Zonenzeit (", zoneName(options.observer.zoneOffsetHours), ")"), colours);
    screen.write({18, 62}, concat(cutTo(twilightName(options.twilightKind), 4), ". DÄMMERUNG"_cp), colours);
}

// Just the sign is looked at, so the shift has to be -1, 0 or 1. The three texts are equally long,
// 7 characters, and end in the same column.
std::string dayShiftText(int zoneDayShift) {
    if (zoneDayShift == 0) {
        return std::string("±0 Tage"_cp);
    }
    return zoneDayShift > 0 ? " +1 Tag" : " -1 Tag";
}

// The room is the 25 columns between the borders. A title of 11 characters gets (25 - 11) / 2 = 7
// blanks and so starts in column 39. A longer title is cut.
std::string centredTitle(std::string_view title) {
    constexpr int room = activeChartBox.width() - 2;
    return concat(repeated(' ', roundToInt((room - lengthOf(title)) / 2.0)), cutTo(title, room));
}

// The start columns are chosen so that texts of fixed width end just inside the right border: the
// palette name, cut or padded to 12 characters, runs from column 45 to 56, with the border in 57.
// The date is that of Universal Time, unlike in the result tables, and the day shift below it
// leads to the zone's date.
std::vector<Value> valuesOf(Session& session, const TimeScales& time) {
    constexpr int paletteNameRoom = 12;
    const Observer& observer = session.options.observer;
    const RiseSetTimes sun = session.riseSetTable.times(Body::sun, time, observer);
    const RiseSetTimes moon = session.riseSetTable.times(Body::moon, time, observer);
    // The twilight kind takes the place of a body here; its rise and set texts are shown as the
    // beginning and the end.
    const RiseSetTimes twilight = session.riseSetTable.times(session.options.twilightKind, time, observer);
    return {
        {{4, 11}, placeNameText(observer)},
        {{6, 21}, latitudeText(observer)},
        {{8, 20}, longitudeText(observer)},
        {{11, 15}, concat(shortWeekdayName(time.date), ' ', dateString(time.date))},
        {{13, 22}, dayShiftText(time.zoneDayShift)},
        {{15, 15}, julianDateText(time.currentJulianDate)},
        {{18, 21}, universalTimeString(time)},
        {{20, 21}, localMeanTimeString(time)},
        {{22, 21}, zoneTimeString(time)},
        {{4, 49}, greenwichSiderealString(time)},
        {{6, 49}, localSiderealString(time)},
        {{8, 49}, dynamicTimeString(time)},
        {{11, 49}, obliquityString(time)},
        {{13, 46}, dateString(session.catalogues.equinoxDate())},
        {{18, 32}, centredTitle(session.activeChartTitle())},
        {{21, 45}, padLeft(cutTo(session.options.paletteFile, paletteNameRoom), paletteNameRoom)},
        {{6, 74}, sun.riseText()},
        {{8, 74}, sun.setText()},
        {{13, 74}, moon.riseText()},
        {{15, 74}, moon.setText()},
        {{20, 74}, twilight.riseText()},
        {{22, 74}, twilight.setText()},
    };
}

void drawStatusScreen(TextScreen& screen, Session& session, Colour back) {
    const bool inColour = hasColourText(session.screenMode);
    // Without colour text, frames and values still differ in brightness, light grey against white.
    const TextColours frameColours{inColour ? Colour::cyan : Colour::lightGrey, back};
    const TextColours valueColours{inColour ? Colour::lightGrey : Colour::white, back};
    const TimeScales time = session.timeScales();

    drawBoxes(screen, session, time, frameColours);
    drawLabels(screen, session.options, frameColours);
    for (const auto& [at, text] : valuesOf(session, time)) {
        screen.write(at, text, valueColours);
    }
}

}  // namespace

void drawMainScreen(TextScreen& screen, Session& session) {
    const Colour back = hasColourText(session.screenMode) ? Colour::blue : Colour::black;
    // The first row and the last are left out, because the menu bar and the status row stand
    // there.
    screen.clear({Colour::white, back}, {2, 1, textRows - 1, textColumns});
    drawStatusScreen(screen, session, back);
}

}  // namespace orvantis
