/*
 * Cuts text by returning views into the caller's characters, and pads it by building new strings.
 * The source text must therefore outlive what the trimming, cutting and splitting functions
 * return. Padding relies on repeated to turn a negative shortfall into no blanks.
 */
#include "text/strings.h"

#include <algorithm>

namespace orvantis {

std::string repeated(char character, int count) {
    std::string text;
    text.assign(static_cast<std::size_t>(std::max(count, 0)), character);
    return text;
}

std::string_view trimRight(std::string_view text) {
    // For nothing but blanks the search gives npos, and npos + 1 wraps to 0, which leaves an empty
    // view.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trim(std::string_view text) {
    // substr throws for a start past the end, so npos is brought down to the size.
    return trimRight(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string_view cutTo(std::string_view text, int width) {
    return text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
}

std::string padLeft(std::string_view text, int width) {
    return concat(repeated(' ', width - lengthOf(text)), text);
}

std::string padRight(std::string_view text, int width) {
    return concat(text, repeated(' ', width - lengthOf(text)));
}

std::string fitTo(std::string_view text, int width) {
    return padRight(cutTo(text, width), width);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator: "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

char upperCaseAscii(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

std::string upperCaseAscii(std::string_view text) {
    std::string capitals(text);
    for (char& character : capitals) {
        character = upperCaseAscii(character);
    }
    return capitals;
}

}  // namespace orvantis
