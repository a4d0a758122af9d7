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

/// Carries equatorial vectors from the mean to the true equinox of date. Five terms, good to about 0.3".
Matrix3 computeNutationMatrix(double centuriesJ2000);

/// Precession and nutation for one date, worked out once for a whole catalogue. No aberration.
class EquinoxOfDate {
public:
    explicit EquinoxOfDate(double centuriesJ2000);

    /// The distance plays no part and is handed through.
    EquatorialPosition transform(EquatorialPosition j2000) const;

private:
    Matrix3 precessionMatrix_;
    Matrix3 nutationMatrix_;
};

}  // namespace orvantis
