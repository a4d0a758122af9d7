// How the bodies look from the Earth: size, brightness, phase and rotation.
#pragma once

#include "engine/body.h"
#include "engine/ephemeris.h"
#include "engine/time_scales.h"

namespace orvantis {

/// Angles are degrees; position angles run from north through east, 0 to 360.
struct PhysicalEphemeris {
    double apparentDiameter = 0;  ///< Arcseconds.
    double elongation = 0;        ///< From the Sun, 0 to 180.
    double brightLimbAngle = 0;   ///< The position angle of the Sun, seen from the body.
    double phaseAngle = 0;
    double illuminatedFraction = 0;  ///< 0 to 1.

    // The rest stays 0 for the Moon.
    double visualMagnitude = 0;
    double poleRightAscension = 0;  ///< The north pole of rotation, for the mean equator and equinox of date.
    double poleDeclination = 0;
    double axisAngle = 0;          ///< The position angle of that pole.
    double earthDeclination = 0;   ///< The Earth's latitude above the body's equator.
    double centralMeridian = 0;    ///< The longitude that faces the Earth; for Jupiter in system I.
    double centralMeridianII = 0;  ///< Jupiter only.
};

/// The rows of the Earth and of planets beyond `validPlanets` hold zeros.
using PhysicalEphemerisTable = PerBody<PhysicalEphemeris>;

/// `bodies` is what `computeAllBodies` gives for the same time. The poles follow the IAU's elements, brought
/// to the date by the precession that moves the stars: from -500 to 4500 within 0.03 degrees of what the
/// IAU's own precession gives. The central meridians count dynamical time and allow for light time. Axes, the
/// Earth's declination and the meridians are as good as the body's place; scripts/accuracy prints how far the
/// errors of the places carry them at its random instants. From 1850 to 2150 that is 0.01 degrees (Pluto
/// 0.34). From -500 to 4500 it is up to 0.1 for Jupiter, 0.25 for Saturn and 0.35 for Mars, most in the
/// meridian, and 2.7 for Uranus and 3.2 for Neptune, whose places are off by a degree or two there; Mars
/// reaches 0.6 after 4500 and 2.1 before -500.
PhysicalEphemerisTable computePhysicalEphemeris(const BodyTables& bodies, const TimeScales& time);

}  // namespace orvantis
