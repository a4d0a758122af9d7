/*
 * Converts the stroke font between lists of strokes and a table of integers, one row per glyph,
 * which the memory image functions read and write.
 */
#include "package/vector_font_file.h"

#include "package/memory_image.h"

namespace orvantis {
namespace {

constexpr int valuesPerStroke = 4;
// 4 * 8 = 32 values, the width of a row in the table.
constexpr int valuesPerGlyph = valuesPerStroke * maxGlyphStrokes;
constexpr int endOfGlyph = -1;

}  // namespace

VectorFont decodeVectorFont(std::string_view bytes) {
    VectorFont font;
    for (const auto& values : decodeMemoryImage(bytes, vectorFontFile, vectorGlyphCount, valuesPerGlyph)) {
        VectorGlyph& glyph = font.emplace_back();
        // Only the first value of each stroke is tested for the end, so no stroke may start at x =
        // -1. A glyph with all eight strokes has no end value and stops at the row's size.
        for (std::size_t i = 0; i < values.size() && values[i] != endOfGlyph; i += valuesPerStroke) {
            glyph.push_back({{values[i], values[i + 1]}, {values[i + 2], values[i + 3]}});
        }
    }
    return font;
}

std::string encodeVectorFont(const VectorFont& font) {
    IntegerTable table;
    for (const VectorGlyph& glyph : font) {
        std::vector<int>& values = table.emplace_back();
        for (const Stroke& stroke : glyph) {
            values.insert(values.end(), {stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y});
        }
    }
    return encodeMemoryImage(table, valuesPerGlyph, endOfGlyph);
}

}  // namespace orvantis
