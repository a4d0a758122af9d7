// Cutting, padding and joining text. Lengths are ints, like the screen columns they are mixed with;
// a negative width or count is taken as 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvantis {

constexpr int lengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

/// Joins any mix of strings, views, literals and characters.
template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    ((text += pieces), ...);
    return text;
}

std::string repeated(char character, int count);

/// Without the blanks at the end, or at both ends.
std::string_view trimRight(std::string_view text);
std::string_view trim(std::string_view text);

/// At most the first `width` characters.
std::string_view cutTo(std::string_view text, int width);

/// Filled with blanks to at least `width` characters.
std::string padLeft(std::string_view text, int width);
std::string padRight(std::string_view text, int width);

/// Cut, or filled with blanks on the right, to exactly `width` characters.
std::string fitTo(std::string_view text, int width);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Capitals for a to z only, which is safe for the code page and for UTF-8 alike.
char upperCaseAscii(char character);
std::string upperCaseAscii(std::string_view text);

}  // namespace orvantis
