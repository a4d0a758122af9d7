// FIXSTERN.DAT, the star catalogue, and FIXSTERN.BEZ, the stars' designations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/precession.h"

namespace orvantis {

inline constexpr std::string_view starCatalogueFile = "FIXSTERN.DAT";
inline constexpr std::string_view starNamesFile = "FIXSTERN.BEZ";

inline constexpr int catalogueStarCount = 843;
inline constexpr int starNameCount = 100;
inline constexpr int constellationCount = 88;
inline constexpr int colourClassCount = 8;

/// 10 Ursae Majoris lies in Lynx. It has a constellation code of its own, which no name belongs to.
inline constexpr int strayStarNumber = 513;
inline constexpr int strayStarConstellation = 89;
inline constexpr int lynxConstellation = 51;

enum class StarType { single = 0, variable = 1, binary = 2, multiple = 4 };

struct FixedStarRecord {
    int starNumber = 0;  ///< From 1, brightest first; the same as the record's number.
    int saoNumber = 0;
    int nameCode = 0;       ///< Up to 100 a record of FIXSTERN.BEZ; above that, 100 plus a Flamsteed number.
    int constellation = 0;  ///< 1 to 88, or `strayStarConstellation`.
    std::string properName;
    StarType starType = StarType::single;
    float rightAscension = 0;  ///< Degrees, J2000.
    float declination = 0;
    ProperMotion properMotion;
    int magnitudeTenths = 0;
    std::string spectralClass;
    int colourClass = 0;  ///< 1 to 8 for O, B, A, F, G, K, M, C.
    float distanceLy = 0;

    EquatorialPosition position() const { return {rightAscension, declination}; }
};

/// Exactly 843 stars. A short or damaged file is a RuntimeError, here as in every other catalogue.
std::vector<FixedStarRecord> decodeStarCatalogue(std::string_view bytes);
std::string encodeStarCatalogue(const std::vector<FixedStarRecord>& stars);

/// Exactly 100 designations; name code 1 is the first.
std::vector<std::string> decodeStarNames(std::string_view bytes);
std::string encodeStarNames(const std::vector<std::string>& names);

}  // namespace orvantis
