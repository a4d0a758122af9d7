// The figures are those of DE431 in the engine's reference files, to within one in the last digit.
#include "dialogs/table_files.h"

#include <gtest/gtest.h>

namespace orvantis {
namespace {

// Header, one row and footer are joined into a whole file, so the comparisons below also fix the
// blank lines and the CRLF endings.
std::string withOneLine(const TableFile& table, const TimeScales& time) {
    return table.header() + table.line(time) + table.footer();
}

// Two value-initialised arguments stand for noon UT on 1 January 2000, as the rows expected in
// both Sun tables show.
const TimeScales j2000 = computeTimeScales({}, {});

TEST(TableFiles, RiseAndSetAreThoseOfThePrintedDate) {
    // Longitude counts negative to the east, so Berlin is -13.4. The last member is the zone in
    // hours ahead of UT, here 1 for the MEZ of the header.
    const Observer berlin{"BERLIN", 52.52F, -13.4F, 1};
    // In Berlin it is 21 March by then.
    const TimeScales time = computeTimeScales({julianDateOfZoneTime({20, 3, 2026}, 23.5, 0)}, berlin);
    // 23.5 h UT on 20 March is 00:30 on the 21st in the zone of the table. The row must still
    // print the UT date, the 20th, with the times belonging to it.
    EXPECT_EQ(withOneLine(RiseSetTableFile(Body::saturn, "Saturn", berlin), time),
              "     ORVANTIS 4.50                   Auf- und Untergangszeiten (MEZ)\r\n\r\n\r\n"
              "     Ort:    BERLIN\r\n"
              "     Objekt: Saturn\r\n\r\n\r\n"
              "                            O B J E K T                   S O N N E\r\n\r\n"
              "        UT-Datum        Aufgang    Untergang          Aufgang    Untergang\r\n\r\n\r\n"
              "     20.03.+2026         06:31       18:34             06:09       18:19\r\n"
              "\r\n\r\n\r\n\r\n\r\n");
}

TEST(TableFiles, TheSunSeenFromTheEarth) {
    const EphemerisTableFile table(Body::sun, EphemerisFrame::geocentric);
    EXPECT_EQ(table.name(), "SONNE.EPH");
    EXPECT_EQ(withOneLine(table, j2000),
              "     ORVANTIS 4.50                               Sonne, geozentrisch\r\n\r\n\r\n\r\n"
              "        UT-Datum    Weltzeit    Rekt.     Dekl.   Entf. (AE)    Entf. (km)\r\n\r\n\r\n"
              "     01.01.+2000    12:00:00    18:45    -23.03     0.983327     147105000\r\n"
              "\r\n\r\n\r\n\r\n\r\n");
}

TEST(TableFiles, TheEarthSeenFromTheSun) {
    // The heliocentric frame turns the Sun's table into the Earth's: file name, title and column
    // heads change with it. The longitude is the Sun's less 180 degrees, 280.38 - 180 = 100.38,
    // the distance is the same, and the footer has three more line ends than the geocentric one.
    const EphemerisTableFile table(Body::sun, EphemerisFrame::heliocentric);
    EXPECT_EQ(table.name(), "ERDE.EPH");
    EXPECT_EQ(withOneLine(table, j2000),
              "     ORVANTIS 4.50                              Erde, heliozentrisch\r\n\r\n\r\n\r\n"
              "        UT-Datum    Weltzeit     E. L.    E. B.   Entf. (AE)    Entf. (km)\r\n\r\n\r\n"
              "     01.01.+2000    12:00:00    100.38    +0.00     0.983327     147105000\r\n"
              "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(TableFiles, AStarStandsAtItsPlaceOfDate) {
    // Theta Persei on 13.19 November 2028: Meeus, Astronomical Algorithms, example 21.b. That is the mean
    // place, and nutation moves it by up to 0.006 degrees.
    const FixedStarRecord star{
        .rightAscension = 41.049942F, .declination = 49.228467F, .properMotion = {0.03425F, -0.0895F}};
    // The catalogue place is for J2000 and moves by about half a degree in right ascension up to
    // this date, so a tolerance of 0.006 degrees still shows whether precession was applied.
    const EquatorialPosition place = starPlaceOfDate(star, computeTimeScales({2462088.69}, {}));
    EXPECT_NEAR(place.rightAscension, 41.547214, 0.006);
    EXPECT_NEAR(place.declination, 49.348483, 0.006);
}

}  // namespace
}  // namespace orvantis
