// The formats are those of RFC 2083 (PNG), RFC 1950 (zlib) and RFC 1951 (deflate).
#include "support/png.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/strings.h"

namespace orvantis {
namespace {

using namespace std::string_view_literals;

constexpr unsigned shortestCopy = 3;
// One short of the 258 that deflate allows: that length has a symbol of its own, which the formula
// in `putCopy` does not yield.
constexpr unsigned longestCopy = 257;
constexpr unsigned endOfBlock = 256;
constexpr unsigned firstLengthSymbol = 257;

/// One deflate block with the fixed Huffman codes.
class DeflateBlock {
public:
    // Lowest bit first: 1 marks the last block, and the two bits after it, of value 1, choose the
    // fixed codes.
    DeflateBlock() { putBits(0b011, 3); }

    void putSymbol(unsigned symbol) {
        if (symbol < 144) {
            putCode(0x30 + symbol, 8);
        } else if (symbol < 256) {
            putCode(0x190 + symbol - 144, 9);
        } else if (symbol < 280) {
            putCode(symbol - 256, 7);
        } else {
            putCode(0xC0 + symbol - 280, 8);
        }
    }

    /// Both numbers are coded as their leading bits and their magnitude, followed by the other bits.
    void putCopy(unsigned length, unsigned distance) {
        length -= shortestCopy;
        // A length of 20 becomes 17: 17 >> 3 is 2, two bits wide, so the symbol is 257 + 8 + 4 =
        // 269, and the lower two bits of 17, of value 1, follow. `putBits` drops the leading bits
        // that the symbol already carries.
        const unsigned lengthBits = std::bit_width(length >> 3U);
        putSymbol(firstLengthSymbol + 4 * lengthBits + (length >> lengthBits));
        putBits(length, lengthBits);

        distance -= 1;
        // A distance of 641 becomes 640: eight extra bits, the code 16 + 2 = 18, then 128 as the
        // rest.
        const unsigned distanceBits = std::bit_width(distance >> 2U);
        putCode(2 * distanceBits + (distance >> distanceBits), 5);
        putBits(distance, distanceBits);
    }

    const std::string& bytes() const { return bytes_; }

private:
    void putBits(unsigned value, unsigned count) {
        for (unsigned i = 0; i < count; ++i, ++bitCount_) {
            if (bitCount_ % 8 == 0) {
                // A byte is added, zeroed, only when a bit needs it, so the unused high bits of
                // the last one stay 0.
                bytes_ += '\0';
            }
            bytes_.back() = static_cast<char>(bytes_.back() | (value >> i & 1U) << bitCount_ % 8);
        }
    }

    // Huffman codes go out highest bit first, unlike the numbers that `putBits` writes, hence one
    // bit per call.
    void putCode(unsigned code, unsigned count) {
        while (count-- > 0) {
            putBits(code >> count, 1);
        }
    }

    std::string bytes_;
    std::size_t bitCount_ = 0;
};

/// Repeating the pixel to the left or the row above is all that a screen needs to become small.
std::string deflate(std::string_view data, unsigned rowLength) {
    DeflateBlock block;
    for (std::size_t at = 0; at < data.size();) {
        const auto repetition = [&](unsigned distance) {
            unsigned length = 0;
            // The source may run into the bytes being copied: six equal bytes at the start become
            // one literal and a copy of 5 at distance 1.
            while (distance <= at && length < longestCopy && at + length < data.size() &&
                   data[at + length] == data[at + length - distance]) {
                ++length;
            }
            return length;
        };
        const unsigned left = repetition(1);
        const unsigned length = std::max(left, repetition(rowLength));
        if (length < shortestCopy) {
            block.putSymbol(static_cast<unsigned char>(data[at++]));
        } else {
            // On a tie the pixel to the left wins, as distance 1 has no extra bits.
            block.putCopy(length, length == left ? 1 : rowLength);
            at += length;
        }
    }
    block.putSymbol(endOfBlock);
    return block.bytes();
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24U), static_cast<char>(value >> 16U), static_cast<char>(value >> 8U),
            static_cast<char>(value)};
}

std::uint32_t adler32(std::string_view data) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const unsigned char byte : data) {
        low = (low + byte) % modulus;
        high = (high + low) % modulus;
    }
    return high << 16U | low;
}

std::string chunk(std::string_view type, std::string_view data) {
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : concat(type, data)) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // Multiplying by the bit shifted out applies the polynomial only when that bit is 1.
            crc = crc >> 1U ^ (crc & 1U) * 0xEDB88320;
        }
    }
    // The checksum covers type and data, the length only the data.
    return concat(bigEndian(lengthOf(data)), type, data, bigEndian(~crc));
}

}  // namespace

std::string encodePng(const Picture& picture) {
    std::vector<TrueColour> colours;
    std::string palette;
    std::string rows;
    for (int y = 0; y < picture.height; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < picture.width; ++x) {
            const TrueColour colour = picture.at({x, y});
            // Colours are numbered as they first appear, and the number has to fit the one byte
            // that `rows` gives it.
            const std::size_t index = std::ranges::find(colours, colour) - colours.begin();
            if (index == colours.size()) {
                colours.push_back(colour);
                palette += bigEndian(colour).substr(1);
            }
            rows += static_cast<char>(index);
        }
    }
    constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
    // The `sv` keeps the three zeros; a view made from the plain literal would end at the first of
    // them.
    constexpr std::string_view eightBitsIndexed = "\x08\x03\0\0\0"sv;
    constexpr std::string_view zlibHeader = "\x78\x01";
    return concat(
        signature,
        chunk("IHDR", concat(bigEndian(picture.width), bigEndian(picture.height), eightBitsIndexed)),
        chunk("PLTE", palette),
        chunk("IDAT", concat(zlibHeader, deflate(rows, picture.width + 1), bigEndian(adler32(rows)))),
        chunk("IEND", ""));
}

}  // namespace orvantis
