// ORTE.DAT, the user's places.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/observer.h"
#include "platform/machine.h"

namespace orvantis {

inline constexpr std::string_view locationFile = "ORTE.DAT";
inline constexpr std::size_t maxLocations = 500;
inline constexpr int locationNameLength = 20;

struct LocationRecord {
    std::string name;
    float latitude = 0;   ///< Degrees, positive to the north.
    float longitude = 0;  ///< Degrees, positive to the west.

    bool operator==(const LocationRecord&) const = default;
};

/// Only whole records count.
std::vector<LocationRecord> decodeLocations(std::string_view bytes);
std::string encodeLocations(const std::vector<LocationRecord>& locations);

/// A missing file holds no places.
std::vector<LocationRecord> loadLocations(const Machine& machine);

/// Hands the places, as the file holds them at this moment, to `change`, and saves them if it returns true.
/// Another program's change waits meanwhile, so that of two at the same time both stand. Throws `FileInUse`,
/// and calls nothing, if another program has kept its change going for ten seconds. A failure leaves every
/// place.
void changeLocations(Machine& machine, const std::function<bool(std::vector<LocationRecord>&)>& change);

/// A name as the file keeps it: trimmed, in capitals and cut to 20 characters.
std::string storedLocationName(std::string_view name);

/// With their names in capitals, in German alphabetical order.
std::vector<LocationRecord> sortedLocations(std::vector<LocationRecord> locations);

/// The zone stays, and the name is cut to the 18 characters for which the screens have room.
void moveObserver(Observer& observer, const LocationRecord& location);

}  // namespace orvantis
