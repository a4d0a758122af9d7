/*
 * Converts text between code page 437 and UTF-8, character by character, through the glyph table
 * of the header.
 */
#include "text/code_page.h"

namespace orvantis {
namespace {

/// No character of the code page needs more than three bytes.
void appendUtf8(std::string& utf8, char32_t character) {
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
        return;
    }
    if (character < 0x800) {
        utf8 += static_cast<char>(0xC0U | character >> 6U);
    } else {
        // Three bytes, for example: U+2588, the full block, becomes E2 96 88.
        utf8 += static_cast<char>(0xE0U | character >> 12U);
        utf8 += static_cast<char>(0x80U | (character >> 6U & 0x3FU));
    }
    utf8 += static_cast<char>(0x80U | (character & 0x3FU));
}

}  // namespace

std::string toCodePage(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        // Each call takes at least one byte, so the loop ends on malformed text too; U+FFFD has no
        // code and becomes "?".
        text += codeOf(takeUtf8Character(utf8)).value_or('?');
    }
    return text;
}

std::string toUtf8(std::string_view text) {
    std::string utf8;
    for (const char code : text) {
        const auto value = static_cast<unsigned char>(code);
        // Code 10 stays a newline here, while toUtf8Glyphs makes it the picture ◙.
        appendUtf8(utf8, value < 0x80 ? char32_t{value} : glyphOf(code));
    }
    return utf8;
}

std::string toUtf8Glyphs(std::string_view text) {
    std::string utf8;
    for (const char code : text) {
        appendUtf8(utf8, glyphOf(code));
    }
    return utf8;
}

}  // namespace orvantis
