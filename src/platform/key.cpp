/*
 * Translates between characters and Alt key codes by the place of a character in its keyboard row.
 * Both directions read the same table, so a change to a row reaches both.
 */
#include "platform/key.h"

#include <array>
#include <string_view>

#include "text/strings.h"

namespace orvantis {
namespace {

/// Neighbouring keys, which have consecutive codes when pressed with Alt.
struct KeyRow {
    int firstCode;
    std::string_view characters;
};

constexpr std::array<KeyRow, 4> altKeyRows{{
    {1120, "1234567890-="},
    {1016, "QWERTYUIOP"},
    {1030, "ASDFGHJKL"},
    {1044, "ZXCVBNM"},
}};

}  // namespace

Key altKey(char character) {
    for (const KeyRow& row : altKeyRows) {
        // 'e' is found as 'E' at offset 2 of the second row, which gives 1016 + 2 = 1018.
        const std::size_t offset = row.characters.find(upperCaseAscii(character));
        if (offset != std::string_view::npos) {
            return static_cast<Key>(row.firstCode + static_cast<int>(offset));
        }
    }
    return Key::none;
}

std::optional<char> altKeyToLetter(Key key) {
    for (const KeyRow& row : altKeyRows) {
        const int offset = static_cast<int>(key) - row.firstCode;
        // Code 1030 has offset -90 in the first row and 14 in the second, both outside, and 0 in
        // the third: 'A'.
        if (offset >= 0 && offset < lengthOf(row.characters)) {
            return row.characters[offset];
        }
    }
    return std::nullopt;
}

}  // namespace orvantis
