// When the bodies rise and set and twilight begins and ends, in zone time on the instant's zone date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/body.h"
#include "engine/coordinates.h"
#include "engine/observer.h"
#include "engine/time_scales.h"

namespace orvantis {

/// The Sun 6, 12 or 18 degrees below the horizon.
enum class TwilightKind { civil = 1, nautical, astronomical };

std::string_view twilightName(TwilightKind kind);

/// For twilight, `rise` is its beginning in the morning and `set` its end in the evening.
struct RiseSetTimes {
    std::optional<double> rise;  ///< Hours of zone time, 0 to 24.
    std::optional<double> set;
    bool upAtMidnight = false;  ///< At the beginning of the day.

    bool alwaysAbove() const { return !rise && !set && upAtMidnight; }
    bool alwaysBelow() const { return !rise && !set && !upAtMidnight; }

    /// Five characters: "HH:MM" with the seconds cut off; "--:--" if only the other event takes place;
    /// "+++++" for always above and "-----" for always below.
    std::string riseText() const;
    std::string setText() const;

    bool operator==(const RiseSetTimes&) const = default;
};

/// All that a day's times depend on, besides the object.
struct ObserverDay {
    ObserverDay(const TimeScales& time, const Observer& observer);

    double zoneMidnightMjd;
    double deltaTSeconds;  ///< The places are taken at UT plus this, which reaches hours in far centuries.
    float observerLatitude;
    float observerLongitude;

    bool operator==(const ObserverDay&) const = default;
};

/// For any body but the Earth, for twilight, and for a star at its place of date. Refraction and, for the Sun
/// and the Moon, the upper limb are allowed for. The full series gives the places every 6 hours and a
/// polynomial those between; hourly samples of the altitude from these find the crossings, which are narrowed
/// to a tenth of a second and confirmed on the altitude from the full series, so that an event has the same
/// time in every zone. An event lies within 0.05 s of where that altitude crosses, as measured in every year.
/// Against DE431, with its TDT - UT: within a minute from -500 on. Before, within 6 minutes for the Sun and
/// twilight and 7 for the Moon, most of which is the reference's own: its sidereal time takes the locator of
/// the intermediate origin from a series made for our centuries, which is 5 minutes off at -4712.
RiseSetTimes computeRiseSetTimes(Body body, const ObserverDay& day);
RiseSetTimes computeRiseSetTimes(TwilightKind kind, const ObserverDay& day);
RiseSetTimes computeRiseSetTimes(const EquatorialPosition& star, const ObserverDay& day);

/// Remembers the last answer for each body and for twilight, and computes it anew only when something that it
/// depends on differs.
class RiseSetTable {
public:
    RiseSetTimes times(Body body, const TimeScales& time, const Observer& observer);
    RiseSetTimes times(TwilightKind kind, const TimeScales& time, const Observer& observer);

private:
    template <typename Object>
    struct Row {
        Object object{};
        std::optional<ObserverDay> day;
        RiseSetTimes times;

        RiseSetTimes timesFor(const Object& wantedObject, const ObserverDay& wantedDay);
    };

    PerBody<Row<Body>> bodies_;
    Row<TwilightKind> twilight_;
};

}  // namespace orvantis
