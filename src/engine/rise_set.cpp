#include "engine/rise_set.h"

#include <algorithm>

#include "engine/ephemeris.h"
#include "engine/horizon.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

// The geocentric altitudes, in degrees, at which an object is seen on the horizon.
constexpr double moonRiseAltitude = 8 / 60.0;    // Parallax, less refraction and semi-diameter.
constexpr double sunRiseAltitude = -50 / 60.0;   // Refraction and semi-diameter.
constexpr double starRiseAltitude = -34 / 60.0;  // Refraction.

/// Where a curve passes zero between -1 and +1.
struct Crossings {
    std::optional<double> upward;
    std::optional<double> downward;
};

/// For the parabola through three values at -1, 0 and +1.
Crossings interpolateQuadratic(double before, double middle, double after) {
    const double curvature = (before + after) / 2 - middle;
    const double a = curvature == 0 ? 1e-8 : curvature;
    const double b = (after - before) / 2;
    const double discriminant = b * b - 4 * a * middle;
    if (discriminant < 0) {
        return {};
    }
    const auto rootWithSlope = [&](double slope) {
        const double root = (slope - b) / (2 * a);
        return std::abs(root) <= 1 ? std::optional(root) : std::nullopt;
    };
    return {.upward = rootWithSlope(std::sqrt(discriminant)),
            .downward = rootWithSlope(-std::sqrt(discriminant))};
}

/// The first step, in hours, from the parabola's crossing towards the true one, which lies within half a
/// minute of it as a rule, and the largest, for where the curve bends sharply.
constexpr double firstBracketHours = 1 / 60.0;
constexpr double widestBracketHours = 0.25;

/// Where the search stops refining, in hours: a tenth of a second, so that the grid's start, which the zone
/// sets, moves a time across a minute once in thousands of events at most.
constexpr double crossingToleranceHours = 0.1 / 3600;

/// Two times with the height between them.
struct Bracket {
    double low;
    double high;
    double lowHeight;
    double highHeight;
};

/// Steps out from `estimate`, whose height is `height`, in the direction of the crossing until the height
/// changes sign, within the day.
template <typename HeightAt>
std::optional<Bracket> bracketCrossing(const HeightAt& heightAt, double estimate, double height,
                                       bool upward) {
    const double direction = (height > 0) == upward ? -1 : 1;
    for (double step = firstBracketHours; step <= widestBracketHours; step *= 2) {
        const double other = std::clamp(estimate + direction * step, 0.0, 24.0);
        const double otherHeight = heightAt(other);
        if ((otherHeight > 0) != (height > 0)) {
            return direction > 0 ? Bracket{estimate, other, height, otherHeight}
                                 : Bracket{other, estimate, otherHeight, height};
        }
        if (other == 0 || other == 24) {
            break;
        }
    }
    return std::nullopt;
}

/// The zero of `heightAt` near the parabola's `estimate`, by false position with the Illinois rule; the
/// estimate itself where no crossing lies near it within the day.
template <typename HeightAt>
double refineCrossing(const HeightAt& heightAt, double estimate, bool upward) {
    const double height = heightAt(estimate);
    const std::optional<Bracket> found = bracketCrossing(heightAt, estimate, height, upward);
    if (height == 0 || !found) {
        return estimate;
    }
    Bracket b = *found;
    int keptSide = 0;  // The side that the last step kept: -1 low, +1 high.
    for (int step = 0; step < 40 && b.high - b.low > crossingToleranceHours; ++step) {
        const double hours = std::clamp(
            (b.low * b.highHeight - b.high * b.lowHeight) / (b.highHeight - b.lowHeight), b.low, b.high);
        const double middle = heightAt(hours);
        if (middle == 0) {
            return hours;
        }
        if ((middle > 0) == (b.highHeight > 0)) {
            b.high = hours;
            b.highHeight = middle;
            b.lowHeight /= keptSide < 0 ? 2 : 1;
            keptSide = -1;
        } else {
            b.low = hours;
            b.lowHeight = middle;
            b.highHeight /= keptSide > 0 ? 2 : 1;
            keptSide = 1;
        }
    }
    return (b.low + b.high) / 2;
}

