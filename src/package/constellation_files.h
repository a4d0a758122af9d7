// STERNBLD.BEZ, the names of the 88 constellations, and STERNBLD.SKL, their figures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvantis {

inline constexpr std::string_view constellationNamesFile = "STERNBLD.BEZ";
inline constexpr std::string_view constellationFiguresFile = "STERNBLD.SKL";

struct ConstellationNameRecord {
    std::string searchName;   ///< Latin.
    std::string displayName;  ///< German.
    std::string abbreviation;
};

std::vector<ConstellationNameRecord> decodeConstellationNames(std::string_view bytes);
std::string encodeConstellationNames(const std::vector<ConstellationNameRecord>& names);

inline constexpr int maxFigureSegments = 21;

/// A line between two stars, by their numbers.
struct FigureSegment {
    int firstStar = 0;
    int secondStar = 0;
};

using ConstellationFigure = std::vector<FigureSegment>;

std::vector<ConstellationFigure> decodeConstellationFigures(std::string_view bytes);
std::string encodeConstellationFigures(const std::vector<ConstellationFigure>& figures);

}  // namespace orvantis
