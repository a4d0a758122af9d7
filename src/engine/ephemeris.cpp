/*
 * Computes ecliptic and equatorial places of the bodies from their series. The Sun's geocentric
 * place is the base of the rest: reversed it gives the Earth, and subtracted from the Moon's it
 * gives the heliocentric Moon. Sun and planets then pass through one `ApparentFrame` per time,
 * which applies light time, light bending, aberration and nutation, while the Moon is only rotated
 * to the equator. Callers must keep to the years in which a body's series holds, as nothing here
 * checks them.
 */
#include "engine/ephemeris.h"

#include "engine/light_deflection.h"
#include "engine/orbital_motion.h"
#include "engine/precession.h"
#include "engine/series/positions.h"

namespace orvantis {
namespace {

constexpr double lightDaysPerAu = 0.00578;

EclipticPosition heliocentricEarth(const EclipticPosition& sun) {
    // Seen from the Sun, the Earth lies in the opposite direction: a solar longitude of 280 gives
    // 460, wrapped to 100.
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
          nutation_(computeNutation(centuriesJ2000)) {}

    EquatorialPosition sun() const {
        // The Sun is the heliocentric origin, so an empty vector yields its light time. The shift
        // for aberration alters the vector's length slightly, so the distance from the series is
        // put back.
        EquatorialPosition place = apparentPlace(sun_.position, lightTimeTo({}));
        place.distance = sunDistance_;
        return place;
    }

    EquatorialPosition planet(Body body, const EclipticPosition& heliocentric) const {
        // The Earth has no direction from itself; zeros let callers loop over the planets without
        // leaving it out.
        if (body == Body::earth) {
            return {};
        }
        const StateVector motion = computeStateVector(body, heliocentric, centuriesJ2000_);
        const double lightTime = lightTimeTo(motion.position);
        // The light left where the body was a light time ago, and the Sun bends it on its way to the Earth.
        const Vector3 whenItLeft = motion.position - lightTime * motion.velocity;
        // The arguments are the body seen from the Earth, the Earth seen from the Sun, and the
        // body seen from the Sun.
        const Vector3 bent = deflectBySun(whenItLeft + sun_.position, -1 * sun_.position, whenItLeft);
        return apparentPlace(bent, lightTime);
    }

private:
    double lightTimeTo(const Vector3& heliocentric) const {
        const Vector3 geometric = heliocentric + sun_.position;
        return lightDaysPerAu * std::sqrt(dot(geometric, geometric));
    }

    /// Going back along the Earth's motion for as long as the light took allows for aberration.
    EquatorialPosition apparentPlace(const Vector3& seenFromEarth, double lightTime) const {
        // The Sun's velocity here is relative to the Earth, so it is the Earth's own reversed.
        // Subtracting it puts the Earth, too, back by the light time.
        const Vector3 apparent = seenFromEarth - lightTime * sun_.velocity;
        return cartesianToPolar<EquatorialPosition>(
            applyNutation(nutation_, eclipticToEquatorial(obliquity_, apparent)));
    }

    double centuriesJ2000_;
    double sunDistance_;
    StateVector sun_;
    CosSin obliquity_;
    Nutation nutation_;
};

/// The Sun, and Mercury to Mars, whose series hold in every year.
void computeInnerPlanets(PerBody<EclipticPosition>& table, double centuriesJ2000) {
    table[Body::sun] = computeSunPosition(centuriesJ2000);
    table[Body::mercury] = computeMercuryPosition(centuriesJ2000);
    table[Body::venus] = computeVenusPosition(centuriesJ2000);
    table[Body::earth] = heliocentricEarth(table[Body::sun]);
    table[Body::mars] = computeMarsPosition(centuriesJ2000);
}

void computeOuterPlanets(PerBody<EclipticPosition>& table, double centuriesJ2000, Body validPlanets) {
    // With Mars as the limit the span holds six bodies and Jupiter's index is 6, so the loop is
    // empty. A limit before Mars would put the offset past the end, which `subspan` does not
    // allow.
    for (const Body planet : validBodies(validPlanets).subspan(bodyIndex(Body::jupiter))) {
        table[planet] = computeEclipticPosition(planet, centuriesJ2000);
    }
}

}  // namespace

BodyTables computeAllBodies(double centuriesJ2000, Body validPlanets) {
    BodyTables tables;
    auto& [ecliptic, geocentric] = tables;
    // Must come first, since the Moon and the frame below read the Sun's entry. Planets beyond
    // `validPlanets` keep their zeros in both tables.
    computeInnerPlanets(ecliptic, centuriesJ2000);
    computeOuterPlanets(ecliptic, centuriesJ2000, validPlanets);

    const EclipticPosition moon = computeMoonPosition(centuriesJ2000);
    ecliptic[Body::moon] = heliocentricMoon(moon, ecliptic[Body::sun]);
    geocentric[Body::moon] = eclipticToEquatorial(centuriesJ2000, moon);

    const ApparentFrame frame(centuriesJ2000, ecliptic[Body::sun]);
    geocentric[Body::sun] = frame.sun();
    for (const Body planet : validBodies(validPlanets).subspan(bodyIndex(Body::mercury))) {
        geocentric[planet] = frame.planet(planet, ecliptic[planet]);
    }
    return tables;
}

// The Sun's place is geocentric, the others are heliocentric.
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
    // Reached only by a value that is not one of the enumerators.
    return {};
}

EquatorialPosition computeBodyPosition(Body body, double centuriesJ2000) {
    if (body == Body::moon) {
        return eclipticToEquatorial(centuriesJ2000, computeMoonPosition(centuriesJ2000));
    }
    // Even a single planet needs the Sun's place, which tells where the Earth is and how it moves.
    const ApparentFrame frame(centuriesJ2000, computeSunPosition(centuriesJ2000));
    return body == Body::sun ? frame.sun()
                             : frame.planet(body, computeEclipticPosition(body, centuriesJ2000));
}

}  // namespace orvantis
