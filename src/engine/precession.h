// From a catalogue's place for J2000 to the true equator and equinox of date.
#pragma once

#include "engine/calendar.h"
#include "engine/coordinates.h"

namespace orvantis {

struct ProperMotion {
    float properMotionRa = 0;   ///< Seconds of time a year.
    float properMotionDec = 0;  ///< Arcseconds a year.

    bool operator==(const ProperMotion&) const = default;
};

/// The place after some years. Right ascension wraps around; a declination beyond a pole is folded back.
EquatorialPosition applyProperMotion(EquatorialPosition position, ProperMotion motion, double years);

/// The span over which the star catalogue is moved for a date: from J2000 to the end of its month.
double properMotionYears(CalendarDate date);

/// Carries equatorial vectors from one mean equinox to another (IAU 1976); both in centuries since J2000.
Matrix3 computePrecessionMatrix(double fromCenturies, double toCenturies);

/// The arc of the mean equator of date from the origin that does not turn about the pole as the equator moves
/// to the mean equinox of date, for the same precession from J2000, in arcseconds; negative after J2000. The
/// Earth's rotation angle less this is the mean sidereal time.
double equationOfTheOrigins(double centuriesJ2000);

/// The small turns about the three equatorial axes that lead from the mean to the true equinox, in radians.
struct Nutation {
    double aboutX = 0;
    double aboutY = 0;
    double aboutZ = 0;
};

/// Five terms, good to about 0.3".
Nutation computeNutation(double centuriesJ2000);

/// Carries an equatorial vector from the mean to the true equinox of date.
Vector3 applyNutation(const Nutation& nutation, Vector3 v);

/// Precession and nutation for one date, worked out once for a whole catalogue. No aberration.
class EquinoxOfDate {
public:
    explicit EquinoxOfDate(double centuriesJ2000);

    /// The distance plays no part and is handed through.
    EquatorialPosition transform(EquatorialPosition j2000) const;

private:
    Matrix3 precessionMatrix_;
    Nutation nutation_;
};

}  // namespace orvantis
