#include "engine/light_deflection.h"

#include <cmath>

namespace orvantis {
namespace {

/// 2 GM/c^2 of the Sun, 2953.25 m, from the IAU's nominal GM (2015, resolution B3), c and the AU (2012).
constexpr double twiceGravitationalRadiusAu = 1.97412574e-8;
/// A quarter of the IAU's nominal solar radius (2015, resolution B3), 695700 km.
constexpr double innerRadiusAu = 0.00465047 / 4;

double length(Vector3 v) {
    return std::sqrt(dot(v, v));
}

Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The bend of light that passes the Sun's centre at `nearest` on its way from a body behind the Sun. The
/// angle at the Sun between the Earth's opposite and the body is the sum of the angles that `nearest`
/// takes seen from the Earth and from the body.
double bendPassingAt(double nearest, double earthDistance, double bodyDistance) {
    const double angle = std::asin(nearest / earthDistance) + std::asin(nearest / bodyDistance);
    return twiceGravitationalRadiusAu / earthDistance / std::tan(angle / 2);
}

}  // namespace

Vector3 deflectBySun(Vector3 towardsBody, Vector3 earth, Vector3 body) {
    const double distance = length(towardsBody);
    const double earthDistance = length(earth);
    const Vector3 p = (1 / distance) * towardsBody;
    const Vector3 e = (1 / earthDistance) * earth;
    const Vector3 q = (1 / length(body)) * body;
    // In the plane of the Sun, the Earth and the body, at right angles to the line of sight, away from the
    // Sun; its length is the sine of the angle at the Sun between the Earth's opposite and the body.
    const Vector3 away = dot(p, q) * e - dot(e, p) * q;
    const double sine = length(away);
    if (sine == 0) {
        return towardsBody;
    }
    double bend = twiceGravitationalRadiusAu / earthDistance * sine / (1 + dot(q, e));
    // How far along the line of sight its point nearest to the Sun's centre lies, and how near that is.
    const double toNearest = -dot(p, earth);
    const double nearest = earthDistance * length(cross(p, e));
    if (nearest < innerRadiusAu && toNearest > 0 && distance > toNearest) {
        bend = bendPassingAt(innerRadiusAu, earthDistance, length(body)) * nearest / innerRadiusAu;
    }
    const Vector3 turned = towardsBody + (distance * bend / sine) * away;
    return (distance / length(turned)) * turned;
}

}  // namespace orvantis
