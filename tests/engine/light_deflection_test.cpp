#include "engine/light_deflection.h"

#include <cmath>
#include <numbers>

#include <erfa.h>
#include <gtest/gtest.h>

namespace orvantis {
namespace {

constexpr double arcsecondsPerRadianExactly = 180 * 3600 / std::numbers::pi;

double length(Vector3 v) {
    return std::sqrt(dot(v, v));
}

double arcsecondsBetween(Vector3 a, Vector3 b) {
    const Vector3 chord = (1 / length(a)) * a - (1 / length(b)) * b;
    return 2 * std::asin(length(chord) / 2) * arcsecondsPerRadianExactly;
}

/// The Earth 1 AU from the Sun, and a body at `bodyDistance` from the Sun seen `degreesFromSun` from the
/// Sun's centre, beyond the point of the line of sight that is nearest the Sun, or before it.
struct Sight {
    Vector3 earth{1, 0, 0};
    Vector3 towardsBody;
};

Sight sightOf(double bodyDistance, double degreesFromSun, bool beyond = true) {
    const double angle = degreesFromSun * std::numbers::pi / 180;
    const Vector3 direction{-std::cos(angle), std::sin(angle), 0};
    const double root = std::sqrt(std::cos(angle) * std::cos(angle) - 1 + bodyDistance * bodyDistance);
    return {.towardsBody = (std::cos(angle) + (beyond ? root : -root)) * direction};
}

Vector3 bent(const Sight& sight) {
    return deflectBySun(sight.towardsBody, sight.earth, sight.earth + sight.towardsBody);
}

// ERFA's eraLd, written apart from the engine, is the yardstick: from a distant star at the limb, through
// planets behind the disc and beside the Sun, to one in front of it, whose light does not pass the Sun.
TEST(LightDeflection, BendsTheLightAsTheYardstickDoes) {
    const struct {
        double bodyDistance;
        double degreesFromSun;
        bool beyond;
    } cases[]{{1e6, 0.2666, true}, {19.2, 0.27, true}, {19.2, 0.1, true}, {30, 1, true},
              {5.2, 10, true},     {1.5, 45, true},    {1.5, 120, true},  {9.5, 179, true},
              {0.72, 1, true},     {0.72, 1, false},   {0.39, 0.1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bodyDistance << " AU, " << c.degreesFromSun << " degrees");
        const Sight sight = sightOf(c.bodyDistance, c.degreesFromSun, c.beyond);
        const Vector3 body = sight.earth + sight.towardsBody;
        double p[3]{sight.towardsBody.x, sight.towardsBody.y, sight.towardsBody.z};
        double q[3]{body.x, body.y, body.z};
        double e[3]{1, 0, 0};
        double modulus = 0;
        eraPn(p, &modulus, p);
        eraPn(q, &modulus, q);
        double yardstick[3];
        eraLd(1, p, q, e, 1, 1e-12, yardstick);
        EXPECT_LT(arcsecondsBetween(bent(sight), {yardstick[0], yardstick[1], yardstick[2]}), 1e-6);
        EXPECT_NEAR(length(bent(sight)) / length(sight.towardsBody), 1, 1e-14);
    }
    // Eddington's figure for starlight that grazes the limb.
    EXPECT_NEAR(arcsecondsBetween(bent(sightOf(1e6, 0.2666)), sightOf(1e6, 0.2666).towardsBody), 1.75, 0.005);
}

// Crossing the Sun's centre, the place seen must move on as the body does, without a jump, a fold or an
// infinity, and never be bent by more than at a quarter of the radius.
TEST(LightDeflection, BehindTheDiscThePlaceMovesOnSmoothly) {
    const double step = 0.0005;
    double previous = -1;
    for (double degrees = -0.3; degrees <= 0.3 + step / 2; degrees += step) {
        const Sight sight = sightOf(19.2, std::abs(degrees));
        const Vector3 seen = bent(sight);
        const double bend = arcsecondsBetween(seen, sight.towardsBody);
        ASSERT_TRUE(std::isfinite(bend)) << degrees;
        EXPECT_LT(bend, 7.2) << degrees;
        // Along the line through the centre, signed.
        const double along = std::copysign(arcsecondsBetween(seen, {-1, 0, 0}), degrees) / 3600;
        if (previous != -1) {
            EXPECT_GT(along - previous, 0.5 * step) << degrees;
            EXPECT_LT(along - previous, 1.5 * step) << degrees;
        }
        previous = along;
    }
    const Sight centre = sightOf(19.2, 0);
    EXPECT_LT(arcsecondsBetween(bent(centre), centre.towardsBody), 1e-9);
}

}  // namespace
}  // namespace orvantis
