// The place on Earth from which the sky is seen, and its time zone.
#pragma once

#include <string>

namespace orvantis {

inline constexpr int minZoneOffsetHours = -11;
inline constexpr int maxZoneOffsetHours = 12;

/// The longest name for which the screens have room.
inline constexpr int placeNameLength = 18;

struct Observer {
    std::string placeName;
    float observerLatitude = 0;   ///< Degrees, positive to the north.
    float observerLongitude = 0;  ///< Degrees, positive to the west.
    int zoneOffsetHours = 0;      ///< Zone time minus UT.

    bool operator==(const Observer&) const = default;
};

/// "MEZ", "EStT" and so on, or "UT+5" for a zone without a name.
std::string zoneName(int zoneOffsetHours);

}  // namespace orvantis
