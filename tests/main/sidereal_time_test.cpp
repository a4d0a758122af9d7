// The sidereal time that the main screen shows, against ERFA: the Earth's rotation angle less the equation of
// the origins, found from the program's own precession matrix and a CIO locator integrated along its pole.
#include <cmath>
#include <numbers>

#include <erfa.h>

#include "engine/precession.h"
#include "engine/time_scales.h"
#include "text/strings.h"
#include "whole_program.h"

namespace orvantis {
namespace {

using MainScreen = WholeProgram;

/// The pole of date, in the J2000 frame.
Vector3 poleOfDate(double centuries) {
    return computePrecessionMatrix(0, centuries)[2];
}

/// s = -integral (X dY - Y dX) / (1 + Z) along the pole's path from J2000, by the midpoint rule.
double cioLocator(double centuries) {
    constexpr int steps = 2000;
    double s = 0;
    Vector3 before = poleOfDate(0);
    for (int i = 1; i <= steps; ++i) {
        const Vector3 after = poleOfDate(centuries * i / steps);
        const Vector3 middle = 0.5 * (before + after);
        s -= (middle.x * (after.y - before.y) - middle.y * (after.x - before.x)) / (1 + middle.z);
        before = after;
    }
    return s;
}

/// Greenwich mean sidereal time in seconds of the day.
double yardstickSeconds(double julianDate) {
    const double centuries = (julianDate - julianDateOfMjdZero - mjdOfJ2000) / daysPerCentury;
    const Matrix3 precession = computePrecessionMatrix(0, centuries);
    double matrix[3][3];
    for (std::size_t i = 0; i < 3; ++i) {
        matrix[i][0] = precession[i].x;
        matrix[i][1] = precession[i].y;
        matrix[i][2] = precession[i].z;
    }
    const double equationOfTheOrigins = eraEors(matrix, cioLocator(centuries));
    const double angle = eraAnp(eraEra00(julianDate, 0) - equationOfTheOrigins);
    return angle / (2 * std::numbers::pi) * secondsPerDay;
}

double secondsOfTheDay(const std::string& text) {
    return std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 +
           std::stoi(text.substr(6));
}

TEST_F(MainScreen, TheSiderealTimeIsTheEarthsRotationLessTheEquationOfTheOriginsInEveryYear) {
    const std::pair<CalendarDate, const char*> instants[]{
        {{1, 1, -4712}, "12:00:00"}, {{15, 3, -4000}, "06:00:00"}, {{21, 6, -3000}, "18:30:00"},
        {{1, 1, -500}, "00:00:00"},  {{4, 10, 1582}, "21:36:00"},  {{1, 1, 2000}, "12:00:00"},
        {{15, 1, 2024}, "20:00:00"}, {{1, 7, 5400}, "03:00:00"},   {{30, 9, 7000}, "15:45:00"},
        {{31, 12, 9999}, "23:59:59"}};
    start();
    for (const auto& [date, time] : instants) {
        setDateAndTime(dateString(date), time, "0");
        const std::string shown = pc.textAt({4, 49}, 8);
        SCOPED_TRACE(concat(dateString(date), ' ', time, ": ", shown));
        const double julianDate = julianDateOfZoneTime(date, secondsOfTheDay(time) / 3600.0, 0);
        const double apart =
            std::remainder(secondsOfTheDay(shown) - yardstickSeconds(julianDate), secondsPerDay);
        // Half a second of it is the rounding to whole seconds.
        EXPECT_LT(std::abs(apart), 0.6);
    }
}

/// In our centuries the IAU 1982 polynomial, which the same precession underlies, is as good.
TEST(SiderealTime, KeepsToThe1982PolynomialInOurCenturies) {
    for (int year = 1850; year <= 2150; year += 7) {
        const double mjd = julianDateOfZoneTime({1, 1, year}, year % 24 + 0.37, 0) - julianDateOfMjdZero;
        const double polynomial = eraGmst82(julianDateOfMjdZero, mjd) / (2 * std::numbers::pi) * 24;
        const double hoursApart = std::remainder(computeLocalSiderealTime(mjd, 0) - polynomial, 24);
        EXPECT_LT(std::abs(hoursApart) * 3600, 0.001) << year;
    }
}

}  // namespace
}  // namespace orvantis
