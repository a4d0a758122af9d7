#include "engine/physical_ephemeris.h"

#include <array>
#include <span>

#include "engine/precession.h"

namespace orvantis {
namespace {

constexpr double moonRadiusAu = 1.16178e-5;
constexpr double lightDaysPerAu = 499.005 / secondsPerDay;

/// The north pole of rotation for the J2000 equator and equinox (ICRF), in degrees and degrees a century.
struct Pole {
    double rightAscension = 0;
    double rightAscensionPerCentury = 0;
    double declination = 0;
    double declinationPerCentury = 0;
};

/// Degrees from the ascending node of the body's equator on the J2000 equator, whose right ascension is 90
/// degrees beyond the pole's.
struct PrimeMeridian {
    double atJ2000 = 0;
    double rotationPerDay = 0;  ///< Negative for a body that turns backwards.
};

/// A term by which a pole or a prime meridian swings: `amplitude` degrees times the sine, for the right
/// ascension and the meridian, or the cosine, for the declination, of `phase` + `perCentury` T degrees.
struct PeriodicTerm {
    double amplitude = 0;
    double phase = 0;
    double perCentury = 0;
};

using PeriodicTerms = std::span<const PeriodicTerm>;

struct Swing {
    PeriodicTerms rightAscension;
    PeriodicTerms declination;
    PeriodicTerms meridian;
};

struct Globe {
    double semiDiameter = 0;  ///< Arcseconds at 1 AU.
    Pole pole;
    PrimeMeridian primeMeridian;
    Swing swing;
};

// Mars after Kuchynka et al. (2014), all terms: the long one is the precession of its axis, the short ones
// its seasons. Neptune's swing follows the precession of its pole about that of the invariable plane of its
// system.
// clang-format off
constexpr auto marsRightAscensionTerms = std::to_array<PeriodicTerm>({
    {0.000068, 198.991226, 19139.4819985},
    {0.000238, 226.292679, 38280.8511281},
    {0.000052, 249.663391, 57420.7251593},
    {0.000009, 266.183510, 76560.6367950},
    {0.419057,  79.398797,     0.5042615},
});
constexpr auto marsDeclinationTerms = std::to_array<PeriodicTerm>({
    {0.000051, 122.433576, 19139.9407476},
    {0.000141,  43.058401, 38280.8753272},
    {0.000031,  57.663379, 57420.7517205},
    {0.000005,  79.476401, 76560.6495004},
    {1.591274, 166.325722,     0.5042615},
});
constexpr auto marsMeridianTerms = std::to_array<PeriodicTerm>({
    {0.000145, 129.071773, 19140.0328244},
    {0.000157,  36.352167, 38281.0473591},
    {0.000040,  56.668646, 57420.9295360},
    {0.000001,  67.364003, 76560.2552215},
    {0.000001, 104.792680, 95700.4387578},
    {0.584542,  95.391654,     0.5042615},
});
constexpr std::array<PeriodicTerm, 1> neptuneRightAscensionTerms{{{0.70, 357.85, 52.316}}};
constexpr std::array<PeriodicTerm, 1> neptuneDeclinationTerms{{{-0.51, 357.85, 52.316}}};
constexpr std::array<PeriodicTerm, 1> neptuneMeridianTerms{{{-0.48, 357.85, 52.316}}};
// clang-format on

constexpr Swing marsSwing{marsRightAscensionTerms, marsDeclinationTerms, marsMeridianTerms};
constexpr Swing neptuneSwing{neptuneRightAscensionTerms, neptuneDeclinationTerms, neptuneMeridianTerms};

// In the order of `allBodies`; the Moon and the Earth have no entry. Mars, the pole of Saturn, Uranus,
// Neptune and Pluto, with Pluto's radius of 1188 km, are from the report of the IAU Working Group on
// Cartographic Coordinates and Rotational Elements 2015 (Archinal et al. 2018). The Sun, Mercury, Venus and
// Jupiter keep the classical elements; Jupiter's meridian is that of system I, Saturn's that of its visual
// rotation. The report's pole of Pluto is turned to the north side of the invariable plane, as every other
// pole here, and its W to 180 - W, which finds the same meridian from the opposite node.
// clang-format off
constexpr PerBody<Globe> globes{{{
    {},
    {959.63, {285.96,      0,          63.96,      0},          { 84.11,     14.1844}},
    {  3.36, {281.02,     -0.033,      61.45,     -0.005},      {329.71,      6.1385025}},
    {  8.34, {272.78,      0,          67.21,      0},          {159.91,     -1.4814205}},
    {},
    {  4.68, {317.269202, -0.10927547, 54.432516, -0.05827105}, {176.049863, 350.891982443297}, marsSwing},
    { 98.44, {268.05,     -0.009,      64.49,      0.003},      { 67.1,     877.9}},
    { 82.73, { 40.589,    -0.036,      83.537,    -0.004},      {227.2037,  844.3}},
    { 35.02, {257.311,     0,         -15.175,     0},          {203.81,   -501.1600928}},
    { 33.5,  {299.36,      0,          43.46,      0},          {249.978,   541.1397757}, neptuneSwing},
    {  1.638,{312.993,     0,           6.163,     0},          {237.305,   -56.3625225}},
}}};
// clang-format on

constexpr PrimeMeridian jupiterSystemII{43.3, 870.27};

/// The sum of the terms, with sines or with cosines.
double sumOfTerms(PeriodicTerms terms, double centuriesJ2000, double wave(double)) {
    double sum = 0;
    for (const PeriodicTerm& term : terms) {
        sum += term.amplitude * wave(term.phase + term.perCentury * centuriesJ2000);
    }
    return sum;
}

EquatorialPosition poleAtJ2000Equinox(const Globe& globe, double centuriesJ2000) {
    const Pole& pole = globe.pole;
    return {pole.rightAscension + pole.rightAscensionPerCentury * centuriesJ2000 +
                sumOfTerms(globe.swing.rightAscension, centuriesJ2000, sinDeg),
            pole.declination + pole.declinationPerCentury * centuriesJ2000 +
                sumOfTerms(globe.swing.declination, centuriesJ2000, cosDeg),
            1};
}

/// W, the angle of the prime meridian from the node, `days` of dynamical time after J2000.
double primeMeridianAt(const PrimeMeridian& meridian, const Swing& swing, double days) {
    return meridian.atJ2000 + meridian.rotationPerDay * days +
           sumOfTerms(swing.meridian, days / daysPerCentury, sinDeg);
}

/// Where one point of the sky lies from another, in degrees.
struct Bearing {
    double separation;
    double positionAngle;
};

Bearing bearingOf(const EquatorialPosition& target, const EquatorialPosition& origin) {
    const CosSin to = cosSinOfDegrees(target.declination);
    const CosSin from = cosSinOfDegrees(origin.declination);
    const CosSin apart = cosSinOfDegrees(target.rightAscension - origin.rightAscension);
    const double east = to.cos * apart.sin;
    const double north = to.sin * from.cos - to.cos * from.sin * apart.cos;
    const double ahead = to.sin * from.sin + to.cos * from.cos * apart.cos;
    return {atan2Deg(std::hypot(east, north), ahead), wrapDegrees(atan2Deg(east, north))};
}

/// The magnitude at 1 AU from both the Sun and the Earth.
double absoluteMagnitude(Body body, const PhysicalEphemeris& view) {
    const double i = view.phaseAngle;
    const double ringOpening = std::abs(sinDeg(view.earthDeclination));
    switch (body) {
        case Body::sun: return -26.86;
        case Body::mercury: return -0.003 + (0.01815 + 0.0001023 * i) * i;
        case Body::venus: return -4.00 + (0.01322 + 0.0000004247 * i * i) * i;
        case Body::mars: return -1.30 + 0.01486 * i;
        case Body::jupiter: return -8.93;
        case Body::saturn: return -8.68 + (-2.60 + 1.25 * ringOpening) * ringOpening + 0.044 * i;
        case Body::uranus: return -6.85;
        case Body::neptune: return -7.05;
        case Body::pluto: return -1.0;
        case Body::moon:
        case Body::earth: break;
    }
    return 0;
}

PhysicalEphemeris computeIllumination(Body body, const BodyTables& bodies) {
    const Bearing sun =
        bearingOf(bodies.geocentricPositionTable[Body::sun], bodies.geocentricPositionTable[body]);
    const EclipticPosition& place = bodies.eclipticPositionTable[body];
    const double sunLongitude = bodies.eclipticPositionTable[Body::sun].longitude;
    // The third angle of the triangle of Sun, Earth and body.
    const double angleAtSun = acosDeg(-cosDeg(sunLongitude - place.longitude) * cosDeg(place.latitude));
    const double phaseAngle = 180 - sun.separation - angleAtSun;
    return {.elongation = sun.separation,
            .brightLimbAngle = sun.positionAngle,
            .phaseAngle = phaseAngle,
            .illuminatedFraction = (1 + cosDeg(phaseAngle)) / 2};
}

/// What the rotation of every body at one time needs.
struct RotationFrame {
    double centuriesJ2000 = 0;
    Matrix3 precession;  ///< From the J2000 equinox to that of date, as for the stars.
};

/// The pole for the mean equator and equinox of date, the position angle of the axis and the Earth's
/// planetocentric declination. The pole holds in every year; the apparent place is compared with it as it
/// is, for a nutation of some 17" does not matter here.
void addAxis(PhysicalEphemeris& view, const EquatorialPosition& place, const Vector3& poleAtJ2000,
             const RotationFrame& frame) {
    const auto pole = cartesianToPolar<EquatorialPosition>(applyMatrix(frame.precession, poleAtJ2000));
    view.poleRightAscension = pole.rightAscension;
    view.poleDeclination = pole.declination;
    const Bearing axis = bearingOf(pole, place);
    view.axisAngle = axis.positionAngle;
    view.earthDeclination = axis.separation - 90;
}

/// Central meridians, in degrees 0 to 360, found in the J2000 frame in which W is defined. The body is seen
/// as it was when the light left it.
void addCentralMeridians(PhysicalEphemeris& view, Body body, const EquatorialPosition& place,
                         const Vector3& poleAtJ2000, const RotationFrame& frame) {
    const Globe& globe = globes[body];
    const auto pole = cartesianToPolar<EquatorialPosition>(poleAtJ2000);
    const auto placeAtJ2000 = cartesianToPolar<EquatorialPosition>(
        applyTransposedMatrix(frame.precession, polarToCartesian(place)));
    // The Earth's longitude on the body's equator, counted from the same node as the prime meridian.
    const double earthFromNode = 270 - bearingOf(placeAtJ2000, pole).positionAngle;
    const double days = frame.centuriesJ2000 * daysPerCentury - place.distance * lightDaysPerAu;
    const auto centralMeridian = [&](const PrimeMeridian& meridian) {
        const double turned = primeMeridianAt(meridian, globe.swing, days);
        // Longitudes are counted so that a planet's central meridian grows with time; the Sun's falls.
        const bool westward = body != Body::sun && meridian.rotationPerDay > 0;
        return wrapDegrees(westward ? turned - earthFromNode : earthFromNode - turned);
    };
    view.centralMeridian = centralMeridian(globe.primeMeridian);
    if (body == Body::jupiter) {
        view.centralMeridianII = centralMeridian(jupiterSystemII);
    }
}

PhysicalEphemeris computeView(Body body, const BodyTables& bodies, const RotationFrame& frame) {
    const EquatorialPosition& place = bodies.geocentricPositionTable[body];
    PhysicalEphemeris view = computeIllumination(body, bodies);
    if (body == Body::moon) {
        view.apparentDiameter = 2 * 3600 * asinDeg(moonRadiusAu / place.distance);
        return view;
    }
    view.apparentDiameter = 2 * globes[body].semiDiameter / place.distance;
    const Vector3 poleAtJ2000 = polarToCartesian(poleAtJ2000Equinox(globes[body], frame.centuriesJ2000));
    addAxis(view, place, poleAtJ2000, frame);
    addCentralMeridians(view, body, place, poleAtJ2000, frame);
    view.visualMagnitude = absoluteMagnitude(body, view) +
                           5 * std::log10(bodies.eclipticPositionTable[body].distance * place.distance);
    return view;
}

}  // namespace

PhysicalEphemerisTable computePhysicalEphemeris(const BodyTables& bodies, const TimeScales& time) {
    PhysicalEphemerisTable table;
    const RotationFrame frame{time.centuriesJ2000, computePrecessionMatrix(0, time.centuriesJ2000)};
    for (const Body body : validBodies(time.validPlanets)) {
        if (body != Body::earth) {
            table[body] = computeView(body, bodies, frame);
        }
    }
    return table;
}

}  // namespace orvantis
