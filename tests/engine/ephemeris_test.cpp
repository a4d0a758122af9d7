/*
 * Checks the computed places, velocities and physical figures of the Sun, Moon and planets against
 * reference rows, published examples and each other. Places come from computeAllBodies for whole
 * tables or from the single-body functions, both by centuries from J2000. The physical figures are
 * built on those tables, so an error in a place can show up in both groups of tests. Angular
 * differences are in arcseconds, while distances are compared as ratios or in AU.
 */
#include "engine/ephemeris.h"

#include <gtest/gtest.h>

#include "engine/orbital_motion.h"
#include "engine/physical_ephemeris.h"
#include "reference.h"

namespace orvantis {
namespace {

/// Arcseconds, and fractions of the distance.
struct Tolerance {
    double ecliptic = 5;
    double geocentric = 8;
    // Relative, not in AU: at 30 AU it allows 0.006 AU.
    double distance = 2e-4;
};

Tolerance toleranceFor(Body body) {
    if (body == Body::moon) {
        // Members not named here keep their defaults, so the Moon's ecliptic place is still held
        // to 5 arcseconds. Its geocentric place may be 300 arcseconds, or 5 arcminutes, off.
        return {.geocentric = 300, .distance = 2e-3};
    }
    return body == Body::pluto ? Tolerance{.ecliptic = 20, .geocentric = 20} : Tolerance{};
}

PhysicalEphemerisTable physicalTableOn(CalendarDate date) {
    const TimeScales time = timeAt(date, 0);
    // validPlanets is the last body to be computed for this date. In far years it ends the tables
    // early, which FarYearsEndWithMars relies on.
    return computePhysicalEphemeris(computeAllBodies(time.centuriesJ2000, time.validPlanets), time);
}

TEST(Ephemeris, AgreesWithDe431) {
    const auto rows = readReference("positions.csv");
    // Without a fixed row count, an empty or shortened reference file would pass, since the loop
    // would have little or nothing to compare.
    ASSERT_EQ(rows.size(), 68U);
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0] + " at " + row[1]);
        const Body body = referenceBody(row[0]);
        // Columns 2 to 4 hold ecliptic longitude, latitude and distance, and columns 5 to 7 right
        // ascension, declination and distance. Column 1 is the time in centuries from J2000.
        const EclipticPosition ecliptic{std::stod(row[2]), std::stod(row[3]), std::stod(row[4])};
        const EquatorialPosition geocentric{std::stod(row[5]), std::stod(row[6]), std::stod(row[7])};
        const BodyTables tables = computeAllBodies(std::stod(row[1]), Body::pluto);
        const Tolerance tolerance = toleranceFor(body);
        EXPECT_LT(arcsecondsApart(tables.eclipticPositionTable[body], ecliptic), tolerance.ecliptic);
        EXPECT_LT(arcsecondsApart(tables.geocentricPositionTable[body], geocentric), tolerance.geocentric);
        // A ratio near 1 puts the same demand on near and far bodies, which a fixed margin in AU
        // would not.
        EXPECT_NEAR(tables.eclipticPositionTable[body].distance / ecliptic.distance, 1, tolerance.distance);
        EXPECT_NEAR(tables.geocentricPositionTable[body].distance / geocentric.distance, 1,
                    tolerance.distance);
    }
}

// The Moon's short series in every era that the program offers, by dynamical time: its largest error at a
// thousand random instants of each.
TEST(Ephemeris, TheMoonHoldsInEveryEra) {
    const std::map<std::string, double> arcminutes{
        {"1850..2150", 6}, {"1000..3000", 6}, {"-500..4499", 6}, {"-4712..-501", 15}, {"4500..5399", 6}};
    std::map<std::string, double> worst;
    for (const auto& row : readReference("positions-random.csv")) {
        if (row[1] == "moon") {
            // The file gives Julian dates, the engine takes centuries from J2000: 2451545 becomes
            // 0, and 2488070, which is 36525 days later, becomes 1.
            const double centuries = (std::stod(row[2]) - julianDateOfMjdZero - mjdOfJ2000) / daysPerCentury;
            const EquatorialPosition place{std::stod(row[3]), std::stod(row[4]), std::stod(row[5])};
            const double apart = arcsecondsApart(computeBodyPosition(Body::moon, centuries), place) / 60;
            // The map creates a missing era with 0, so the first error found in an era becomes its
            // maximum.
            worst[row[0]] = std::max(worst[row[0]], apart);
        }
    }
    // An era without any rows would otherwise get 0 from worst[era] below and pass unnoticed.
    ASSERT_EQ(worst.size(), arcminutes.size());
    for (const auto& [era, limit] : arcminutes) {
        EXPECT_LT(worst[era], limit) << era;
    }
}

