#include "engine/rise_set.h"

#include "engine/ephemeris.h"
#include "engine/horizon.h"
#include "engine/series/positions.h"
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

/// Samples the day hour by hour. `placeAt` takes centuries of dynamical time since J2000.
template <typename PlaceAt>
RiseSetTimes searchDay(const ObserverDay& day, double eventAltitude, PlaceAt placeAt) {
    const CosSin latitude = cosSinOfDegrees(day.observerLatitude);
    const double sinEventAltitude = sinDeg(eventAltitude);
    const double deltaTDays = day.deltaTSeconds / secondsPerDay;
    const auto heightAt = [&](int hour) {
        const double mjd = day.zoneMidnightMjd + hour / 24.0;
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
            times.rise = hour + *crossings.upward;
        }
        if (crossings.downward) {
            times.set = hour + *crossings.downward;
        }
        before = after;
    }
    return times;
}

EquatorialPosition roughSunAt(double centuriesJ2000) {
    return eclipticToEquatorial(centuriesJ2000, computeLowPrecisionSun(centuriesJ2000));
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
    if (body == Body::sun) {
        return searchDay(day, sunRiseAltitude, roughSunAt);
    }
    return searchDay(day, body == Body::moon ? moonRiseAltitude : starRiseAltitude,
                     [body](double centuriesJ2000) { return computeBodyPosition(body, centuriesJ2000); });
}

RiseSetTimes computeRiseSetTimes(TwilightKind kind, const ObserverDay& day) {
    return searchDay(day, -6 * static_cast<int>(kind), roughSunAt);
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
