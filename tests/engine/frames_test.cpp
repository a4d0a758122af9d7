/*
 * Tests the changes of frame between a catalogue place and the observer's sky: proper motion,
 * precession with nutation, and the turn from equatorial to horizontal coordinates. Expected
 * values come from simple geometry, a published example or going there and back.
 */
#include <gtest/gtest.h>

#include "engine/horizon.h"
#include "engine/precession.h"
#include "reference.h"

namespace orvantis {
namespace {

TEST(HorizontalFrame, AltitudeAndAzimuthOfKnownPoints) {
    // Latitude 50, with right ascension 100 on the meridian. A point there on the equator stands
    // 90 - 50 = 40 degrees high. The one at 280 is at its lower transit, 50 + 60 - 90 = 20 degrees
    // up.
    const HorizontalFrame frame(50, 100);
    EXPECT_NEAR(frame.computeAltitude(100, 0), 40, 1e-6);
    EXPECT_NEAR(frame.computeAltitude(280, 60), 20, 1e-6);
    // Azimuth counts from the south through the west: 0 is south, 90 west and 180 north.
    EXPECT_NEAR(frame.computeAzimuth(100, 0), 0, 1e-6);
    EXPECT_NEAR(frame.computeAzimuth(10, 0), 90, 1e-6);
    EXPECT_NEAR(frame.computeAzimuth(280, 60), 180, 1e-6);
}

TEST(HorizontalFrame, HorizonPointsLieOnTheHorizonAtAnyLatitude) {
    for (const double latitude : {-90.0, -33.9, 0.0, 52.5, 90.0}) {
        const HorizontalFrame frame(latitude, 300);
        // The azimuth must come back as given, not shifted by a full turn: -45 may not return as
        // 315, nor 225 as -135.
        for (const double azimuth : {-45.0, 0.0, 45.0, 90.0, 135.0, 180.0, 225.0}) {
            SCOPED_TRACE(testing::Message() << latitude << ' ' << azimuth);
            const EquatorialPosition point = frame.horizonPointToEquatorial(azimuth);
            EXPECT_NEAR(frame.computeAltitude(point.rightAscension, point.declination), 0, 1e-5);
            EXPECT_NEAR(frame.computeAzimuth(point.rightAscension, point.declination), azimuth, 1e-5);
        }
        EXPECT_NEAR(frame.computeAltitude(300, latitude), 90, 1e-5);
        // At the zenith the azimuth has no defined value, but it must still be a finite number.
        EXPECT_TRUE(std::isfinite(frame.computeAzimuth(300, latitude)));
    }
}

// The figures for Theta Persei on 13.19 November 2028 are from Meeus, Astronomical Algorithms, chapters 21
// and 23.
TEST(Precession, BringsAStarToTheTrueEquinoxOfDate) {
    const double centuries = 0.288670500;
    // Proper motion comes first, because its rates refer to the J2000 axes. Over 28.867 years,
    // 0.03425 s a year adds 0.989 s, or 14.8 arcseconds, of right ascension.
    const EquatorialPosition moved =
        applyProperMotion({41.049942, 49.228467, 11}, {0.03425F, -0.0895F}, 100 * centuries);
    const EquatorialPosition ofDate = EquinoxOfDate(centuries).transform(moved);
    EXPECT_LT(arcsecondsApart(ofDate, {41.547214 + 15.843 / 3600, 49.348483 + 6.218 / 3600}), 0.3);
    EXPECT_EQ(ofDate.distance, 11);
}

TEST(Precession, GoingBackUndoesGoingForward) {
    // A unit vector, so that the small chord times arcseconds per radian is the angle of the miss.
    const Vector3 star{0.48, 0.6, 0.64};
    const Vector3 back =
        applyMatrix(computePrecessionMatrix(3, -2), applyMatrix(computePrecessionMatrix(-2, 3), star));
    EXPECT_LT(std::sqrt(dot(back - star, back - star)) * arcsecondsPerRadian, 0.01);
}

TEST(ProperMotion, WrapsAtTheEquinoxAndFoldsAtThePoles) {
    EXPECT_LT(arcsecondsApart(applyProperMotion({0.5, -89.5}, {-0.24F, -3.6F}, 1000), {359.5, -89.5}), 0.01);
    // 0.24 s a year makes 240 s in 1000 years, which is 1 degree: 359.5 passes 360 and becomes
    // 0.5.
    EXPECT_NEAR(applyProperMotion({359.5, 0}, {0.24F, 0}, 1000).rightAscension, 0.5, 1e-6);
    // 3.6 arcseconds a year also make 1 degree: 89.75 would reach 90.75 and is folded back to
    // 89.25.
    EXPECT_NEAR(applyProperMotion({0, 89.75}, {0, 3.6F}, 1000).declination, 89.25, 1e-6);
    EXPECT_DOUBLE_EQ(properMotionYears({1, 12, 2000}), 1);
}

}  // namespace
}  // namespace orvantis
