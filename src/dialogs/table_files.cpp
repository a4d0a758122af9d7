/*
 * Turns instants into the lines of the two tables and supplies their names, headers and footers.
 * The rise/set table computes the times of its object and of the Sun for the same observer's day.
 * The ephemeris table settles its frame and body in the constructor, and both of its line formats
 * meet in ephemerisLine(). Column widths are spread over the headers and the line functions, so a
 * change to one needs the same change in the other.
 */
#include "dialogs/table_files.h"

#include <cmath>
#include <utility>

#include "engine/ephemeris.h"
#include "engine/precession.h"
#include "engine/rise_set.h"
#include "package/data_directory.h"
#include "package/text_file.h"
#include "product/version.h"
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
    return concat(margin, productTitle, padLeft(title, 50));
}

std::string riseSetColumns(const RiseSetTimes& times) {
    return concat(times.riseText(), blanks(7), times.setText());
}

/// What both frames have in common, around the first angle.
std::string ephemerisLine(const TimeScales& time, std::string_view angle, double latitude, double distance) {
    // Kilometres are cut down to whole thousands: a product of 149597.87 is printed as 149597000.
    // The angle arrives with its own trailing blanks, since the two frames format it differently.
    constexpr double thousandKmPerAu = displayedKilometresPerAu / 1000;
    return concat(margin, dateString(time.date), blanks(4), universalTimeString(time), blanks(4), angle,
                  formatPicture("+##.##    ", latitude), formatPicture("##.######    ", distance),
                  formatPicture("##########", std::floor(distance * thousandKmPerAu) * 1000), lineEnd);
}

std::string geocentricLine(Body body, const TimeScales& time) {
    const EquatorialPosition place = computeBodyPosition(body, time.centuriesJ2000);
    // Right ascension comes in degrees, and 15 degrees make one hour, so 90 degrees are printed as
    // 6 hours.
    return ephemerisLine(time, formatHoursMinutes(place.rightAscension / 15) + blanks(4), place.declination,
                         place.distance);
}

std::string heliocentricLine(Body body, const TimeScales& time) {
    const EclipticPosition place = computeEclipticPosition(body, time.centuriesJ2000);
    return ephemerisLine(time, formatPicture("###.##   ", place.longitude), place.latitude, place.distance);
}

}  // namespace

// Proper motion is applied first, because its components refer to the axes of the catalogue; only
// then is the place turned to the equinox of date. The years are whole and may be negative: 1990
// gives -10.
EquatorialPosition starPlaceOfDate(const FixedStarRecord& star, const TimeScales& time) {
    const int years = time.date.calendarYear - 2000;
    return EquinoxOfDate(time.centuriesJ2000)
        .transform(applyProperMotion(star.position(), star.properMotion, years));
}

RiseSetTableFile::RiseSetTableFile(RisingObject object, std::string objectName, Observer observer)
    : object_(object), objectName_(std::move(objectName)), observer_(std::move(observer)) {}

std::string RiseSetTableFile::name() const {
    return "AU_ZEIT.EPH";
}

std::string RiseSetTableFile::header() const {
    return joinLines({
        titleLine(concat("Auf- und Untergangszeiten (", zoneName(observer_.zoneOffsetHours), ")")),
        "",
        "",
        concat("     Ort:    ", observer_.placeName),
        concat("     Objekt: ", objectName_),
        "",
        "",
        "                            O B J E K T                   S O N N E",
        "",
        "        UT-Datum        Aufgang    Untergang          Aufgang    Untergang",
        "",
        "",
    });
}

std::string RiseSetTableFile::line(const TimeScales& time) const {
    ObserverDay day(time, observer_);
    // Puts the start of the day at zone midnight of the printed date, as a modified Julian date.
    // In a zone one hour ahead of UT, 23:30 UT on the 5th is already the 6th locally, but the line
    // says the 5th and so gives the times of the 5th.
    day.zoneMidnightMjd = julianDateOfZoneTime(time.date, 0, observer_.zoneOffsetHours) - julianDateOfMjdZero;

    // The generic lambda lets the variant choose the overload for a body or for a fixed place.
    const RiseSetTimes ofObject =
        std::visit([&](const auto& rising) { return computeRiseSetTimes(rising, day); }, object_);
    return concat(margin, dateString(time.date), blanks(9), riseSetColumns(ofObject), blanks(13),
                  riseSetColumns(computeRiseSetTimes(Body::sun, day)), lineEnd);
}

std::string RiseSetTableFile::footer() const {
    return emptyLines(5);
}

// A star has no series of its own, so the Sun, whose times fill the other columns, sets the end of
// the table.
Body RiseSetTableFile::body() const {
    return std::holds_alternative<Body>(object_) ? std::get<Body>(object_) : Body::sun;
}

// The initialiser of body_ reads geocentric_, so geocentric_ must stay declared before it in the
// class.
EphemerisTableFile::EphemerisTableFile(Body body, EphemerisFrame frame)
    : geocentric_(frame == EphemerisFrame::geocentric),
      body_(body == Body::sun && !geocentric_ ? Body::earth : body) {}

// Taken from the stored body, so the Sun's heliocentric table bears the Earth's name. The frame
// itself is not part of the name.
std::string EphemerisTableFile::name() const {
    return upperCaseAscii(bodyName(body_)) + ".EPH";
}

std::string EphemerisTableFile::header() const {
    return joinLines({
        titleLine(concat(bodyName(body_), geocentric_ ? ", geozentrisch" : ", heliozentrisch")),
        "",
        "",
        "",
        geocentric_ ? "        UT-Datum    Weltzeit    Rekt.     Dekl.   Entf. (AE)    Entf. (km)"
                    : "        UT-Datum    Weltzeit     E. L.    E. B.   Entf. (AE)    Entf. (km)",
        "",
        "",
    });
}

std::string EphemerisTableFile::line(const TimeScales& time) const {
    return geocentric_ ? geocentricLine(body_, time) : heliocentricLine(body_, time);
}

std::string EphemerisTableFile::footer() const {
    return emptyLines(geocentric_ ? 5 : 8);
}

}  // namespace orvantis
