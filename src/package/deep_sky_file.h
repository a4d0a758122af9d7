// The deep-sky objects: NEBEL.DAT holds them for J2000, NEBEL.TRA as the last transformation within 1850 to
// 2150 of any program on the data directory left them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/coordinates.h"

namespace orvantis {

inline constexpr std::string_view deepSkyCatalogueFile = "NEBEL.DAT";
inline constexpr std::string_view deepSkyOfDateFile = "NEBEL.TRA";
inline constexpr int maxDeepSkyObjects = 50;

/// The objects have no proper motions, so they are transformed and shown only for the years around J2000.
constexpr bool hasDeepSkyObjects(int calendarYear) {
    return calendarYear >= 1850 && calendarYear <= 2150;
}

enum class DeepSkyType { planetaryNebula = 1, gasNebula, openCluster, globularCluster, galaxy };

struct DeepSkyRecord {
    int objectId = 0;  ///< 844 for the first record: the numbers go on from the stars'.
    std::string name;
    std::string secondName;
    int constellation = 0;
    DeepSkyType type = DeepSkyType::galaxy;
    float apparentDiameter = 0;  ///< Arcminutes.
    int magnitudeTenths = 0;
    float rightAscension = 0;  ///< Degrees.
    float declination = 0;
    std::string distanceLy;  ///< Decimal digits.

    EquatorialPosition position() const { return {rightAscension, declination}; }
};

/// As many objects as the file has, up to 50. A file that ends within a record is a RuntimeError.
std::vector<DeepSkyRecord> decodeDeepSkyObjects(std::string_view bytes, std::string_view fileName);
std::string encodeDeepSkyObjects(const std::vector<DeepSkyRecord>& objects);

}  // namespace orvantis
