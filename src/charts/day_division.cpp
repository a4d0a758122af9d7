/*
 * Rise and set times become two spans of minutes, one for the Sun and one for the twilight
 * altitude, and all answers come from these. The Sun's span takes precedence where both contain a
 * minute. Night is computed as what the other two parts leave, which keeps the totals exact.
 */
#include "charts/day_division.h"

#include <algorithm>

#include "text/numbers.h"

namespace orvantis {
namespace {

/// As the times are shown: to the nearest second, and then with the seconds cut off.
int minuteOf(double hours) {
    // Rounding to seconds first matters just below a full minute: 5.9999 hours is 21599.64 s,
    // which becomes 21600 s and minute 360, not 359.
    return roundToInt(3600 * hours) / 60;
}

int perMille(int minutes) {
    return (1000 * minutes + minutesPerDay / 2) / minutesPerDay;
}

}  // namespace

DayDivision::Span::Span(const RiseSetTimes& times) : hasEvents(times.rise || times.set) {
    const double rise = times.rise.value_or(0);
    // With neither event, the span is empty if the body stays below and the full 1440 minutes
    // otherwise. A rise at 20 h and a set at 4 h give 240 - 1200 + 1440 = 480 minutes.
    const double set = times.set.value_or(times.alwaysBelow() ? 0 : 24);
    begin = minuteOf(rise);
    length = minuteOf(set) - begin + (set < rise ? minutesPerDay : 0);
}

bool DayDivision::Span::contains(int minute) const {
    // Adding a day keeps the remainder from going negative. In a span of 480 minutes from 1200,
    // minute 60 lies 300 minutes after the start and is inside.
    return (minute - begin + minutesPerDay) % minutesPerDay < length;
}

DayDivision::DayDivision(const RiseSetTimes& sun, const RiseSetTimes& twilight)
    : sun_(sun), twilight_(twilight) {}

DayPart DayDivision::partAt(int minute) const {
    if (sun_.contains(minute)) {
        return DayPart::daylight;
    }
    return twilight_.contains(minute) ? DayPart::twilight : DayPart::night;
}

std::vector<int> DayDivision::boundaries() const {
    std::vector<int> minutes;
    for (const Span& span : {sun_, twilight_}) {
        if (span.hasEvents) {
            // The end is brought back into the day: 1200 + 480 gives 240. The list is not sorted.
            minutes.insert(minutes.end(), {span.begin, (span.begin + span.length) % minutesPerDay});
        }
    }
    return minutes;
}

int DayDivision::twilightMinutes() const {
    const int sunless = minutesPerDay - sun_.length;
    const int morning = (sun_.begin - twilight_.begin + minutesPerDay) % minutesPerDay;
    // A morning of 40 minutes counts as 80 if the Sun is down for at least that long. Otherwise
    // the difference of the two spans is used, held between 0 and the sunless time.
    if (sun_.hasEvents && twilight_.hasEvents && 2 * morning <= sunless) {
        return 2 * morning;
    }
    return std::clamp(twilight_.length - sun_.length, 0, sunless);
}

int DayDivision::minutesOf(DayPart part) const {
    switch (part) {
        case DayPart::daylight: return sun_.length;
        case DayPart::twilight: return twilightMinutes();
        case DayPart::night: break;
    }
    return minutesPerDay - sun_.length - twilightMinutes();
}

int DayDivision::perMilleOf(DayPart part) const {
    const int daylight = perMille(sun_.length);
    // Both shares may round up: 18 and 1422 minutes give 13 and 988, which is 1001 together. The
    // limit cuts the second to 987, so night cannot become negative.
    const int twilight = std::min(perMille(twilightMinutes()), 1000 - daylight);
    switch (part) {
        case DayPart::daylight: return daylight;
        case DayPart::twilight: return twilight;
        case DayPart::night: break;
    }
    return 1000 - daylight - twilight;
}

}  // namespace orvantis
