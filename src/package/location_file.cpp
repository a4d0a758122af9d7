/*
 * Reads, changes and sorts the user's places, and copies one of them into the observer. Plain
 * loading reads the file directly, while a change runs through a SharedFile that spans reading,
 * editing and writing back. Sorting works on separate keys, so the names themselves keep their
 * umlauts.
 */
#include "package/location_file.h"

#include "package/data_directory.h"
#include "package/record_file.h"
#include "platform/shared_file.h"
#include "text/german.h"
#include "text/strings.h"

namespace orvantis {
namespace {

// 20 bytes of name and two singles of 4 bytes each.
constexpr std::size_t recordSize = 28;

constexpr auto layout = [](auto& io, auto& location) {
    io.text(location.name, locationNameLength);
    io.single(location.latitude, -90, 90);
    io.single(location.longitude, -180, 180);
};

}  // namespace

std::vector<LocationRecord> decodeLocations(std::string_view bytes) {
    // The division drops an incomplete tail: 60 bytes give two records, and the last 4 bytes are
    // ignored.
    return decodeRecords<LocationRecord>(bytes, locationFile, bytes.size() / recordSize, layout);
}

std::string encodeLocations(const std::vector<LocationRecord>& locations) {
    return encodeRecords(locations, layout);
}

std::vector<LocationRecord> loadLocations(const Machine& machine) {
    const std::string path = dataPath(machine.system, locationFile);
    return decodeLocations(machine.files.exists(path) ? machine.files.read(path) : "");
}

void changeLocations(Machine& machine, const std::function<bool(std::vector<LocationRecord>&)>& change) {
    // This object must live until the new contents are written. Places read before it exists, say
    // by loadLocations, could be out of date and would overwrite another program's change.
    SharedFile places(machine, dataPath(machine.system, locationFile));
    std::vector<LocationRecord> locations = decodeLocations(places.read());
    if (change(locations)) {
        places.replace(encodeLocations(locations));
    }
}

std::string storedLocationName(std::string_view name) {
    // The first trim keeps leading blanks from using up the 20 characters; the second removes a
    // blank that the cut has left at the end.
    return std::string(trimRight(cutTo(upperCaseGerman(trim(name)), locationNameLength)));
}

std::vector<LocationRecord> sortedLocations(std::vector<LocationRecord> locations) {
    std::vector<NameListEntry> keys;
    for (LocationRecord& location : locations) {
        location.name = storedLocationName(location.name);
        // keys.size() is still the count before this entry is added, and so equals the place's
        // index in `locations`, by which the last loop finds it again after sorting.
        keys.push_back({keys.size(), transliterateUmlauts(location.name)});
    }
    sortNameList(keys);

    std::vector<LocationRecord> sorted;
    sorted.reserve(keys.size());
    for (const NameListEntry& key : keys) {
        sorted.push_back(locations[key.number]);
    }
    return sorted;
}

void moveObserver(Observer& observer, const LocationRecord& location) {
    observer.placeName = cutTo(location.name, placeNameLength);
    observer.observerLatitude = location.latitude;
    observer.observerLongitude = location.longitude;
}

}  // namespace orvantis
