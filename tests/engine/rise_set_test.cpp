#include "engine/rise_set.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ephemeris.h"
#include "engine/horizon.h"
#include "reference.h"

namespace orvantis {
namespace {

const Observer newYork{"New York", 40.7F, 74, -5};

TEST(RiseSet, AgreesWithDe431) {
    const std::vector<RiseSetReference> rows = readRiseSetReference("rise-set.csv");
    ASSERT_EQ(rows.size(), 42U);
    for (const RiseSetReference& row : rows) {
        SCOPED_TRACE(concat(row.observer.placeName, ' ', dateString(row.zoneDate), ' ', row.event));
        const RiseSetTimes times = row.computeWith({timeAt(row.zoneDate, 12, row.observer), row.observer});
        expectTimeWithin(times.riseText(), row.rise, 1);
        expectTimeWithin(times.setText(), row.set, 1);
    }
}

/// The places are taken by the reference's own TDT - UT, so that only the series and the search are judged.
/// Before -500 the reference turns the Earth by a sidereal time whose origin follows a series far outside its
/// centuries, 5 minutes off at -4712 by the integral that defines it, and the times part by that much more.
TEST(RiseSet, SunTwilightAndMoonHoldInEveryEra) {
    const std::vector<RiseSetReference> rows = readRiseSetReference("rise-set-random.csv");
    ASSERT_EQ(rows.size(), 1500U);
    for (const RiseSetReference& row : rows) {
        SCOPED_TRACE(concat(row.observer.placeName, ' ', dateString(row.zoneDate), ' ', row.event));
        ObserverDay day(timeAt(row.zoneDate, 12, row.observer), row.observer);
        day.deltaTSeconds =
            deltaTOfTheReference(row.zoneDate.calendarYear + (row.zoneDate.calendarMonth - 0.5) / 12);
        const RiseSetTimes times = row.computeWith(day);
        const bool farPast = row.zoneDate.calendarYear < -500;
        const double minutes = !farPast ? 1 : row.event == "moon" ? 7 : 6;
        expectTimeWithin(times.riseText(), row.rise, minutes);
        expectTimeWithin(times.setText(), row.set, minutes);
    }
}

// An hour later by the clock of the zone one to the east, in far years too. Events near the end of the later
// zone's day are left out: that day may hold two rises, and the first is the one shown.
TEST(RiseSet, AnEventHasTheSameMinuteInEveryZone) {
    const Observer inZoneOne{"Wien", 48.2F, -16.4F, 1};
    Observer inZoneTwo = inZoneOne;
    inZoneTwo.zoneOffsetHours = 2;
    for (const int year : {-4700, -2500, 2026, 5300, 9900}) {
        SCOPED_TRACE(year);
        int compared = 0;
        int differing = 0;
        const auto compare = [&](const RiseSetTimes& early, const RiseSetTimes& late) {
            for (const auto& [a, b] : {std::pair(early.rise, late.rise), std::pair(early.set, late.set)}) {
                if (a && *a < 22) {
                    ++compared;
                    const RiseSetTimes shifted{.rise = *a + 1};
                    differing += shifted.riseText() == RiseSetTimes{.rise = b}.riseText() ? 0 : 1;
                }
            }
        };
        for (int day = 0; day < 40; ++day) {
            const CalendarDate date =
                computeCalendarDate(julianDateOfZoneTime({1, 1, year}, 12, 0) + 9 * day);
            const ObserverDay one(timeAt(date, 12, inZoneOne), inZoneOne);
            const ObserverDay two(timeAt(date, 12, inZoneTwo), inZoneTwo);
            for (const Body body : {Body::moon, Body::sun, Body::venus, Body::mars}) {
                compare(computeRiseSetTimes(body, one), computeRiseSetTimes(body, two));
            }
            compare(computeRiseSetTimes(TwilightKind::nautical, one),
                    computeRiseSetTimes(TwilightKind::nautical, two));
        }
        EXPECT_GT(compared, 250);
        EXPECT_EQ(differing, 0) << "of " << compared;
    }
}

TEST(RiseSet, TheMoonSkipsOneRiseAndOneSetAMonth) {
    int withoutRise = 0;
    int withoutSet = 0;
    for (int day = 1; day <= 29; ++day) {
        const RiseSetTimes times =
            computeRiseSetTimes(Body::moon, {timeAt({day, 3, 2026}, 0, newYork), newYork});
        withoutRise += times.riseText() == "--:--" ? 1 : 0;
        withoutSet += times.setText() == "--:--" ? 1 : 0;
    }
    EXPECT_EQ(withoutRise, 1);
    EXPECT_EQ(withoutSet, 1);
}

TEST(RiseSet, AStarThatGrazesTheHorizonRisesAndSetsWithinOneStepOfTheSearch) {
    const Observer observer{"", 50, 0, 0};
    const TimeScales one = timeAt({1, 1, 2000}, 1);
    const double culminating = one.localSiderealDegrees;
    const RiseSetTimes peeping = computeRiseSetTimes({culminating, -40.3}, {one, observer});
    const RiseSetTimes dipping = computeRiseSetTimes({culminating + 180, 39.2}, {one, observer});
    // Both follow from the semi-diurnal arc.
    EXPECT_NEAR(peeping.rise.value(), 0.474, 0.01);
    EXPECT_NEAR(peeping.set.value(), 1.526, 0.01);
    EXPECT_NEAR(dipping.set.value(), 0.512, 0.01);
    EXPECT_NEAR(dipping.rise.value(), 1.488, 0.01);
}

TEST(RiseSet, SecondsAreRoundedAndThenCutOff) {
    const RiseSetTimes times{.rise = 6.5 - 0.4 / 3600, .set = 6.5 - 20.0 / 3600};
    EXPECT_EQ(times.riseText(), "06:30");
    EXPECT_EQ(times.setText(), "06:29");
}

struct Crossing {
    double hours;
    bool upward;
};

/// Where the altitude by the full series crosses the event's, by bisection within every minute of the day:
/// slow, and blind to how the search samples and interpolates the places.
std::vector<Crossing> crossingsByBisection(Body body, double eventAltitude, const ObserverDay& day) {
    const CosSin latitude = cosSinOfDegrees(day.observerLatitude);
    const auto isAbove = [&](double hours) {
        const double mjd = day.zoneMidnightMjd + hours / 24;
        const EquatorialPosition place = computeBodyPosition(
            body, (mjd + day.deltaTSeconds / secondsPerDay - mjdOfJ2000) / daysPerCentury);
        const double hourAngle =
            15.0 * computeLocalSiderealTime(mjd, day.observerLongitude) - place.rightAscension;
        return computeSinAltitude(latitude, place.declination, hourAngle) > sinDeg(eventAltitude);
    };
    std::vector<Crossing> crossings;
    bool wasAbove = isAbove(0);
    for (int minute = 1; minute <= 24 * 60; ++minute) {
        double low = (minute - 1) / 60.0;
        double high = minute / 60.0;
        const bool above = isAbove(high);
        if (above != wasAbove) {
            while (high - low > 0.001 / 3600) {
                const double middle = (low + high) / 2;
                (isAbove(middle) == wasAbove ? low : high) = middle;
            }
            crossings.push_back({(low + high) / 2, above});
        }
        wasAbove = above;
    }
    return crossings;
}

// The Moon moves fastest and crosses 0 h of right ascension every month; near the poles both bodies graze
// the horizon. The sidereal time resolves 0.2 s in these years.
TEST(RiseSet, EachEventIsWhereTheAltitudeByTheFullSeriesCrosses) {
    const std::vector<Observer> observers{
        {"", 0.5F, -10, 1}, {"", 52.5F, -13.4F, 1}, {"", 66.4F, 20, -1}, {"", -75, -150, 10}};
    int events = 0;
    for (const Observer& observer : observers) {
        for (int day = 0; day < 8; ++day) {
            const CalendarDate date = computeCalendarDate(julianDateOfZoneTime({1, 1, 2026}, 12, 0) +
                                                          23 * day + observer.zoneOffsetHours);
            const ObserverDay observerDay(timeAt(date, 12, observer), observer);
            for (const auto& [body, altitude] :
                 {std::pair(Body::moon, 8 / 60.0), std::pair(Body::sun, -50 / 60.0)}) {
                SCOPED_TRACE(
                    concat(bodyNumber(body), " at ", observer.observerLatitude, " on ", dateString(date)));
                const std::vector<Crossing> crossings = crossingsByBisection(body, altitude, observerDay);
                const RiseSetTimes times = computeRiseSetTimes(body, observerDay);
                for (const auto& [event, upward] :
                     {std::pair(times.rise, true), std::pair(times.set, false)}) {
                    const bool found = std::ranges::any_of(crossings, [&](const Crossing& crossing) {
                        return crossing.upward == upward &&
                               std::abs(crossing.hours - event.value_or(-1)) < 0.3 / 3600;
                    });
                    // Where the altitude crosses once each way, the search must find both.
                    EXPECT_EQ(found, event || crossings.size() == 2) << (upward ? "rise" : "set");
                    events += event ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(events, 100);
}

TEST(RiseSetTable, TheEveningKeepsTheTimesOfItsZoneDate) {
    const auto sunAt = [](double hours) {
        return RiseSetTable().times(Body::sun, timeAt({20, 3, 2026}, hours, newYork), newYork);
    };
    EXPECT_EQ(sunAt(20), sunAt(12));
    EXPECT_NE(sunAt(24), sunAt(12));
}

TEST(RiseSetTable, FollowsAllThatARowDependsOn) {
    RiseSetTable table;
    Observer observer = newYork;
    Instant instant{julianDateOfZoneTime({20, 3, 2026}, 23, observer.zoneOffsetHours)};
    TwilightKind twilight = TwilightKind::civil;
    const auto expectFresh = [&](const char* change) {
        SCOPED_TRACE(change);
        const TimeScales time = computeTimeScales(instant, observer);
        const ObserverDay day(time, observer);
        EXPECT_EQ(table.times(Body::moon, time, observer), computeRiseSetTimes(Body::moon, day));
        EXPECT_EQ(table.times(twilight, time, observer), computeRiseSetTimes(twilight, day));
    };
    expectFresh("first use");
    instant = stepInstant(instant, 2 / 24.0, observer.zoneOffsetHours);
    expectFresh("the next zone date within one UT date");
    observer.observerLatitude += 5;
    expectFresh("latitude");
    observer.observerLongitude += 5;
    expectFresh("longitude");
    observer.zoneOffsetHours += 1;
    expectFresh("zone");
    twilight = TwilightKind::nautical;
    expectFresh("twilight");
}

}  // namespace
}  // namespace orvantis
