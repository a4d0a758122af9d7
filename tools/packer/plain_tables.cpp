/*
 * Turns parsed tables into records for the planets, Delta T, the places and the font. Each reader
 * walks the rows and takes the cells from left to right, so the order of its reads must match the
 * table's columns. Nothing is returned for a malformed table, because the row throws.
 */
#include "packer/plain_tables.h"

namespace orvantis {
namespace {

/// "M A R S", like the headings that the data window has for the Sun and the Moon.
std::string spacedCapitals(std::string_view name) {
    std::string heading;
    for (const char letter : upperCaseAscii(name)) {
        heading += concat(letter, ' ');
    }
    return std::string(trimRight(heading));
}

Point toPoint(const Row& row, std::string_view word) {
    // Both "3" and "1,2,3" are refused, as they don't split into two pieces.
    const std::vector<std::string_view> coordinates = split(word, ',');
    if (coordinates.size() != 2) {
        row.reject(concat('"', word, "\" is no point"));
    }
    return {row.toInteger(coordinates[0]), row.toInteger(coordinates[1])};
}

}  // namespace

std::vector<PlanetDataRecord> readPlanets(Table table) {
    std::vector<PlanetDataRecord> planets;
    for (Row& row : table) {
        // Braced initialisers are evaluated from left to right, which is what ties the members to
        // the columns. The limit of 7 applies to the name before it is spaced out; seven letters
        // then take 13 characters.
        planets.push_back({.name = spacedCapitals(row.text(7)),
                           .density = static_cast<float>(row.real()),
                           .mass = static_cast<float>(row.real()),
                           .diameter = static_cast<float>(row.real()),
                           .orbitalSpeed = static_cast<float>(row.real()),
                           .orbitalPeriod = static_cast<float>(row.real()),
                           .moons = row.integer()});
    }
    return planets;
}

DeltaTTable readDeltaT(Table table) {
    DeltaTTable deltaT;
    for (Row& row : table) {
        // The first row sets the starting year. Later rows must begin with the next year still
        // without a value: after 1620 and ten values, that is 1630.
        if (deltaT.seconds.empty()) {
            deltaT.firstYear = row.integer();
        } else {
            row.expectNumber(deltaT.firstYear + static_cast<int>(deltaT.seconds.size()));
        }
        for (const std::string& word : row.words()) {
            deltaT.seconds.push_back(static_cast<float>(row.toReal(word)));
        }
    }
    return deltaT;
}

std::vector<LocationRecord> readPlaces(Table table) {
    std::vector<LocationRecord> places;
    for (Row& row : table) {
        places.push_back({.name = row.text(locationNameLength),
                          .latitude = static_cast<float>(row.real()),
                          .longitude = static_cast<float>(row.real())});
    }
    return sortedLocations(std::move(places));
}

VectorFont readFont(Table table) {
    VectorFont font;
    for (int number = 1; Row & row : table) {
        row.expectNumber(number++);
        row.text();  // The glyph's name is for the reader.
        VectorGlyph& glyph = font.emplace_back();
        for (const std::string& stroke : row.words()) {
            // "0,6-4,0" is a line between two points. A stroke without "-" has the same piece at
            // the front and the back and becomes a single point. As "-" separates the ends,
            // coordinates can't be negative.
            const std::vector<std::string_view> ends = split(stroke, '-');
            glyph.push_back({toPoint(row, ends.front()), toPoint(row, ends.back())});
        }
        if (glyph.size() > maxGlyphStrokes) {
            row.reject("the glyph has too many strokes");
        }
    }
    return font;
}

}  // namespace orvantis
