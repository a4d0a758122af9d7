#include <gtest/gtest.h>

#include "engine/physical_ephemeris.h"
#include "reference.h"

namespace orvantis {
namespace {

double degreesApart(double a, double b) {
    return std::abs(wrapDegrees(a - b + 180) - 180);
}

/// The instant of a row of rotation.csv, in dynamical time by the row's own TDT - UT.
TimeScales timeOfRow(const std::vector<std::string>& row) {
    TimeScales time;
    const CalendarDate date{std::stoi(row[3]), std::stoi(row[2]), std::stoi(row[1])};
    time.currentJulianDate = computeModifiedJulianDate(date, std::stod(row[4])) + julianDateOfMjdZero;
    const double dynamicalMjd =
        time.currentJulianDate - julianDateOfMjdZero + std::stod(row[5]) / secondsPerDay;
    time.centuriesJ2000 = (dynamicalMjd - mjdOfJ2000) / daysPerCentury;
    time.validPlanets = Body::pluto;
    return time;
}

/// Degrees, what the rows show. The poles hold 0.03 in -500 to 4500, every row's year; physical_ephemeris.h
/// gives how far the errors of the places carry the rest at random instants.
struct Limits {
    double axis = 0.02;
    double declination = 0.02;
    double meridian = 0.02;
};

/// Far from our centuries the axes and meridians are as good as the places of the series: a few arcminutes
/// for Mars and Saturn, a degree or two for Uranus and Neptune, and the direction in which the Earth is seen
/// from them carries that error over.
Limits limitsFor(Body body, int year) {
    if (year >= 1850 && year <= 2150) {
        return {};
    }
    const bool roughPlace = body == Body::uranus || body == Body::neptune;
    return roughPlace ? Limits{.axis = 4.5, .declination = 1.2, .meridian = 3.5}
                      : Limits{.axis = 0.06, .declination = 0.06, .meridian = 0.06};
}

TEST(Rotation, PolesAxesAndMeridiansHoldInEveryYear) {
    const auto rows = readReference("rotation.csv");
    ASSERT_EQ(rows.size(), 18U);
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0] + " in " + row[1]);
        const Body body = referenceBody(row[0]);
        const TimeScales time = timeOfRow(row);
        const PhysicalEphemeris view =
            computePhysicalEphemeris(computeAllBodies(time.centuriesJ2000, time.validPlanets), time)[body];
        const EquatorialPosition pole{std::stod(row[6]), std::stod(row[7])};
        EXPECT_LT(arcsecondsApart(EquatorialPosition{view.poleRightAscension, view.poleDeclination}, pole),
                  0.03 * 3600);
        EXPECT_GE(view.poleRightAscension, 0);
        EXPECT_LT(view.poleRightAscension, 360);
        const Limits limits = limitsFor(body, std::stoi(row[1]));
        EXPECT_LT(degreesApart(view.axisAngle, std::stod(row[8])), limits.axis);
        EXPECT_NEAR(view.earthDeclination, std::stod(row[9]), limits.declination);
        if (!row[10].empty()) {
            EXPECT_LT(degreesApart(view.centralMeridian, std::stod(row[10])), limits.meridian);
        }
    }
}

}  // namespace
}  // namespace orvantis
