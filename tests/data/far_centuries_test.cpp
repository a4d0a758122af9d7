// What a user sees by universal time in far centuries, where TDT - UT reaches hours.
#include <gtest/gtest.h>

#include "by_universal_time.h"
#include "engine/angles.h"

namespace orvantis {
namespace {

/// The series' largest error in arcseconds by dynamical time in -500 to 4499 and within 1000 to 3000, as the
/// makers of the reference found it against DE431 at 3000 random instants per era; where a check from outside
/// found more, that.
double seriesAccuracy(Body body, int year) {
    const bool central = year >= 1000 && year <= 3000;
    switch (body) {
        case Body::sun: return central ? 11 : 49;
        case Body::moon: return 7.7 * 60;
        case Body::mercury: return central ? 24 : 1.4 * 60;
        case Body::venus: return central ? 1.3 * 60 : 6.2 * 60;
        case Body::mars: return central ? 2.4 * 60 : 22 * 60;
        case Body::jupiter: return central ? 52 : 5.6 * 60;
        case Body::saturn: return central ? 2.5 * 60 : 15 * 60;
        default: return central ? 4.4 * 60 : 2.8 * 3600;
    }
}

/// How far the body moves in the sky while TDT - UT runs through the spread of the published models.
double arcsecondsInTheSpread(Body body, double centuriesJ2000, int year) {
    const double centuries = publishedSpreadOfDeltaT(year) / secondsPerDay / daysPerCentury;
    return arcsecondsApart(computeBodyPosition(body, centuriesJ2000 + centuries),
                           computeBodyPosition(body, centuriesJ2000));
}

TEST(FarCenturies, PlacesByUniversalTimeKeepWithinTheSeriesAndTheSpreadOfDeltaT) {
    const std::vector<PlaceByUniversalTime> places = readPlacesByUniversalTime();
    ASSERT_EQ(places.size(), 75U);
    for (const PlaceByUniversalTime& reference : places) {
        const int year = reference.date.calendarYear;
        SCOPED_TRACE(concat(bodyName(reference.body), ' ', std::to_string(year)));
        const double centuries = shippedTimeScales(reference.julianDate()).centuriesJ2000;
        const double referenceCenturies = (reference.julianDate() - julianDateOfMjdZero - mjdOfJ2000 +
                                           reference.referenceDeltaT / secondsPerDay) /
                                          daysPerCentury;
        const double byUniversalTime =
            arcsecondsApart(computeBodyPosition(reference.body, centuries), reference.place);
        const double byDynamicalTime =
            arcsecondsApart(computeBodyPosition(reference.body, referenceCenturies), reference.place);
        const double spread = arcsecondsInTheSpread(reference.body, centuries, year);
        // TDT - UT adds no more than the models' spread, in every year.
        EXPECT_LT(std::abs(byUniversalTime - byDynamicalTime), spread);
        if (year >= -500 && year <= 4499) {
            EXPECT_LT(byUniversalTime, seriesAccuracy(reference.body, year) + spread);
        }
    }
}

/// A place that is wrong by an angle moves the rise by four minutes a degree of hour angle, more where the
/// paths of the stars meet the horizon at a slant; and both times have their seconds cut off.
double minutesOfTheMoonsError(int year, float latitude) {
    // The short series holds 8.2' from 4500 to 5400 and 20' before -500, as README's table gives it.
    const double series = year < -500 ? 20 * 60 : year > 4499 ? 8.2 * 60 : seriesAccuracy(Body::moon, year);
    const double motion = 0.55 * publishedSpreadOfDeltaT(year);  // The Moon moves 0.55" a second.
    return 1 + 4 * (series + motion) / 3600 / cosDeg(latitude);
}

TEST(FarCenturies, RiseAndSetByUniversalTime) {
    const std::vector<RiseSetReference> rows = readRiseSetReference("rise-set-far.csv");
    ASSERT_EQ(rows.size(), 18U);
    for (const RiseSetReference& row : rows) {
        SCOPED_TRACE(concat(row.observer.placeName, ' ', dateString(row.zoneDate), ' ', row.event));
        const double noon = julianDateOfZoneTime(row.zoneDate, 12, row.observer.zoneOffsetHours);
        const RiseSetTimes times = row.computeWith({shippedTimeScales(noon, row.observer), row.observer});
        const int year = row.zoneDate.calendarYear;
        const double minutes =
            row.event == "moon" ? minutesOfTheMoonsError(year, row.observer.observerLatitude) : 2;
        expectTimeWithin(times.riseText(), row.rise, minutes);
        expectTimeWithin(times.setText(), row.set, minutes);
    }
}

}  // namespace
}  // namespace orvantis
