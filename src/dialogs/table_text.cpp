/*
 * Builds the fixed text of the rise/set and ephemeris tables, together with a function that makes
 * their lines. The two table functions return a `TableText` whose `line` takes the time of one row
 * and works out the positions for it, so the astronomy runs only when a line is asked for. What a
 * line needs is stored by value in that function, which keeps a table independent of the arguments
 * it was made from. The widths in the line functions have to agree with the column heads, which
 * are literal strings.
 */
#include "dialogs/table_text.h"

#include <cmath>

#include "engine/ephemeris.h"
#include "engine/precession.h"
#include "engine/rise_set.h"
#include "package/data_directory.h"
#include "package/text_file.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr std::string_view margin = "     ";

std::string blanks(int count) {
    return repeated(' ', count);
}

std::string emptyLines(std::size_t count) {
    return joinLines(std::vector<std::string>(count));
}

std::string titleLine(std::string_view title) {
    return concat(margin, productName, padLeft(title, 50));
}

std::string riseSetColumns(const RiseSetTimes& times) {
    return concat(times.riseText(), blanks(7), times.setText());
}

std::string riseSetLine(const RisingObject& object, const Observer& observer, const TimeScales& time) {
    ObserverDay day(time, observer);
    // Set before either computation below, as the object and the Sun share this day and its
    // midnight.
    day.zoneMidnightMjd = julianDateOfZoneTime(time.date, 0, observer.zoneOffsetHours) - julianDateOfMjdZero;

    // The visit picks the overload for a body or for fixed coordinates. A star therefore has the
    // same coordinates in each line of the table.
    const RiseSetTimes ofObject =
        std::visit([&](const auto& rising) { return computeRiseSetTimes(rising, day); }, object);
    return concat(margin, dateString(time.date), blanks(9), riseSetColumns(ofObject), blanks(13),
                  riseSetColumns(computeRiseSetTimes(Body::sun, day)), lineEnd);
}

/// What both frames have in common, around the first angle.
std::string ephemerisLine(const TimeScales& time, std::string_view angle, double latitude, double distance) {
    constexpr double thousandKmPerAu = displayedKilometresPerAu / 1000;
    // Kilometres are cut down to whole thousands: 0.9833 AU times 149600 is 147101.68, which is
    // printed as 147101000.
    return concat(margin, dateString(time.date), blanks(4), universalTimeString(time), blanks(4), angle,
                  formatPicture("+##.##    ", latitude), formatPicture("##.######    ", distance),
                  formatPicture("##########", std::floor(distance * thousandKmPerAu) * 1000), lineEnd);
}

std::string geocentricLine(Body body, const TimeScales& time) {
    const EquatorialPosition place = computeBodyPosition(body, time.centuriesJ2000);
    // 15 degrees of right ascension make an hour, so 270 degrees are 18 hours.
    return ephemerisLine(time, formatHoursMinutes(place.rightAscension / 15) + blanks(4), place.declination,
                         place.distance);
}

std::string heliocentricLine(Body body, const TimeScales& time) {
    const EclipticPosition place = computeEclipticPosition(body, time.centuriesJ2000);
    return ephemerisLine(time, formatPicture("###.##   ", place.longitude), place.latitude, place.distance);
}

// The file name depends on the body alone, so both tables of Mars are MARS.EPH. The caller has to
// set `line`, since calling an empty std::function throws.
TableText ephemerisOf(Body body, std::string_view frameName, const std::string& columnHeads) {
    return {.fileName = upperCaseAscii(bodyName(body)) + ".EPH",
            .header = joinLines(
                {titleLine(concat(bodyName(body), ", ", frameName)), "", "", "", columnHeads, "", ""}),
            .body = body};
}

}  // namespace

EquatorialPosition starPlaceOfDate(const FixedStarRecord& star, const TimeScales& time) {
    // Whole calendar years: a date in 2024 gives 24, whatever its month. Proper motion is added
    // before the place is carried to the equinox of date.
    const int years = time.date.calendarYear - 2000;
    return EquinoxOfDate(time.centuriesJ2000)
        .transform(applyProperMotion(star.position(), star.properMotion, years));
}

TableText riseSetTableText(const RisingObject& object, std::string_view objectName,
                           const Observer& observer) {
    const std::vector<std::string> header{
        titleLine(concat("Auf- und Untergangszeiten (", zoneName(observer.zoneOffsetHours), ")")),
        "",
        "",
        concat("     Ort:    ", observer.placeName),
        concat("     Objekt: ", objectName),
        "",
        "",
        "                            O B J E K T                   S O N N E",
        "",
        "        UT-Datum        Aufgang    Untergang          Aufgang    Untergang",
        "",
        ""};
    // A star takes the Sun as its body. The Sun comes before every planet that
    // `validPlanetsInYear` returns, so a comparison with that limit does not end a star's table.
    return {.fileName = "AU_ZEIT.EPH",
            .header = joinLines(header),
            .line = [=](const TimeScales& time) { return riseSetLine(object, observer, time); },
            .footer = emptyLines(5),
            .body = std::holds_alternative<Body>(object) ? std::get<Body>(object) : Body::sun};
}

TableText ephemerisTableText(Body body, EphemerisFrame frame) {
    if (frame == EphemerisFrame::geocentric) {
        TableText table =
            ephemerisOf(body, "geozentrisch",
                        "        UT-Datum    Weltzeit    Rekt.     Dekl.   Entf. (AE)    Entf. (km)");
        table.line = std::bind_front(geocentricLine, table.body);
        table.footer = emptyLines(5);
        return table;
    }
    // The Sun is exchanged for the Earth before anything is derived from the body, so the title,
    // the file name ERDE.EPH and the lines agree.
    TableText table =
        ephemerisOf(body == Body::sun ? Body::earth : body, "heliozentrisch",
                    "        UT-Datum    Weltzeit     E. L.    E. B.   Entf. (AE)    Entf. (km)");
    // Binds the table's body and not the argument, which may still be the Sun, whose ecliptic
    // place is geocentric.
    table.line = std::bind_front(heliocentricLine, table.body);
    table.footer = emptyLines(8);
    return table;
}

}  // namespace orvantis