// The Sun bends the light of a planet behind or beside it by up to 1.75" at the limb, and more behind the
// disc, as DE431's places do. Within half a degree of the Sun's centre its rows of 1850 to 2150 lie 1.03"
// from the places on average without the bend, and 0.61" with it.
TEST(Ephemeris, NextToTheSunThePlanetsLightIsBentAsInDe431) {
    double sum = 0;
    int count = 0;
    for (const auto& row : readReference("positions-random.csv")) {
        const Body body = referenceBody(row[1]);
        // The Sun cannot bend its own light in this sense, and the Moon is always nearer to us
        // than the Sun. Pluto is held to only 20 arcseconds above, and errors of that size would
        // drown a difference of 0.4.
        if (row[0] != "1850..2150" || body == Body::sun || body == Body::moon || body == Body::pluto) {
            continue;
        }
        const double centuries = (std::stod(row[2]) - julianDateOfMjdZero - mjdOfJ2000) / daysPerCentury;
        const EquatorialPosition place = computeBodyPosition(body, centuries);
        // 1800 arcseconds are the half degree named above. The computed places decide which rows
        // count, not those of the file.
        if (arcsecondsApart(place, computeBodyPosition(Body::sun, centuries)) < 1800) {
            // The distance of 1 is a filler: only the directions are compared.
            sum += arcsecondsApart(place, EquatorialPosition{std::stod(row[3]), std::stod(row[4]), 1});
            ++count;
        }
    }
    // The averages quoted above belong to exactly these eight rows. The assertion also stops the
    // test before a division by zero if none is selected.
    ASSERT_EQ(count, 8);
    // The limit lies between the averages with the bend, 0.61, and without it, 1.03, so losing the
    // bend fails the test.
    EXPECT_LT(sum / count, 0.8);
}

