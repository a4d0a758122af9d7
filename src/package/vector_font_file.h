// ORVANT.FON, the stroke font of the labels in the charts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace orvantis {

inline constexpr std::string_view vectorFontFile = "ORVANT.FON";
inline constexpr int vectorGlyphCount = 58;
inline constexpr int maxGlyphStrokes = 8;

/// In pixels from the glyph's origin.
struct Stroke {
    Point from;
    Point to;
};

using VectorGlyph = std::vector<Stroke>;
using VectorFont = std::vector<VectorGlyph>;

VectorFont decodeVectorFont(std::string_view bytes);
std::string encodeVectorFont(const VectorFont& font);

}  // namespace orvantis
