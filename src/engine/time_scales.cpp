#include "engine/time_scales.h"

#include <algorithm>
#include <cmath>

#include "engine/coordinates.h"
#include "engine/precession.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

double wrapHours(double hours) {
    return 24 * fracPositive(hours / 24);
}

/// Narrowing may round a value just below a full turn up to it.
float narrowedBelow(double value, float limit) {
    const auto narrowed = static_cast<float>(value);
    return narrowed < limit ? narrowed : 0;
}

int nearestSecond(double hours) {
    return floorToInt(hours * 3600 + 0.5);
}

std::string formatSexagesimal(int seconds) {
    return concat(zeroPadded(seconds / 3600, 2), ':', zeroPadded(seconds / 60 % 60, 2), ':',
                  zeroPadded(seconds % 60, 2));
}

}  // namespace

TimeScales computeTimeScales(const Instant& instant, const Observer& observer) {
    const double mjd = instant.currentJulianDate - julianDateOfMjdZero;
    const double universalSeconds = wholeSecondsOfMjd(instant.currentJulianDate);
    const double universalDay = std::floor(universalSeconds / secondsPerDay);
    const double zoneSeconds = universalSeconds + observer.zoneOffsetHours * 3600.0;
    const double zoneDay = std::floor(zoneSeconds / secondsPerDay);
    const double deltaTDays = static_cast<double>(instant.deltaTSeconds) / secondsPerDay;

    TimeScales time;
    time.currentJulianDate = instant.currentJulianDate;
    time.centuriesJ2000 = (mjd + deltaTDays - mjdOfJ2000) / daysPerCentury;
    time.date = computeCalendarDate(instant.currentJulianDate);
    time.zoneDayShift = roundToInt(zoneDay - universalDay);
    time.zoneDate = addDays(time.date, time.zoneDayShift);
    time.universalTimeHours = (universalSeconds - universalDay * secondsPerDay) / 3600;
    time.zoneTimeHours = (zoneSeconds - zoneDay * secondsPerDay) / 3600;
    time.zoneMidnightMjd = zoneDay - observer.zoneOffsetHours / 24.0;
    time.localMeanTimeHours = wrapHours(time.universalTimeHours - observer.observerLongitude / 15.0);
    time.dynamicTimeHours = wrapHours(time.universalTimeHours + 24 * deltaTDays);
    time.deltaTSeconds = instant.deltaTSeconds;
    time.deltaTKnown = instant.deltaTKnown;
    time.greenwichSiderealHours = narrowedBelow(computeLocalSiderealTime(mjd, 0), 24);
    time.localSiderealDegrees =
        narrowedBelow(15 * computeLocalSiderealTime(mjd, observer.observerLongitude), 360);
    time.obliquityDegrees = static_cast<float>(meanObliquity(time.centuriesJ2000));
    time.validPlanets = validPlanetsInYear(time.date.calendarYear);
    return time;
}

double julianDateOfZoneTime(CalendarDate zoneDate, double zoneTimeHours, int zoneOffsetHours) {
    return computeModifiedJulianDate(zoneDate, zoneTimeHours - zoneOffsetHours) + julianDateOfMjdZero;
}

JulianDateRange calendarRange(int zoneOffsetHours) {
    const double zoneDays = zoneOffsetHours / 24.0;
    // Half a second less, so that the zone's clock, rounded to the second, stays on the last day.
    return {.first = minJulianDate + std::max(0.0, -zoneDays),
            .last = zoneOffsetHours > 0 ? maxJulianDate - zoneDays - 0.5 / secondsPerDay : maxJulianDate};
}

bool isInCalendar(double julianDate, int zoneOffsetHours) {
    // The Julian date of a typed date and time carries the rounding error of its size, some 1e-9 days; the
    // nearest instant outside the range is a good part of a second away.
    constexpr double rounding = 1e-7;
    const JulianDateRange range = calendarRange(zoneOffsetHours);
    return julianDate >= range.first - rounding && julianDate <= range.last + rounding;
}

Instant stepInstant(Instant instant, double days, int zoneOffsetHours) {
    const JulianDateRange range = calendarRange(zoneOffsetHours);
    instant.currentJulianDate = std::clamp(instant.currentJulianDate + days, range.first, range.last);
    return instant;
}

double computeLocalSiderealTime(double mjd, double observerLongitude) {
    // The Earth's rotation angle, which defines UT1 (IERS Conventions 2010, eq. 5.15). The whole days are
    // kept out of the product, where they would cost the fraction of a turn its precision far from J2000.
    const double days = mjd - mjdOfJ2000;
    const double rotationTurns = 0.7790572732640 + 0.00273781191135448 * days + fracPositive(days);
    // The precession is taken at UT: the equinox moves 0.13" a day, and TDT - UT is at most a day or two.
    const double originToEquinoxHours = equationOfTheOrigins(days / daysPerCentury) / 15 / 3600;
    return wrapHours(24 * rotationTurns - originToEquinoxHours - observerLongitude / 15);
}

std::string formatHoursMinutes(double hours) {
    // The small excess keeps an exact half minute from being rounded down for its binary fraction.
    const int minutes = floorToInt(hours * 60 + 0.5 + 1e-9);
    return concat(zeroPadded(minutes / 60 % 24, 2), ':', zeroPadded(minutes % 60, 2));
}

std::string formatHoursMinutesSeconds(double hours) {
    return formatSexagesimal(nearestSecond(hours) % secondsPerDay);
}

std::string universalTimeString(const TimeScales& time) {
    return formatHoursMinutesSeconds(time.universalTimeHours);
}

std::string zoneTimeString(const TimeScales& time) {
    return formatHoursMinutesSeconds(time.zoneTimeHours);
}

std::string localMeanTimeString(const TimeScales& time) {
    return formatHoursMinutesSeconds(time.localMeanTimeHours);
}

std::string dynamicTimeString(const TimeScales& time) {
    return time.deltaTKnown ? formatHoursMinutesSeconds(time.dynamicTimeHours) : "--:--:--";
}

std::string greenwichSiderealString(const TimeScales& time) {
    return formatHoursMinutesSeconds(time.greenwichSiderealHours);
}

std::string localSiderealString(const TimeScales& time) {
    return formatHoursMinutesSeconds(time.localSiderealDegrees / 15.0);
}

std::string obliquityString(const TimeScales& time) {
    return formatSexagesimal(nearestSecond(time.obliquityDegrees));
}

}  // namespace orvantis
