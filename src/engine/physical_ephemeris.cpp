#include "engine/physical_ephemeris.h"

namespace orvantis {
namespace {

constexpr double moonRadiusAu = 1.16178e-5;
constexpr double lightDaysPerAu = 499.005 / secondsPerDay;

/// An angle in degrees that changes by itself and, being referred to the equinox of date, by precession.
struct PoleCoordinate {
    double atJ2000 = 0;
    double motionPerCentury = 0;
    double precessionPerCentury = 0;

    double at(double centuriesJ2000) const {
        return atJ2000 + (motionPerCentury + precessionPerCentury) * centuriesJ2000;
    }
};

/// Degrees from the node of the body's equator on the Earth's.
struct PrimeMeridian {
    double atJ2000 = 0;
    double rotationPerDay = 0;  ///< Negative for a body that turns backwards.
    double precessionPerCentury = 0;
};

struct Globe {
    double semiDiameter = 0;  ///< Arcseconds at 1 AU.
    PoleCoordinate poleRightAscension;
    PoleCoordinate poleDeclination;
    PrimeMeridian primeMeridian;
};

// In the order of `allBodies`; the Moon and the Earth have no entry.
// clang-format off
constexpr PerBody<Globe> globes{{{
    {},
    {959.63, {285.96,   0,      0.183}, { 63.96,   0,      0.154}, { 84.11,     14.1844,     1.222}},
    {  3.36, {281.02,  -0.033,  0.276}, { 61.45,  -0.005,  0.107}, {329.71,      6.1385025,  1.145}},
    {  8.34, {272.78,   0,     -0.043}, { 67.21,   0,      0.027}, {159.91,     -1.4814205,  1.436}},
    {},
    {  4.68, {317.681, -0.108,  0.786}, { 52.886, -0.061,  0.413}, {176.655,   350.891983,   0.62}},
    { 98.44, {268.05,  -0.009,  0.116}, { 64.49,   0.003, -0.018}, { 67.1,     877.9,        1.291}},
    { 82.73, { 40.66,  -0.036,  4.731}, { 83.52,  -0.004,  0.407}, {227.2037,  844.3,       -3.47}},
    { 35.02, {257.43,   0,      1.429}, {-15.1,    0,     -0.114}, {261.62,   -554.913,      0.564}},
    { 33.5,  {295.33,   0,      0.849}, { 40.65,   0,      0.242}, {107.21,    468.75,       0.662}},
    {  3.45, {311.63,   0,      1.25},  {  4.18,   0,      0.374}, {252.66,    -56.364,      0.413}},
}}};
// clang-format on

constexpr PrimeMeridian jupiterSystemII{43.3, 870.27, 1.291};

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

void addRotation(PhysicalEphemeris& view, Body body, const EquatorialPosition& place,
                 const TimeScales& time) {
    const Globe& globe = globes[body];
    const EquatorialPosition pole{globe.poleRightAscension.at(time.centuriesJ2000),
                                  globe.poleDeclination.at(time.centuriesJ2000), 1};
    // In far centuries the steady drift carries Saturn's pole below 0 h and over the celestial pole.
    const auto poleInRange = cartesianToPolar<EquatorialPosition>(polarToCartesian(pole));
    view.poleRightAscension = poleInRange.rightAscension;
    view.poleDeclination = poleInRange.declination;
    const Bearing axis = bearingOf(pole, place);
    view.axisAngle = axis.positionAngle;
    view.earthDeclination = axis.separation - 90;

    // The Earth's longitude on the body's equator, counted from the same node as the prime meridian.
    const double earthFromNode = 270 - bearingOf(place, pole).positionAngle;
    const double days =
        time.currentJulianDate - julianDateOfMjdZero - mjdOfJ2000 - place.distance * lightDaysPerAu;
    const auto centralMeridian = [&](const PrimeMeridian& meridian) {
        const double turned =
            meridian.atJ2000 +
            (meridian.rotationPerDay + meridian.precessionPerCentury / daysPerCentury) * days;
        // Longitudes are counted so that a planet's central meridian grows with time; the Sun's falls.
        const bool westward = body != Body::sun && meridian.rotationPerDay > 0;
        return wrapDegrees(westward ? turned - earthFromNode : earthFromNode - turned);
    };
    view.centralMeridian = centralMeridian(globe.primeMeridian);
    if (body == Body::jupiter) {
        view.centralMeridianII = centralMeridian(jupiterSystemII);
    }
}

PhysicalEphemeris computeView(Body body, const BodyTables& bodies, const TimeScales& time) {
    const EquatorialPosition& place = bodies.geocentricPositionTable[body];
    PhysicalEphemeris view = computeIllumination(body, bodies);
    if (body == Body::moon) {
        view.apparentDiameter = 2 * 3600 * asinDeg(moonRadiusAu / place.distance);
        return view;
    }
    view.apparentDiameter = 2 * globes[body].semiDiameter / place.distance;
    addRotation(view, body, place, time);
    view.visualMagnitude = absoluteMagnitude(body, view) +
                           5 * std::log10(bodies.eclipticPositionTable[body].distance * place.distance);
    return view;
}

}  // namespace

PhysicalEphemerisTable computePhysicalEphemeris(const BodyTables& bodies, const TimeScales& time) {
    PhysicalEphemerisTable table;
    for (const Body body : validBodies(time.validPlanets)) {
        if (body != Body::earth) {
            table[body] = computeView(body, bodies, time);
        }
    }
    return table;
}

}  // namespace orvantis
