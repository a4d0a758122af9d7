/*
 * Draws one of four full-screen tables for a single instant and keeps it up until the user leaves.
 * The time scales and the body positions are computed once per opening and handed to the drawing
 * functions, so the parts of a table agree with each other. Drawing runs from the heading, which
 * clears the screen, through the box for place and time to the table itself. After that keys are
 * merely read, with help on F1, and the figures stay those of the moment of opening.
 */
#include "main/result_tables.h"

#include <array>

#include "engine/physical_ephemeris.h"
#include "main/observer_text.h"
#include "main/tool_screen.h"
#include "platform/screen_rect.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

// The help box starts its lines in row 9 and has its lower border in row 21, so twelve lines are
// the most it can hold.
constexpr auto helpLines = std::to_array<std::string_view>({
    "Hinweise zu den berechneten Daten",
    "finden Sie in der Programmdokumen-",
    "tation.",
    "",
    "Auf- u. Untergangszeiten   Kap. 5.5.1",
    "Geozentr. Koordinaten      Kap. 5.5.2",
    "Heliozentr. Koordinaten    Kap. 5.5.3",
    "Kartograf. Koordinaten     Kap. 5.5.4",
    "",
    "Mit <ESC> oder <MAUS R> gelangen Sie",
    "wieder auf die Hauptebene.",
});

/// From row 12 on.
constexpr auto physicalRowNames =
    std::to_array<std::string_view>({"SchD", "VisH", "Elong", "BelW", "Phase", "", "RotA RA", "RotA DE",
                                     "RotA PosW", "HelB / PlaB", "ZentrMer  I", "ZentrMer II"});

constexpr int firstRow = 12;
constexpr int nameColumn = 6;

/// The screen, and the three kinds of text on it.
struct Page {
    // Borrowed from the desktop, which must outlive the page.
    TextScreen& screen;
    ScreenMode screenMode;

    void head(int col, std::string_view text) const { screen.write({9, col}, text, markedText(screenMode)); }
    void label(TextPos at, std::string_view text) const { screen.write(at, text, normalText); }
    // Cyan sets the figures apart from the labels; without colour text, white has to do that.
    void value(TextPos at, std::string_view text) const {
        screen.write(at, text, {hasColourText(screenMode) ? Colour::cyan : Colour::white});
    }
    void number(TextPos at, std::string_view picture, double figure) const {
        value(at, formatPicture(picture, figure));
    }
};

// The row follows from the body's index and not from a running count, so a body that is left out
// does not move the others.
int rowOf(Body body) {
    return firstRow + static_cast<int>(bodyIndex(body));
}

// The physical table leaves the switch for the last return, which gives the function a result on
// every path without a default case.
std::string_view titleOf(ResultTable kind) {
    switch (kind) {
        case ResultTable::riseAndSet: return "Auf- und Untergangszeiten";
        case ResultTable::geocentric: return "Geozentrische Koordinaten";
        case ResultTable::heliocentric: return "Heliozentrische Koordinaten";
        case ResultTable::physical: break;
    }
    return "Kartografische Koordinaten";
}

void drawPlaceAndTime(const Page& page, const Observer& observer, const TimeScales& time) {
    drawFramedBox(page.screen, {3, 2, 7, 79}, normalText, singleBorder, Inside::kept);
    page.label({4, 3}, "Standort");
    // The text is 18 characters wide and ends in column 29, as do the latitude, 8 characters from
    // column 22, and the longitude, 9 from column 21.
    page.value({4, 12}, placeNameText(observer));
    page.label({5, 3}, "Geogr. Breite");
    page.value({5, 22}, latitudeText(observer));
    page.label({6, 3}, "Geogr. Länge"_cp);
    page.value({6, 21}, longitudeText(observer));
    page.label({4, 44}, "Datum");
    // The zone's date, because the clock below it and the rise and set times belong to that day.
    page.value({4, 64}, concat(shortWeekdayName(time.zoneDate), "  ", dateString(time.zoneDate)));
    page.label({5, 44}, "Jul. Datum");
    page.value({5, 65}, julianDateText(time.currentJulianDate));
    page.label({6, 44}, "Uhrzeit");
    const std::string clock = concat(zoneTimeString(time), ' ', zoneName(observer.zoneOffsetHours));
    // Right-aligned against the frame in column 79: a clock of 12 characters starts in column 67
    // and ends in 78.
    page.value({6, 79 - lengthOf(clock)}, clock);
}

void drawRiseAndSet(const Page& page, Session& session, const TimeScales& time) {
    page.head(nameColumn, "Objekt");
    page.head(36, "Aufgang");
    page.head(67, "Untergang");
    for (const Body body : validBodies(time.validPlanets)) {
        // The observer stands on the Earth, so it has no rising or setting.
        if (body == Body::earth) {
            continue;
        }
        const int row = body > Body::sun ? rowOf(body) + 1 : rowOf(body);  // the planets stand apart
        const RiseSetTimes times = session.riseSetTable.times(body, time, session.options.observer);
        page.label({row, nameColumn}, bodyName(body));
        page.value({row, 35}, times.riseText() + " Uhr");
        page.value({row, 67}, times.setText() + " Uhr");
    }
}

void drawPositionHeads(const Page& page, std::string_view longitude, std::string_view latitude) {
    page.head(nameColumn, "Objekt");
    page.head(20, longitude);
    page.head(35, latitude);
    page.head(51, "Entf. (AE)");
    page.head(66, "Entf. (km)");
}

