// Calendar dates and Julian dates. The calendar is Julian up to 4 October 1582 and Gregorian from the next
// day, 15 October; years are numbered astronomically, so there is a year 0.
#pragma once

#include <string>
#include <string_view>

namespace orvantis {

inline constexpr int minCalendarYear = -4712;
inline constexpr int maxCalendarYear = 9999;

/// 0 h on 1 January -4712, and the last moment of 31 December 9999.
inline constexpr double minJulianDate = -0.5;
inline constexpr double maxJulianDate = 5373484.499999;

/// The Julian date at which the Modified Julian Date (MJD) is 0.
inline constexpr double julianDateOfMjdZero = 2400000.5;
inline constexpr double mjdOfJ2000 = 51544.5;
inline constexpr double daysPerCentury = 36525;
inline constexpr int secondsPerDay = 86400;

struct CalendarDate {
    int calendarDay = 1;
    int calendarMonth = 1;
    int calendarYear = 2000;

    bool operator==(const CalendarDate&) const = default;
};

enum class Weekday { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

/// Hours outside 0 to 24 and days beyond the month's end carry into the neighbouring dates.
double computeModifiedJulianDate(CalendarDate date, double hours = 0);

/// The Julian date taken to the nearest second, as a count of seconds from MJD 0. Dates and times of day
/// are both read from this count, so that the two always name the same instant. The last half second of
/// the year 9999 is rounded down.
double wholeSecondsOfMjd(double julianDate);

/// The date that goes with the Julian date's time of day, taken to the nearest second.
CalendarDate computeCalendarDate(double julianDate);

/// The date some days later, or earlier.
CalendarDate addDays(CalendarDate date, int days);

Weekday weekday(CalendarDate date);

/// "Montag" to "Sonntag".
std::string_view weekdayName(CalendarDate date);

/// "05", "12", "+0033" and "05.12.+0033". A year beyond 9999 has all its digits and no sign.
std::string dayString(CalendarDate date);
std::string monthString(CalendarDate date);
std::string yearString(CalendarDate date);
std::string dateString(CalendarDate date);

}  // namespace orvantis
