#include "engine/ephemeris.h"

#include "engine/orbital_motion.h"
#include "engine/precession.h"
#include "engine/series/positions.h"

namespace orvantis {
namespace {

constexpr double lightDaysPerAu = 0.00578;

EclipticPosition heliocentricEarth(const EclipticPosition& sun) {
    return {wrapDegrees(sun.longitude + 180), -sun.latitude, sun.distance};
}

EclipticPosition heliocentricMoon(const EclipticPosition& moon, const EclipticPosition& sun) {
    return cartesianToPolar<EclipticPosition>(polarToCartesian(moon) - polarToCartesian(sun));
}

/// What the apparent places of one time have in common.
class ApparentFrame {
public:
    ApparentFrame(double centuriesJ2000, const EclipticPosition& sun)
        : centuriesJ2000_(centuriesJ2000),
          sunDistance_(sun.distance),
          sun_(computeStateVector(Body::sun, sun, centuriesJ2000)),
          obliquity_(cosSinOfDegrees(meanObliquity(centuriesJ2000))),
          nutationMatrix_(computeNutationMatrix(centuriesJ2000)) {}

    EquatorialPosition sun() const {
        EquatorialPosition place = computeApparentGeocentric({});
        place.distance = sunDistance_;
        return place;
    }

    EquatorialPosition planet(Body body, const EclipticPosition& heliocentric) const {
        if (body == Body::earth) {
            return {};
        }
        return computeApparentGeocentric(computeStateVector(body, heliocentric, centuriesJ2000_));
    }

private:
    EquatorialPosition computeApparentGeocentric(const StateVector& heliocentric) const {
        const Vector3 geometric = heliocentric.position + sun_.position;
        const double lightTime = lightDaysPerAu * std::sqrt(dot(geometric, geometric));
        // Going back along the motion relative to the Earth allows for light time and aberration at once.
        const Vector3 apparent = geometric - lightTime * (heliocentric.velocity + sun_.velocity);
        return cartesianToPolar<EquatorialPosition>(
            applyMatrix(nutationMatrix_, eclipticToEquatorial(obliquity_, apparent)));
    }

    double centuriesJ2000_;
    double sunDistance_;
    StateVector sun_;
    CosSin obliquity_;
    Matrix3 nutationMatrix_;
};

}  // namespace

BodyTables computeAllBodies(double centuriesJ2000, Body validPlanets) {
    const EclipticPosition sun = computeSunPosition(centuriesJ2000);
    const EclipticPosition moon = computeMoonPosition(centuriesJ2000);
    const ApparentFrame frame(centuriesJ2000, sun);

    BodyTables tables;
    tables.eclipticPositionTable[Body::moon] = heliocentricMoon(moon, sun);
    tables.geocentricPositionTable[Body::moon] = eclipticToEquatorial(centuriesJ2000, moon);
    tables.eclipticPositionTable[Body::sun] = sun;
    tables.geocentricPositionTable[Body::sun] = frame.sun();
    for (const Body planet : validBodies(validPlanets).subspan(bodyIndex(Body::mercury))) {
        const EclipticPosition place =
            planet == Body::earth ? heliocentricEarth(sun) : computeEclipticPosition(planet, centuriesJ2000);
        tables.eclipticPositionTable[planet] = place;
        tables.geocentricPositionTable[planet] = frame.planet(planet, place);
    }
    return tables;
}

EclipticPosition computeEclipticPosition(Body body, double centuriesJ2000) {
    const double t = centuriesJ2000;
    switch (body) {
        case Body::moon: return heliocentricMoon(computeMoonPosition(t), computeSunPosition(t));
        case Body::sun: return computeSunPosition(t);
        case Body::mercury: return computeMercuryPosition(t);
        case Body::venus: return computeVenusPosition(t);
        case Body::earth: return heliocentricEarth(computeSunPosition(t));
        case Body::mars: return computeMarsPosition(t);
        case Body::jupiter: return computeJupiterPosition(t);
        case Body::saturn: return computeSaturnPosition(t);
        case Body::uranus: return computeUranusPosition(t);
        case Body::neptune: return computeNeptunePosition(t);
        case Body::pluto: return computePlutoPosition(t);
    }
    return {};
}

EquatorialPosition computeBodyPosition(Body body, double centuriesJ2000) {
    if (body == Body::moon) {
        return eclipticToEquatorial(centuriesJ2000, computeMoonPosition(centuriesJ2000));
    }
    const ApparentFrame frame(centuriesJ2000, computeSunPosition(centuriesJ2000));
    return body == Body::sun ? frame.sun()
                             : frame.planet(body, computeEclipticPosition(body, centuriesJ2000));
}

}  // namespace orvantis