/// Samples the day hour by hour, and refines each crossing that the samples show on the true altitude.
/// `placeAt` takes centuries of dynamical time since J2000.
template <typename PlaceAt>
RiseSetTimes searchDay(const ObserverDay& day, double eventAltitude, PlaceAt placeAt) {
    const CosSin latitude = cosSinOfDegrees(day.observerLatitude);
    const double sinEventAltitude = sinDeg(eventAltitude);
    const double deltaTDays = day.deltaTSeconds / secondsPerDay;
    const auto heightAt = [&](double hours) {
        const double mjd = day.zoneMidnightMjd + hours / 24;
        const EquatorialPosition place = placeAt((mjd + deltaTDays - mjdOfJ2000) / daysPerCentury);
        const double hourAngle =
            15.0 * computeLocalSiderealTime(mjd, day.observerLongitude) - place.rightAscension;
        return computeSinAltitude(latitude, place.declination, hourAngle) - sinEventAltitude;
    };

    double before = heightAt(0);
    RiseSetTimes times{.upAtMidnight = before > 0};
    for (int hour = 1; hour < 24 && !(times.rise && times.set); hour += 2) {
        const double after = heightAt(hour + 1);
        const Crossings crossings = interpolateQuadratic(before, heightAt(hour), after);
        if (crossings.upward) {
            times.rise = refineCrossing(heightAt, hour + *crossings.upward, true);
        }
        if (crossings.downward) {
            times.set = refineCrossing(heightAt, hour + *crossings.downward, false);
        }
        before = after;
    }
    return times;
}

/// The full series, for the Sun too: its place holds in every year, where a short one drifts by many minutes
/// of arc.
auto placeOf(Body body) {
    return [body](double centuriesJ2000) { return computeBodyPosition(body, centuriesJ2000); };
}

std::string eventText(const RiseSetTimes& times, std::optional<double> event) {
    if (event) {
        return formatHoursMinutesSeconds(*event).substr(0, 5);
    }
    if (times.alwaysAbove()) {
        return "+++++";
    }
    return times.alwaysBelow() ? "-----" : "--:--";
}

}  // namespace

std::string_view twilightName(TwilightKind kind) {
    switch (kind) {
        case TwilightKind::civil: return "BÜRGERLICH"_cp;
        case TwilightKind::nautical: return "NAUTISCH";
        case TwilightKind::astronomical: return "ASTRONOMISCH";
    }
    return {};
}

std::string RiseSetTimes::riseText() const {
    return eventText(*this, rise);
}

std::string RiseSetTimes::setText() const {
    return eventText(*this, set);
}

ObserverDay::ObserverDay(const TimeScales& time, const Observer& observer)
    : zoneMidnightMjd(time.zoneMidnightMjd),
      deltaTSeconds(time.deltaTSeconds),
      observerLatitude(observer.observerLatitude),
      observerLongitude(observer.observerLongitude) {}

RiseSetTimes computeRiseSetTimes(Body body, const ObserverDay& day) {
    const double altitude = body == Body::sun    ? sunRiseAltitude
                            : body == Body::moon ? moonRiseAltitude
                                                 : starRiseAltitude;
    return searchDay(day, altitude, placeOf(body));
}

RiseSetTimes computeRiseSetTimes(TwilightKind kind, const ObserverDay& day) {
    return searchDay(day, -6 * static_cast<int>(kind), placeOf(Body::sun));
}

RiseSetTimes computeRiseSetTimes(const EquatorialPosition& star, const ObserverDay& day) {
    return searchDay(day, starRiseAltitude, [&star](double) { return star; });
}

template <typename Object>
RiseSetTimes RiseSetTable::Row<Object>::timesFor(const Object& wantedObject, const ObserverDay& wantedDay) {
    if (object != wantedObject || day != wantedDay) {
        *this = {wantedObject, wantedDay, computeRiseSetTimes(wantedObject, wantedDay)};
    }
    return times;
}

RiseSetTimes RiseSetTable::times(Body body, const TimeScales& time, const Observer& observer) {
    return bodies_[body].timesFor(body, {time, observer});
}

RiseSetTimes RiseSetTable::times(TwilightKind kind, const TimeScales& time, const Observer& observer) {
    return twilight_.timesFor(kind, {time, observer});
}

}  // namespace orvantis