// The longitude comes as finished text because the geocentric table writes it in hours and minutes
// and the heliocentric one in degrees. The distance is in astronomical units and is written a
// second time in kilometres.
void drawPositionRow(const Page& page, Body body, std::string_view longitude, double latitude,
                     double distance) {
    const int row = rowOf(body);
    page.label({row, nameColumn}, bodyName(body));
    page.value({row, 22}, longitude);
    page.number({row, 37}, "+##.##", latitude);
    page.number({row, 52}, "##.######", distance);
    page.number({row, 66}, "##########", distance * displayedKilometresPerAu);
}

void drawGeocentric(const Page& page, const BodyTables& bodies, Body validPlanets) {
    drawPositionHeads(page, "Rekt. (RA)", "Dekl. (DE)");
    for (const Body body : validBodies(validPlanets)) {
        const EquatorialPosition& place = bodies.geocentricPositionTable[body];
        // 15 degrees make one hour of right ascension: 82.5 degrees become 5.5, that is 5 hours 30
        // minutes.
        drawPositionRow(page, body, formatHoursMinutes(place.rightAscension / 15), place.declination,
                        place.distance);
    }
}

void drawHeliocentric(const Page& page, const BodyTables& bodies, Body validPlanets) {
    drawPositionHeads(page, "Länge (°l)"_cp, "Breite (°b)"_cp);
    for (const Body body : validBodies(validPlanets)) {
        // The Sun is the origin of heliocentric coordinates, so its row takes a default position
        // instead of an entry of the table.
        const EclipticPosition place =
            body == Body::sun ? EclipticPosition() : bodies.eclipticPositionTable[body];
        drawPositionRow(page, body, formatPicture("###.##", place.longitude), place.latitude, place.distance);
    }
}

// Each row number has to match the place of its name in physicalRowNames, counted from row 12; the
// empty name there keeps row 17 free between the two groups. Figures that a body does not get stay
// blank: the Sun has no elongation, limb angle or phase, the Moon no magnitude or rotation data,
// and just Jupiter has a second central meridian.
void drawPhysicalColumn(const Page& page, int col, Body body, const PhysicalEphemeris& physical) {
    constexpr std::string_view angle = " ###.#";
    page.number({12, col}, "####.#", physical.apparentDiameter);
    if (body != Body::sun) {
        page.number({14, col}, angle, physical.elongation);
        page.number({15, col}, angle, physical.brightLimbAngle);
        page.number({16, col}, " ### %", physical.illuminatedFraction * 100);
    }
    if (body != Body::moon) {
        page.number({13, col}, " +##.#", physical.visualMagnitude);
        page.value({18, col + 1}, formatHoursMinutes(physical.poleRightAscension / 15));
        page.number({19, col}, "+##.##", physical.poleDeclination);
        page.number({20, col}, angle, physical.axisAngle);
        page.number({21, col}, angle, physical.earthDeclination);
        page.number({22, col}, angle, physical.centralMeridian);
    }
    if (body == Body::jupiter) {
        page.number({23, col}, angle, physical.centralMeridianII);
    }
}

// The heading is one fixed text, and the columns below are set to end with its names: a figure six
// characters wide from column 17 ends in 22, under the last letter of "SONNE". The long row names
// reach column 13 and so into the Moon's column at 9, which works because the Moon writes nothing
// in their rows.
void drawPhysical(const Page& page, const PhysicalEphemerisTable& physicalEphemerisTable, Body validPlanets) {
    page.head(11, "MOND   SONNE    MER    VEN    MAR    JUP    SAT    URA    NEP    PLU");
    int row = firstRow;
    for (const std::string_view name : physicalRowNames) {
        page.label({row++, 3}, name);
    }
    drawPhysicalColumn(page, 9, Body::moon, physicalEphemerisTable[Body::moon]);
    int col = 17;
    // The column advances with each body drawn, so validBodies has to yield the Sun and then the
    // planets in the order of the heading. The Moon is already drawn, and the Earth has no column.
    for (const Body body : validBodies(validPlanets)) {
        if (body != Body::moon && body != Body::earth) {
            drawPhysicalColumn(page, col, body, physicalEphemerisTable[body]);
            col += 7;
        }
    }
}

// The heading clears the whole screen and must precede the boxes. The physical ephemeris is
// computed just for the table that shows it.
void drawTable(const Page& page, Session& session, ResultTable kind) {
    const TimeScales time = session.timeScales();
    const BodyTables bodies = computeAllBodies(time.centuriesJ2000, time.validPlanets);
    drawToolHeading(page.screen, titleOf(kind), 78);
    drawPlaceAndTime(page, session.options.observer, time);
    drawFramedBox(page.screen, {8, 2, 24, 79}, normalText, singleBorder, Inside::kept);
    switch (kind) {
        case ResultTable::riseAndSet: drawRiseAndSet(page, session, time); break;
        case ResultTable::geocentric: drawGeocentric(page, bodies, time.validPlanets); break;
        case ResultTable::heliocentric: drawHeliocentric(page, bodies, time.validPlanets); break;
        case ResultTable::physical:
            drawPhysical(page, computePhysicalEphemeris(bodies, time), time.validPlanets);
            break;
    }
}

}  // namespace

void showResultTables(Desktop& desktop, Session& session, ResultTable kind) {
    const HiddenMouseCursor hidden(desktop.machine.screen);
    drawTable({desktop.text(), desktop.screenMode}, session, kind);
    // F1 is served inside readToolKey, and other keys have no effect here, so the body is empty.
    // An empty result, from Escape, ends the loop.
    while (readToolKey(desktop, "Tabellen", helpLines)) {
    }
}

}  // namespace orvantis
