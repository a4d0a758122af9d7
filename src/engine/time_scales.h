// The instant, and every time scale that follows from it.
#pragma once

#include <string>

#include "engine/body.h"
#include "engine/calendar.h"
#include "engine/observer.h"

namespace orvantis {

/// The only stored form of the time; all else is derived by `computeTimeScales`.
struct Instant {
    double currentJulianDate = julianDateOfMjdZero + mjdOfJ2000;  ///< In UT.
    float deltaTSeconds = 0;                                      ///< TDT - UT; 0 when it is not known.
    bool deltaTKnown = false;

    bool operator==(const Instant&) const = default;
};

/// An instant as one observer reads it. It is cheap to compute, so derive it where it is needed and do not
/// keep it. Hours run from 0 up to, but not including, 24.
struct TimeScales {
    double currentJulianDate = 0;
    double centuriesJ2000 = 0;  ///< Julian centuries of dynamical time since J2000.0.

    // The dates and these two clocks are taken to the nearest second, together.
    CalendarDate date;  ///< The date in UT.
    CalendarDate zoneDate;
    int zoneDayShift = 0;  ///< The zone date minus the UT date: -1, 0 or +1.
    double universalTimeHours = 0;
    double zoneTimeHours = 0;
    double zoneMidnightMjd = 0;  ///< The MJD (UT) at which the zone date begins.

    double localMeanTimeHours = 0;
    double dynamicTimeHours = 0;
    double deltaTSeconds = 0;  ///< TDT - UT.
    bool deltaTKnown = false;
    float greenwichSiderealHours = 0;
    float localSiderealDegrees = 0;
    float obliquityDegrees = 0;       ///< The mean obliquity of date.
    Body validPlanets = Body::pluto;  ///< The outermost planet whose series holds in the year of `date`.
};

TimeScales computeTimeScales(const Instant& instant, const Observer& observer);

/// The Julian date (UT) at which a zone's clocks show the date and time.
double julianDateOfZoneTime(CalendarDate zoneDate, double zoneTimeHours, int zoneOffsetHours);

/// The Julian dates (UT) from the first moment of 1 January -4712 to the last of 31 December 9999, in UT and
/// in the zone alike.
struct JulianDateRange {
    double first = minJulianDate;
    double last = maxJulianDate;
};
JulianDateRange calendarRange(int zoneOffsetHours);

/// Whether a Julian date (UT) that is given to the second lies in `calendarRange`.
bool isInCalendar(double julianDate, int zoneOffsetHours);

/// The instant some days later, or earlier, but within `calendarRange`. TDT - UT stays.
Instant stepInstant(Instant instant, double days, int zoneOffsetHours);

/// Local mean sidereal time in hours at an MJD (UT), 0 to 24; longitude 0 gives Greenwich's. It is the
/// Earth's rotation angle less the equation of the origins of the IAU 1976 precession, so that hour angles
/// hold for the mean equinox of date in every year; it keeps to the 1982 polynomial within a millisecond in
/// our centuries.
double computeLocalSiderealTime(double mjd, double observerLongitude);

/// "HH:MM" to the nearest minute and "HH:MM:SS" to the nearest second, for 0 to 48 hours; 24 is "00".
std::string formatHoursMinutes(double hours);
std::string formatHoursMinutesSeconds(double hours);

/// Each as "HH:MM:SS". Dynamical time is "--:--:--" while TDT - UT is not known.
std::string universalTimeString(const TimeScales& time);
std::string zoneTimeString(const TimeScales& time);
std::string localMeanTimeString(const TimeScales& time);
std::string dynamicTimeString(const TimeScales& time);
std::string greenwichSiderealString(const TimeScales& time);
std::string localSiderealString(const TimeScales& time);

/// Degrees, minutes and seconds of arc: "23:26:21".
std::string obliquityString(const TimeScales& time);

}  // namespace orvantis