TEST(Ephemeris, TheSeriesGiveTheirCheckValues) {
    // Each row carries its own margins, in degrees for both angles and in AU for the distance. The
    // Sun and the Earth are a pair: longitudes 180 degrees apart, latitudes of opposite sign and
    // equal distances.
    const struct {
        Body body;
        double centuries;
        EclipticPosition place;
        double degrees;
        double au;
    } cases[]{
        {Body::sun, 0, {280.3775, 0.0002, 0.983327}, 5e-5, 5e-7},
        {Body::earth, 0, {100.3775, -0.0002, 0.983327}, 5e-5, 5e-7},
        {Body::mercury, 0, {253.7830, -3.0225, 0.466472}, 3e-4, 5e-6},
        {Body::venus, 0, {182.6030, 3.2646, 0.720212}, 3e-4, 5e-6},
        {Body::mars, 0, {359.4475, -1.4196, 1.391204}, 3e-4, 5e-6},
        {Body::jupiter, 0, {36.295, -1.175, 4.9654}, 5e-3, 1e-3},
        {Body::jupiter, -1, {234.495, 0.925, 5.3850}, 5e-3, 1e-3},
        {Body::saturn, 0, {45.721, -2.303, 9.1838}, 5e-3, 1e-3},
        {Body::uranus, 0, {316.417, -0.685, 19.9240}, 5e-3, 1e-3},
        {Body::uranus, -1, {248.650, 0.066, 18.9929}, 5e-3, 1e-3},
        {Body::neptune, 0, {303.933, 0.242, 30.1203}, 5e-3, 1e-3},
        {Body::pluto, 0, {250.545, 11.161, 30.2235}, 5e-4, 5e-5},
        {Body::pluto, -1, {75.753, -9.591, 46.9605}, 5e-4, 5e-5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(bodyName(c.body));
        const EclipticPosition place = computeEclipticPosition(c.body, c.centuries);
        // A plain difference does not wrap at 360. That is enough here, as even Mars at 359.4475
        // stays far from the seam compared with its margin of 0.0003.
        EXPECT_NEAR(place.longitude, c.place.longitude, c.degrees);
        EXPECT_NEAR(place.latitude, c.place.latitude, c.degrees);
        EXPECT_NEAR(place.distance, c.place.distance, c.au);
    }
}

// Light time and aberration take the velocities from rates of their own, which must be the slopes of the
// series. The Sun's within 0.4 % keeps its aberration of 20.5" true to 0.1".
TEST(Ephemeris, TheRatesOfMotionAreTheSlopesOfTheSeries) {
    const struct {
        Body body;
        double tolerance;
    } cases[]{{Body::sun, 0.004},    {Body::mercury, 0.025}, {Body::venus, 0.015},
              {Body::mars, 0.025},   {Body::jupiter, 0.025}, {Body::saturn, 0.045},
              {Body::uranus, 0.045}, {Body::neptune, 0.03},  {Body::pluto, 0.13}};
    // Half a day to either side makes the difference of the two places the motion in one day, the
    // unit in which the velocity is compared.
    const double halfDay = 0.5 / daysPerCentury;
    for (const auto& c : cases) {
        double worst = 0;
        // The span covers the years 1500 to 4500 in steps of about 500 days.
        for (double centuries = -5; centuries <= 25; centuries += 0.0137) {
            const Vector3 slope = polarToCartesian(computeEclipticPosition(c.body, centuries + halfDay)) -
                                  polarToCartesian(computeEclipticPosition(c.body, centuries - halfDay));
            const Vector3 velocity =
                computeStateVector(c.body, computeEclipticPosition(c.body, centuries), centuries).velocity;
            const Vector3 miss = velocity - slope;
            // The length of the error vector over that of the slope, so a wrong direction counts
            // as much as a wrong speed. For the Sun, 0.004 of 20.5 arcseconds is 0.08.
            worst = std::max(worst, std::sqrt(dot(miss, miss) / dot(slope, slope)));
        }
        EXPECT_LT(worst, c.tolerance) << bodyName(c.body);
    }
}

TEST(Ephemeris, OneBodyAloneIsItsRowOfTheTables) {
    const BodyTables tables = computeAllBodies(-0.3, Body::pluto);
    for (const Body body : allBodies) {
        // Exact equality is intended: a single body and the full table must go through the same
        // arithmetic, and even a change in rounding fails here.
        EXPECT_EQ(computeEclipticPosition(body, -0.3), tables.eclipticPositionTable[body]) << bodyName(body);
        EXPECT_EQ(computeBodyPosition(body, -0.3), tables.geocentricPositionTable[body]) << bodyName(body);
    }
    // Seen from itself the Earth has no place, so its entry must stay at the default value.
    EXPECT_EQ(tables.geocentricPositionTable[Body::earth], EquatorialPosition{});
}

TEST(PhysicalEphemeris, FarYearsEndWithMars) {
    for (const int year : {minCalendarYear, maxCalendarYear}) {
        const PhysicalEphemerisTable table = physicalTableOn({1, 1, year});
        // Mars is still computed in the first and last calendar years, while Jupiter, the next
        // planet, must keep a diameter of exactly 0.
        EXPECT_GT(table[Body::mars].apparentDiameter, 3);
        EXPECT_EQ(table[Body::jupiter].apparentDiameter, 0);
    }
}

// The figures are from the worked examples of Meeus, Astronomical Algorithms, chapters 29, 41 to 43, 45
// and 48. Its meridians of Jupiter come from elements of its own for the equator of date, and lie 0.6 degrees
// from those of systems I and II as the IAU defines them, which the engine gives.
TEST(PhysicalEphemeris, AgreesWithPublishedFigures) {
    using P = PhysicalEphemeris;
    const struct {
        CalendarDate date;
        Body body;
        // A pointer to member lets each row name the figure it checks. Units follow the field:
        // diameters are in arcseconds, so the Moon's 1946 is about 32.4 arcminutes.
        double P::*field;
        double value;
        double tolerance;
    } cases[]{
        {{12, 4, 1992}, Body::moon, &P::illuminatedFraction, 0.6786, 0.001},
        {{12, 4, 1992}, Body::moon, &P::brightLimbAngle, 285.0, 0.1},
        {{12, 4, 1992}, Body::moon, &P::elongation, 110.79, 0.05},
        {{12, 4, 1992}, Body::moon, &P::apparentDiameter, 1946, 2},
        {{13, 10, 1992}, Body::sun, &P::axisAngle, 26.27, 0.15},
        {{13, 10, 1992}, Body::sun, &P::earthDeclination, 5.99, 0.15},
        {{13, 10, 1992}, Body::sun, &P::centralMeridian, 238.63, 0.3},
        {{20, 12, 1992}, Body::venus, &P::phaseAngle, 72.96, 0.02},
        {{20, 12, 1992}, Body::venus, &P::visualMagnitude, -3.8, 0.05},
        {{9, 11, 1992}, Body::mars, &P::apparentDiameter, 10.75, 0.01},
        {{9, 11, 1992}, Body::mars, &P::axisAngle, 347.64, 0.05},
        {{9, 11, 1992}, Body::mars, &P::earthDeclination, 12.44, 0.05},
        {{9, 11, 1992}, Body::mars, &P::centralMeridian, 111.55, 0.5},
        {{16, 12, 1992}, Body::jupiter, &P::axisAngle, 24.80, 0.05},
        {{16, 12, 1992}, Body::jupiter, &P::centralMeridian, 267.63, 0.7},
        {{16, 12, 1992}, Body::jupiter, &P::centralMeridianII, 72.31, 0.7},
        {{16, 12, 1992}, Body::saturn, &P::earthDeclination, 16.44, 0.05},
        {{16, 12, 1992}, Body::saturn, &P::visualMagnitude, 0.9, 0.1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(physicalTableOn(c.date)[c.body].*c.field, c.value, c.tolerance) << bodyName(c.body);
    }
}

// The position angle runs from north through east, so a negative cosine means the axis points into
// the southern half. An angle in the wrong quadrant would lead the step away from the pole.
TEST(PhysicalEphemeris, TheAxisOfUranusMayPointSouthOfEastOrWest) {
    int southward = 0;
    for (int year = 1900; year <= 2100; year += 5) {
        const PhysicalEphemeris view = physicalTableOn({1, 1, year})[Body::uranus];
        const EquatorialPosition place =
            computeBodyPosition(Body::uranus, timeAt({1, 1, year}, 0).centuriesJ2000);
        // A short step along the position angle must bring us closer to the pole by its whole length.
        const double step = 0.001;
        // A degree of right ascension shrinks with the cosine of the declination, so the eastward
        // part is divided by it to keep the step 0.001 degrees long on the sky.
        const EquatorialPosition stepped{
            place.rightAscension + step * sinDeg(view.axisAngle) / cosDeg(place.declination),
            place.declination + step * cosDeg(view.axisAngle)};
        const EquatorialPosition pole{view.poleRightAscension, view.poleDeclination};
        // The distance to the pole must fall by 0.001 * 3600 = 3.6 arcseconds. With the angle off
        // by 180 degrees it would grow by that much.
        EXPECT_NEAR(arcsecondsApart(place, pole) - arcsecondsApart(stepped, pole), step * 3600, 1e-3) << year;
        southward += cosDeg(view.axisAngle) < 0 ? 1 : 0;
    }
    // More than 10 of the 41 sampled years must have a southward axis, or the case in question
    // would hardly have been tried.
    EXPECT_GT(southward, 10);
}

}  // namespace
}  // namespace orvantis
