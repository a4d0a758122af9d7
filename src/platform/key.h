// Key codes: a character of the code page, or 1000 plus the scan code of a key that has none.
#pragma once

#include <optional>

namespace orvantis {

enum class Key {
    none = 0,
    backspace = 8,
    tab = 9,
    enter = 13,
    escape = 27,
    space = 32,
    shiftTab = 1015,
    f1 = 1059,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    home = 1071,
    up = 1072,
    pageUp = 1073,
    left = 1075,
    right = 1077,
    end = 1079,
    down = 1080,
    pageDown = 1081,
    insert = 1082,
    del = 1083,
    ctrlEnd = 1117,
};

constexpr Key keyOf(char character) {
    return static_cast<Key>(static_cast<unsigned char>(character));
}

/// The character that the key types: codes 32 to 255.
constexpr std::optional<char> characterOf(Key key) {
    if (key >= Key::space && static_cast<int>(key) <= 255) {
        return static_cast<char>(key);
    }
    return std::nullopt;
}

/// Alt together with a letter of either case, a digit, "-" or "="; Key::none for any other character.
Key altKey(char character);

/// The capital letter, digit or sign of an Alt combination.
std::optional<char> altKeyToLetter(Key key);

}  // namespace orvantis
