// Code page 437, in which the programs hold all text: one byte is one character and one screen cell.
// Only the host's paths, its terminal and its tools speak UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvantis {

/// What the screen shows for each of the 256 codes, the pictures of the control codes included.
inline constexpr std::u32string_view codePageGlyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(codePageGlyphs.size() == 256);

constexpr char32_t glyphOf(char code) {
    return codePageGlyphs[static_cast<unsigned char>(code)];
}

/// The code of a Unicode character, if the code page has it. ASCII stands for itself.
constexpr std::optional<char> codeOf(char32_t character) {
    if (character < 0x80) {
        return static_cast<char>(character);
    }
    const std::size_t code = codePageGlyphs.find(character);
    if (code == std::u32string_view::npos) {
        return std::nullopt;
    }
    return static_cast<char>(code);
}

/// Takes the first character off a text that is not empty. A malformed byte gives U+FFFD.
constexpr char32_t takeUtf8Character(std::string_view& utf8) {
    constexpr char32_t malformed = 0xFFFD;
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return malformed;
    }
    const unsigned followers = 1U + (lead >= 0xE0 ? 1U : 0U) + (lead >= 0xF0 ? 1U : 0U);
    char32_t character = lead & (0x3FU >> followers);
    for (unsigned i = 0; i < followers; ++i) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) {
            return malformed;
        }
        character = character << 6U | (utf8.front() & 0x3FU);
        utf8.remove_prefix(1);
    }
    return character < 0x80 ? malformed : character;
}

/// Characters that the code page lacks become "?".
std::string toCodePage(std::string_view utf8);

/// For files and printers: control codes stay control codes.
std::string toUtf8(std::string_view text);

/// For screens: every code becomes the picture that the screen shows for it.
std::string toUtf8Glyphs(std::string_view text);

/// A string literal, converted while the program is compiled.
template <std::size_t Capacity>
struct CodePageLiteral {
    std::array<char, Capacity> codes{};
    std::size_t size = 0;

    // NOLINTNEXTLINE(*-avoid-c-arrays): this is how a literal reaches a template
    consteval CodePageLiteral(const char (&literal)[Capacity]) {
        for (std::string_view rest(literal, Capacity - 1); !rest.empty();) {
            codes[size++] = codeOf(takeUtf8Character(rest)).value();
        }
    }
};

/// "Dämmerung"_cp is that word in the code page. Every literal beyond ASCII needs the suffix;
/// one with a character that the code page lacks does not compile.
template <CodePageLiteral Literal>
constexpr std::string_view operator""_cp() {
    return {Literal.codes.data(), Literal.size};
}

}  // namespace orvantis
