// PLANETEN.DAT, the physical data of the nine planets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvantis {

inline constexpr std::string_view planetDataFile = "PLANETEN.DAT";

struct PlanetDataRecord {
    std::string name;
    float density = 0;        ///< Grams per cubic centimetre.
    float mass = 0;           ///< Earth masses.
    float diameter = 0;       ///< Kilometres.
    float orbitalSpeed = 0;   ///< Kilometres per second.
    float orbitalPeriod = 0;  ///< Years.
    int moons = 0;
};

/// Mercury to Pluto, the Earth among them.
std::vector<PlanetDataRecord> decodePlanetData(std::string_view bytes);
std::string encodePlanetData(const std::vector<PlanetDataRecord>& planets);

}  // namespace orvantis
