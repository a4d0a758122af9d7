/*
 * Reads and writes the planet records through one shared layout, so that both directions agree on
 * the order and width of the fields.
 */
#include "package/planet_data_file.h"

#include "engine/body.h"
#include "package/record_file.h"

namespace orvantis {
namespace {

// A record takes 13 + 5 * 4 + 2 = 35 bytes; a changed width here shifts every later record.
constexpr auto layout = [](auto& io, auto& planet) {
    io.text(planet.name, 13);
    io.single(planet.density);
    io.single(planet.mass);
    io.single(planet.diameter);
    io.single(planet.orbitalSpeed);
    io.single(planet.orbitalPeriod);
    io.int16(planet.moons);
};

}  // namespace

std::vector<PlanetDataRecord> decodePlanetData(std::string_view bytes) {
    return decodeRecords<PlanetDataRecord>(bytes, planetDataFile, bodyNumber(Body::pluto), layout);
}

std::string encodePlanetData(const std::vector<PlanetDataRecord>& planets) {
    return encodeRecords(planets, layout);
}

}  // namespace orvantis
