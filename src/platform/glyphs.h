// The pictures of the 256 characters, compiled in from data/fonts.
#pragma once

#include <cstdint>
#include <span>

namespace orvantis {

inline constexpr int glyphWidth = 8;

class Glyph {
public:
    /// The height is 8, 14 or 16.
    Glyph(char character, int height);

    /// Column 8 is for cells that are 9 wide: it is clear except where a box character must join the next.
    bool isSet(int x, int y) const {
        return x < glyphWidth ? (rows_[y] & (0x80U >> x)) != 0 : joinsNext_ && (rows_[y] & 1U) != 0;
    }

private:
    std::span<const std::uint8_t> rows_;
    bool joinsNext_;
};

}  // namespace orvantis
