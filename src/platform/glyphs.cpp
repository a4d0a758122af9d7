/*
 * Turns the font sheets into tables of row bytes while compiling, so that a Glyph only has to look
 * up its character. A Glyph holds a view into these constant tables, which outlive it, and owns no
 * pixels itself.
 */
#include "platform/glyphs.h"

#include <array>
#include <string_view>

#include "glyph_sheets.h"

namespace orvantis {
namespace {

constexpr int glyphCount = 256;
constexpr int glyphsPerBand = 16;
constexpr int firstJoiningCode = 0xC0;
constexpr int lastJoiningCode = 0xDF;

template <int Height>
using Font = std::array<std::array<std::uint8_t, Height>, glyphCount>;

/// A sheet holds nothing but its rows of pixels, each of which runs across a band of glyphs.
template <int Height>
consteval Font<Height> readSheet(std::string_view sheet) {
    Font<Height> font{};
    const char* pixel = sheet.data();
    for (int band = 0; band < glyphCount; band += glyphsPerBand) {
        for (int y = 0; y < Height; ++y) {
            // A pixel row of the sheet crosses 16 glyphs, so after 8 pixels the next code follows,
            // not the next row of the same glyph.
            for (int code = band; code < band + glyphsPerBand; ++code) {
                unsigned row = 0;
                for (int x = 0; x < glyphWidth; ++x) {
                    // The leftmost pixel ends up in bit 7, where `isSet` looks for column 0:
                    // "##......" becomes 0xC0.
                    row = row << 1U | (*pixel++ == '#' ? 1U : 0U);
                }
                font[code][y] = static_cast<std::uint8_t>(row);
            }
        }
    }
    return font;
}

// `readSheet` advances without looking for an end, so the size must fit exactly; a sheet with line
// breaks would fail here.
static_assert(glyphSheet8.size() == glyphCount * glyphWidth * 8);
static_assert(glyphSheet14.size() == glyphCount * glyphWidth * 14);
static_assert(glyphSheet16.size() == glyphCount * glyphWidth * 16);

constexpr auto font8 = readSheet<8>(glyphSheet8);
constexpr auto font14 = readSheet<14>(glyphSheet14);
constexpr auto font16 = readSheet<16>(glyphSheet16);

// The code is unsigned so that characters above 127 index the upper half of the tables even where
// char is signed.
std::span<const std::uint8_t> rowsOf(unsigned char code, int height) {
    switch (height) {
        case 8: return font8[code];
        case 14: return font14[code];
        default: return font16[code];
    }
}

bool joinsNext(unsigned char code) {
    return code >= firstJoiningCode && code <= lastJoiningCode;
}

}  // namespace

Glyph::Glyph(char character, int height)
    : rows_(rowsOf(character, height)), joinsNext_(joinsNext(character)) {}

}  // namespace orvantis
