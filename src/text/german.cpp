/*
 * Replaces umlauts and ß in code page text through one table, whose column decides between
 * capitals and spelled-out letters, and sorts lists of names.
 */
#include "text/german.h"

#include <algorithm>
#include <array>

#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {
namespace {

struct GermanLetter {
    std::string_view letter;
    std::string_view capital;
    std::string_view spelledOut;
};

constexpr std::array<GermanLetter, 7> germanLetters{{
    {"ä"_cp, "Ä"_cp, "AE"},
    {"Ä"_cp, "Ä"_cp, "AE"},
    {"ö"_cp, "Ö"_cp, "OE"},
    {"Ö"_cp, "Ö"_cp, "OE"},
    {"ü"_cp, "Ü"_cp, "UE"},
    {"Ü"_cp, "Ü"_cp, "UE"},
    {"ß"_cp, "SS", "SS"},
}};

std::string replaceGermanLetters(std::string_view text, std::string_view GermanLetter::*replacement) {
    std::string result;
    for (const char& code : text) {
        const std::string_view letter(&code, 1);
        // Comparing single bytes is enough, because each of these letters is one byte in the code
        // page.
        const auto* german = std::ranges::find(germanLetters, letter, &GermanLetter::letter);
        result += german == germanLetters.end() ? letter : german->*replacement;
    }
    return result;
}

}  // namespace

std::string upperCaseGerman(std::string_view text) {
    // "Grüße" first becomes "GrÜSSe", then "GRÜSSE": the result can be longer than the text.
    return upperCaseAscii(replaceGermanLetters(text, &GermanLetter::capital));
}

std::string transliterateUmlauts(std::string_view text) {
    // The replacements are capitals whatever the case around them: "Müller" becomes "MUEller".
    return replaceGermanLetters(text, &GermanLetter::spelledOut);
}

void sortNameList(std::vector<NameListEntry>& list) {
    constexpr int keyLength = 12;
    // Entries whose 12-character keys are equal keep their order, as the sort is stable.
    std::ranges::stable_sort(list, {},
                             [](const NameListEntry& entry) { return fitTo(entry.name, keyLength); });
}

}  // namespace orvantis
