// The observer's horizontal frame. Angles are degrees, without refraction or parallax.
#pragma once

#include "engine/coordinates.h"
#include "engine/observer.h"
#include "engine/time_scales.h"

namespace orvantis {

/// The sine of the altitude, which unlike the altitude itself runs smoothly through the zenith.
double computeSinAltitude(CosSin latitude, double declination, double hourAngle);

class HorizontalFrame {
public:
    /// The frame whose zenith has this declination and right ascension.
    HorizontalFrame(double observerLatitude, double localSiderealDegrees);
    HorizontalFrame(const TimeScales& time, const Observer& observer);

    double observerLatitude() const { return observerLatitude_; }
    double localSiderealDegrees() const { return localSiderealDegrees_; }

    double computeAltitude(double rightAscension, double declination) const;

    /// Counted from south through west, -90 (east) up to 270. Finite at the zenith and the poles too.
    double computeAzimuth(double rightAscension, double declination) const;

    /// The point of the horizon at an azimuth counted from south. Its distance is 1.
    EquatorialPosition horizonPointToEquatorial(double azimuth) const;

private:
    double observerLatitude_;
    double localSiderealDegrees_;
    CosSin latitude_;
};

}  // namespace orvantis
