/*
 * Tests the calendar arithmetic, the stepping of instants and the clock texts derived from them. A
 * day-by-day calendar without any day count serves as the check on the Julian date conversions, in
 * both directions. Several other tests send a Julian date or a zone time through computeTimeScales
 * and compare the dates and clock texts with fixed ones. Longitudes count positive to the west,
 * zone offsets positive to the east.
 */
#include <gtest/gtest.h>

#include "reference.h"

namespace orvantis {
namespace {

std::string universalText(const Instant& instant) {
    const TimeScales time = computeTimeScales(instant, {});
    return concat(weekdayName(time.date), ' ', dateString(time.date), ' ', universalTimeString(time));
}

/// The next day by the rules of the two calendars, without any day count.
CalendarDate dayAfter(CalendarDate date) {
    const auto [day, month, year] = date;
    // The Julian calendar ends here and the Gregorian begins, so the dates from the 5th to the
    // 14th do not exist.
    if (date == CalendarDate{4, 10, 1582}) {
        return {15, 10, 1582};
    }
    // Up to the reform every fourth year is leap; after it a century year is leap only if 400
    // divides it: 1500 and 2000 are, 1700 is not. The remainder of a negative multiple of 4 is 0
    // too, so -4712 needs no case of its own.
    const bool leap = year % 4 == 0 && (year < 1582 || year % 100 != 0 || year % 400 == 0);
    const std::array lengths{31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day < lengths.at(static_cast<std::size_t>(month - 1))) {
        return {day + 1, month, year};
    }
    return month < 12 ? CalendarDate{1, month + 1, year} : CalendarDate{1, 1, year + 1};
}

TEST(Calendar, EveryDayConvertsBothWays) {
    CalendarDate date{1, 1, minCalendarYear};
    // Each step lands on a midnight, a Julian date ending in .5, which a double holds exactly, so
    // the comparisons need no tolerance.
    for (double julianDate = minJulianDate; julianDate < maxJulianDate; ++julianDate) {
        ASSERT_EQ(julianDateOfZoneTime(date, 0, 0), julianDate) << dateString(date);
        ASSERT_EQ(computeCalendarDate(julianDate), date) << dateString(date);
        date = dayAfter(date);
    }
    EXPECT_EQ(dateString(date), "01.01.10000");
}

// The two instants at the end of January 2000 lie 0.864 s and 0.04 s before midnight. The first
// still reads 23:59:59; the second rounds up to 00:00:00, and the weekday, day and month must move
// on with it.
TEST(Calendar, DateAndTimeNameOneInstant) {
    const std::pair<double, const char*> cases[]{
        {minJulianDate, "Montag 01.01.-4712 00:00:00"},     {0, "Montag 01.01.-4712 12:00:00"},
        {1705426, "Mittwoch 15.03.-0043 12:00:00"},         {1721058, "Donnerstag 01.01.+0000 12:00:00"},
        {2299160.4, "Donnerstag 04.10.+1582 21:36:00"},     {2299160.5, "Freitag 15.10.+1582 00:00:00"},
        {2451545, "Samstag 01.01.+2000 12:00:00"},          {2451575.49999, "Montag 31.01.+2000 23:59:59"},
        {2451575.4999995, "Dienstag 01.02.+2000 00:00:00"}, {maxJulianDate, "Freitag 31.12.+9999 23:59:59"},
    };
    for (const auto& [julianDate, text] : cases) {
        EXPECT_EQ(universalText({julianDate}), text);
    }
}

// The years stand in pairs on both sides of each limit, so a limit that is off by one year shows.
TEST(Calendar, TheYearDecidesWhichPlanetsAreOffered) {
    const std::pair<int, Body> cases[]{{-501, Body::mars},    {-500, Body::neptune}, {1849, Body::neptune},
                                       {1850, Body::pluto},   {2150, Body::pluto},   {2151, Body::neptune},
                                       {4499, Body::neptune}, {4500, Body::mars}};
    for (const auto& [year, last] : cases) {
        EXPECT_EQ(validBodies(timeAt({1, 1, year}, 0).validPlanets).back(), last) << year;
    }
}

TEST(Instant, StepsDoNotDriftAndStopAtTheEndsOfTheCalendar) {
    Instant instant{2451545, 64, true};
    // 0.1 has no exact binary form, so errors could add up over the steps. 10000 of them make 1000
    // days, which lead from noon on 1 January 2000 to noon on 27 September 2002.
    for (int i = 0; i < 10000; ++i) {
        instant = stepInstant(instant, 0.1, 0);
    }
    EXPECT_EQ(universalText(instant), "Freitag 27.09.+2002 12:00:00");
    // 1e7 days are more than the whole calendar holds, about 5.4 million, so both steps must stop
    // at its ends and keep the other two fields.
    EXPECT_EQ(stepInstant(instant, 1e7, 0), (Instant{maxJulianDate, 64, true}));
    EXPECT_EQ(stepInstant(instant, -1e7, 0), (Instant{minJulianDate, 64, true}));
}

TEST(Instant, NeitherTheUniversalNorTheZoneDateLeavesTheCalendar) {
    const struct {
        int zone;
        const char* last;
        const char* first;
    } cases[]{{-11, "31.12.+9999 23:59:59 31.12.+9999 12:59:59", "01.01.-4712 11:00:00 01.01.-4712 00:00:00"},
              {1, "31.12.+9999 22:59:59 31.12.+9999 23:59:59", "01.01.-4712 00:00:00 01.01.-4712 01:00:00"},
              {12, "31.12.+9999 11:59:59 31.12.+9999 23:59:59", "01.01.-4712 00:00:00 01.01.-4712 12:00:00"}};
    // The clock that is ahead reaches the end of the calendar first, and the one behind limits the
    // start. In zone -11 universal time stops at 23:59:59 on the last day, but on the first it
    // cannot go below 11:00, where the zone has midnight.
    for (const auto& c : cases) {
        const auto bothClocks = [&c](double days) {
            const TimeScales time =
                computeTimeScales(stepInstant({2451545}, days, c.zone), {.zoneOffsetHours = c.zone});
            return concat(dateString(time.date), ' ', universalTimeString(time), ' ',
                          dateString(time.zoneDate), ' ', zoneTimeString(time));
        };
        EXPECT_EQ(bothClocks(1e7), c.last) << c.zone;
        EXPECT_EQ(bothClocks(-1e7), c.first) << c.zone;
    }
}

TEST(TimeScales, AllClocksAtJ2000) {
    const Observer observer{"Stargard", 51, -15, 2};
    const TimeScales time = computeTimeScales({2451545, 57.2F, true}, observer);
    EXPECT_EQ(zoneTimeString(time), "14:00:00");
    EXPECT_EQ(localMeanTimeString(time), "13:00:00");
    EXPECT_EQ(dynamicTimeString(time), "12:00:57");
    EXPECT_EQ(greenwichSiderealString(time), "18:41:51");
    EXPECT_EQ(localSiderealString(time), "19:41:51");
    EXPECT_EQ(obliquityString(time), "23:26:21");
    EXPECT_NEAR(time.centuriesJ2000 * daysPerCentury * secondsPerDay, 57.2, 1e-3);
    EXPECT_EQ(dynamicTimeString(computeTimeScales({2451545}, observer)), "--:--:--");
}

TEST(TimeScales, DynamicalTimeIsATimeOfDayHoweverManyDaysAheadOfUniversalTime) {
    // 1 January -4712, 12 h UT, and 37 h 55 min 14 s of TDT - UT.
    const TimeScales time = computeTimeScales({0, 136514, true}, {});
    // 12 h and 37:55:14 make 49:55:14, from which two whole days drop out. The centuries below
    // keep those days.
    EXPECT_EQ(dynamicTimeString(time), "01:55:14");
    EXPECT_NEAR(time.centuriesJ2000, (136514.0 / secondsPerDay - 2451545) / daysPerCentury, 1e-12);
}

TEST(TimeScales, AnObliquityAbove24DegreesDoesNotWrapLikeAClock) {
    // Read as a time of day, 24:06 would become 00:06.
    EXPECT_EQ(obliquityString(timeAt({1, 1, -4000}, 0)).substr(0, 5), "24:06");
}

TEST(TimeScales, TheZoneDateIsTheOneOnTheObserversWall) {
    const struct {
        int zone;
        double hours;
        const char* universalDate;
        int shift;
    } cases[]{{1, 0.5, "31.12.+1999", 1},
              {1, 0, "31.12.+1999", 1},
              {0, 0, "01.01.+2000", 0},
              {-5, 19, "02.01.+2000", -1}};
    for (const auto& c : cases) {
        const TimeScales time = timeAt({1, 1, 2000}, c.hours, {.zoneOffsetHours = c.zone});
        EXPECT_EQ(dateString(time.date), c.universalDate);
        EXPECT_EQ(dateString(time.zoneDate), "01.01.+2000");
        EXPECT_EQ(time.zoneDayShift, c.shift);
        // Compared exactly: an hour is no exact binary fraction of a day, and a residue at zone
        // midnight could put the time on the day before.
        EXPECT_EQ(time.zoneTimeHours, c.hours);
        EXPECT_DOUBLE_EQ(time.zoneMidnightMjd, 51544 - c.zone / 24.0);
    }
}

TEST(TimeScales, RoundingCarriesIntoMinutesHoursAndTheNextDay) {
    EXPECT_EQ(formatHoursMinutes(24 - 31 / 3600.0), "23:59");
    // Minutes are rounded to the nearest here, whereas riseText and setText cut the seconds off:
    // 20 s before 06:30 reads 06:29 there.
    EXPECT_EQ(formatHoursMinutes(24 - 30 / 3600.0), "00:00");
    EXPECT_EQ(formatHoursMinutes(24.5), "00:30");
    EXPECT_EQ(formatHoursMinutesSeconds(7 - 0.6 / 3600), "06:59:59");
    EXPECT_EQ(formatHoursMinutesSeconds(24 - 0.3 / 3600), "00:00:00");
}

TEST(Observer, ZonesWithoutANameShowTheirOffset) {
    EXPECT_EQ(concat(zoneName(-10), ' ', zoneName(-8), ' ', zoneName(0), ' ', zoneName(2), ' ', zoneName(5)),
              "UT-10 PStT UT MESZ UT+5");
}

}  // namespace
}  // namespace orvantis
