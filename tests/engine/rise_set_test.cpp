#include "engine/rise_set.h"

#include <gtest/gtest.h>

#include "engine/field_parsers.h"
#include "reference.h"

namespace orvantis {
namespace {

const Observer newYork{"New York", 40.7F, 74, -5};

void expectWithinAMinute(const std::string& text, const std::string& reference) {
    const std::optional<TimeOfDay> expected = parseTimeField(reference + ":00");
    const std::optional<TimeOfDay> found = parseTimeField(text + ":00");
    if (expected && found) {
        EXPECT_NEAR(found->inHours() * 60, expected->inHours() * 60, 1.001);
    } else {
        EXPECT_EQ(text, reference);
    }
}

TEST(RiseSet, AgreesWithDe431) {
    const auto rows = readReference("rise-set.csv");
    ASSERT_EQ(rows.size(), 42U);
    for (const auto& row : rows) {
        const std::string& date = row[4];
        const std::string& event = row[5];
        SCOPED_TRACE(concat(row[0], ' ', date, ' ', event));
        const Observer observer{row[0], std::stof(row[1]), std::stof(row[2]), std::stoi(row[3])};
        const CalendarDate zoneDate{std::stoi(date.substr(8)), std::stoi(date.substr(5)), std::stoi(date)};
        const ObserverDay day(timeAt(zoneDate, 12, observer), observer);
        const RiseSetTimes times = event == "civil" ? computeRiseSetTimes(TwilightKind::civil, day)
                                   : event == "astronomical"
                                       ? computeRiseSetTimes(TwilightKind::astronomical, day)
                                       : computeRiseSetTimes(referenceBody(event), day);
        expectWithinAMinute(times.riseText(), row[6]);
        expectWithinAMinute(times.setText(), row[7]);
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
