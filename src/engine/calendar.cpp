/*
 * Converts between calendar dates and day counts, and writes dates as text. Dates go through the
 * Modified Julian Date in both directions, so adding days or finding a weekday is plain arithmetic
 * on that count. Both directions switch calendars at the same day, which lets a date survive the
 * way there and back.
 */
#include "engine/calendar.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr double firstGregorianDayNumber = 2299161;
constexpr double mjdOfYear10000 = 2973484;

bool isGregorian(CalendarDate date) {
    // Compares dates as numbers of the form yyyymmdd: 15 October 1582 is 15821015 and Gregorian, 4
    // October is 15821004 and Julian. The double factor keeps very large years from overflowing an
    // int.
    return date.calendarYear * 10000.0 + date.calendarMonth * 100 + date.calendarDay > 15821004;
}

CalendarDate dateOfMjd(double wholeMjd) {
    const double dayNumber = wholeMjd + julianDateOfMjdZero + 0.5;
    // Days since the beginning of -4716, as the Julian calendar would count them.
    double days = dayNumber + 1524;
    if (dayNumber >= firstGregorianDayNumber) {
        const double centuries = std::floor((dayNumber - 1867216.25) / 36524.25);
        days += 1 + centuries - std::floor(centuries / 4);
    }
    // Years begin in March here, which puts the leap day at their end.
    const int years = floorToInt((days - 122.1) / 365.25);
    const double daysInYear = days - std::floor(365.25 * years);
    // Runs from 4 for March to 15 for February. The divisor must exceed 30.6: day 153 is 31 March,
    // but 153 / 30.6 = 5 would make it 0 April. For MJD 51544, `daysInYear` is 429, `months` is 14
    // and the date 1 January 2000.
    const int months = floorToInt(daysInYear / 30.6001);
    const int month = months < 14 ? months - 1 : months - 13;
    return {.calendarDay = floorToInt(daysInYear - std::floor(30.6001 * months)),
            .calendarMonth = month,
            .calendarYear = years - (month > 2 ? 4716 : 4715)};
}

}  // namespace

double computeModifiedJulianDate(CalendarDate date, double hours) {
    // January and February count as months 13 and 14 of the year before, so that a leap day comes
    // last.
    const bool beforeMarch = date.calendarMonth <= 2;
    const double year = date.calendarYear - (beforeMarch ? 1 : 0);
    const int month = date.calendarMonth + (beforeMarch ? 12 : 0);
    const double leapDays =
        std::floor(year / 4) + (isGregorian(date) ? std::floor(year / 400) - std::floor(year / 100) : -2);
    return 365 * year - 679004 + leapDays + std::floor(30.6001 * (month + 1)) + date.calendarDay + hours / 24;
}

double wholeSecondsOfMjd(double julianDate) {
    const double mjd = julianDate - julianDateOfMjdZero;
    const double seconds = std::floor(mjd * secondsPerDay + 0.5);
    // Without the cap, the last half second of 9999 would become 1 January 10000. Later dates are
    // not capped.
    return mjd < mjdOfYear10000 ? std::fmin(seconds, mjdOfYear10000 * secondsPerDay - 1) : seconds;
}

CalendarDate computeCalendarDate(double julianDate) {
    return dateOfMjd(std::floor(wholeSecondsOfMjd(julianDate) / secondsPerDay));
}

CalendarDate addDays(CalendarDate date, int days) {
    return dateOfMjd(computeModifiedJulianDate(date) + days);
}

Weekday weekday(CalendarDate date) {
    // MJD 0 was a Wednesday.
    const int days = floorToInt(computeModifiedJulianDate(date)) + static_cast<int>(Weekday::wednesday);
    // The second remainder serves dates before MJD 0: for MJD -3 the sum is -1, which becomes 6, a
    // Sunday.
    return static_cast<Weekday>((days % 7 + 7) % 7);
}

std::string_view weekdayName(CalendarDate date) {
    constexpr std::array<std::string_view, 7> names{"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                                    "Freitag", "Samstag",  "Sonntag"};
    return names[static_cast<std::size_t>(weekday(date))];
}

std::string dayString(CalendarDate date) {
    return zeroPadded(date.calendarDay, 2);
}

std::string monthString(CalendarDate date) {
    return zeroPadded(date.calendarMonth, 2);
}

std::string yearString(CalendarDate date) {
    const int year = date.calendarYear;
    const std::string digits = zeroPadded(std::abs(year), 4);
    // Year 0 gives "+0000".
    return year > maxCalendarYear ? digits : concat(year < 0 ? '-' : '+', digits);
}

std::string dateString(CalendarDate date) {
    return concat(dayString(date), '.', monthString(date), '.', yearString(date));
}

}  // namespace orvantis
