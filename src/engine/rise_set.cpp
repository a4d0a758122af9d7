#include "engine/rise_set.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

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
/// minute of it as a rule, and the widest, for where the curve bends sharply. Doubling, the steps are 1, 2, 4
/// and 8 minutes.
constexpr double firstBracketHours = 1 / 60.0;
constexpr double widestBracketHours = 8 / 60.0;

/// Where the search stops narrowing, in hours: a tenth of a second, so that the grid's start, which the zone
/// sets, moves a time across a minute once in thousands of events at most.
constexpr double crossingToleranceHours = 0.1 / 3600;

/// Two times with the height between them.
struct Bracket {
    double low;
    double high;
    double lowHeight;
    double highHeight;

    double middle() const { return (low + high) / 2; }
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

/// Narrows the zero of `heightAt` near the parabola's `estimate` by false position with the Illinois rule, to
/// a bracket within the tolerance or a point where the height is 0; nothing where no crossing lies near the
/// estimate within the day.
template <typename HeightAt>
std::optional<Bracket> narrowCrossing(const HeightAt& heightAt, double estimate, bool upward) {
    const double height = heightAt(estimate);
    if (height == 0) {
        return Bracket{estimate, estimate, 0, 0};
    }
    const std::optional<Bracket> found = bracketCrossing(heightAt, estimate, height, upward);
    if (!found) {
        return std::nullopt;
    }
    Bracket b = *found;
    int keptSide = 0;  // The side that the last step kept: -1 low, +1 high.
    for (int step = 0; step < 40 && b.high - b.low > crossingToleranceHours; ++step) {
        const double hours = std::clamp(
            (b.low * b.highHeight - b.high * b.lowHeight) / (b.highHeight - b.lowHeight), b.low, b.high);
        const double middle = heightAt(hours);
        if (middle == 0) {
            return Bracket{hours, hours, 0, 0};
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
    return b;
}

/// The crossing near the parabola's `estimate`, within half the tolerance of where the true altitude crosses.
/// It is narrowed on the interpolated altitude, which costs next to nothing. One true height then gives the
/// true curve's offset from the interpolated one, which stays the same over the tolerance, and so whether the
/// true curve changes sign between the bracket's ends and half the tolerance either side of its middle. Only
/// where it does not, as it may where a body grazes the horizon, is the crossing narrowed on the true
/// altitude again. The estimate itself where no crossing lies near it within the day.
template <typename InterpolatedHeight, typename TrueHeight>
double refineCrossing(const InterpolatedHeight& interpolatedHeight, const TrueHeight& trueHeight,
                      double estimate, bool upward) {
    const std::optional<Bracket> found = narrowCrossing(interpolatedHeight, estimate, upward);
    if (!found) {
        return estimate;
    }
    const double middle = found->middle();
    const double offset = trueHeight(middle) - interpolatedHeight(middle);
    const auto isAbove = [&](double hours) { return interpolatedHeight(hours) + offset > 0; };
    // A sidereal time of few digits makes the curve a saw-tooth, which the middle alone may not show.
    const double margin = crossingToleranceHours / 2;
    const bool above = isAbove(found->low);
    if (isAbove(found->high) != above || isAbove(middle - margin) != above ||
        isAbove(middle + margin) != above) {
        return middle;
    }
    const std::optional<Bracket> again = narrowCrossing(trueHeight, middle, upward);
    return again ? again->middle() : middle;
}

/// The places of one day: by the full series at 0, 6, 12, 18 and 24 h, and between them by the polynomial
/// through these five, which keeps within 0.05" of the series for the Moon and 0.001" for the Sun and the
/// planets in every year.
class PlacesOfTheDay {
public:
    template <typename PlaceAtHour>
    explicit PlacesOfTheDay(const PlaceAtHour& placeAtHour) {
        for (std::size_t node = 0; node < nodes; ++node) {
            const EquatorialPosition place = placeAtHour(hoursBetweenNodes * static_cast<double>(node));
            // Unwound across 0 h, so that the polynomial follows the motion and not the wrap.
            const double previous = node == 0 ? place.rightAscension : rightAscensions_[node - 1];
            rightAscensions_[node] = previous + std::remainder(place.rightAscension - previous, 360.0);
            declinations_[node] = place.declination;
        }
    }

    /// The right ascension may lie outside 0 to 360 by a turn.
    EquatorialPosition at(double hours) const {
        // Lagrange's weights for the nodes 0 to 4: the product of the distances from the other nodes, over
        // that product for the node itself.
        constexpr std::array<double, nodes> denominators{24, -6, 4, -6, 24};
        const double x = hours / hoursBetweenNodes;
        std::array<double, nodes> distances{};
        for (std::size_t node = 0; node < nodes; ++node) {
            distances[node] = x - static_cast<double>(node);
        }
        EquatorialPosition place;
        for (std::size_t node = 0; node < nodes; ++node) {
            double weight = 1 / denominators[node];
            for (std::size_t other = 0; other < nodes; ++other) {
                weight *= other == node ? 1 : distances[other];
            }
            place.rightAscension += weight * rightAscensions_[node];
            place.declination += weight * declinations_[node];
        }
        return place;
    }

private:
    static constexpr std::size_t nodes = 5;
    static constexpr double hoursBetweenNodes = 6;

    std::array<double, nodes> rightAscensions_{};
    std::array<double, nodes> declinations_{};
};

/// Samples the day hour by hour on the interpolated places, and refines each crossing that the samples show.
/// `placeAt` takes centuries of dynamical time since J2000.
template <typename PlaceAt>
RiseSetTimes searchDay(const ObserverDay& day, double eventAltitude, PlaceAt placeAt) {
    const CosSin latitude = cosSinOfDegrees(day.observerLatitude);
    const double sinEventAltitude = sinDeg(eventAltitude);
    const double deltaTDays = day.deltaTSeconds / secondsPerDay;
    const auto mjdAt = [&](double hours) { return day.zoneMidnightMjd + hours / 24; };
    const auto placeAtHour = [&](double hours) {
        return placeAt((mjdAt(hours) + deltaTDays - mjdOfJ2000) / daysPerCentury);
    };
    const auto heightOf = [&](const EquatorialPosition& place, double hours) {
        const double hourAngle =
            15.0 * computeLocalSiderealTime(mjdAt(hours), day.observerLongitude) - place.rightAscension;
        return computeSinAltitude(latitude, place.declination, hourAngle) - sinEventAltitude;
    };
    const PlacesOfTheDay places(placeAtHour);
    const auto interpolatedHeight = [&](double hours) { return heightOf(places.at(hours), hours); };
    const auto trueHeight = [&](double hours) { return heightOf(placeAtHour(hours), hours); };

    double before = interpolatedHeight(0);
    RiseSetTimes times{.upAtMidnight = before > 0};
    for (int hour = 1; hour < 24 && !(times.rise && times.set); hour += 2) {
        const double after = interpolatedHeight(hour + 1);
        const Crossings crossings = interpolateQuadratic(before, interpolatedHeight(hour), after);
        if (crossings.upward) {
            times.rise = refineCrossing(interpolatedHeight, trueHeight, hour + *crossings.upward, true);
        }
        if (crossings.downward) {
            times.set = refineCrossing(interpolatedHeight, trueHeight, hour + *crossings.downward, false);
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
