/*
 * Checks the conversion between UTF-8 and the one-byte codes of the PC, the German rules for
 * letters and sorting, and the formatting and rounding of numbers. It calls the functions
 * directly, without a PC or a screen.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "text/code_page.h"
#include "text/german.h"
#include "text/numbers.h"

namespace orvantis {
namespace {

TEST(CodePage, LiteralsHoldTheCodesOfThePc) {
    EXPECT_EQ("äÄöÖüÜß°±∙■↑♦"_cp, "\x84\x8E\x94\x99\x81\x9A\xE1\xF8\xF1\xF9\xFE\x18\x04");
}

TEST(CodePage, EveryCodeSurvivesTheWayThroughUtf8) {
    std::string everyCode;
    for (int code = 0; code < 256; ++code) {
        everyCode += static_cast<char>(code);
    }
    EXPECT_EQ(toCodePage(toUtf8(everyCode)), everyCode);
}

TEST(CodePage, ForeignAndMalformedCharactersBecomeQuestionMarks) {
    // One mark stands for each character, not for each byte. The lone \xC3 must not swallow the
    // `z` after it, and the two bytes of a cut-off sequence give a single mark.
    EXPECT_EQ(toCodePage("a\u20AC\U0001F319\xC3z\xE2\x82"), "a???z?");
}

TEST(German, UpperCasingKnowsUmlautsAndLeavesOtherAccents) {
    EXPECT_EQ(upperCaseGerman("Straße Köln é"_cp), "STRASSE KÖLN é"_cp);
    EXPECT_EQ(transliterateUmlauts("ÄÖÜäß"_cp), "AEOEUEAESS");
}

TEST(German, NamesSortByTheCodesOfTwelveCharacters) {
    // Both FRANKFURT names agree in their first twelve characters, so 2 stays before 3 as given. Ä
    // has a code above that of Z and comes last.
    std::vector<NameListEntry> list{
        {1, std::string("ÄGYPTEN"_cp)}, {2, "FRANKFURT AM Z"}, {3, "FRANKFURT AM A"}, {4, "ZUG"}, {5, "AF"}};
    sortNameList(list);
    std::string order;
    for (const NameListEntry& entry : list) {
        order += std::to_string(entry.number);
    }
    EXPECT_EQ(order, "52341");
}

TEST(Numbers, PicturesPlaceSignDigitsAndText) {
    // The tie -5.25 rounds away from zero, and -0.001 loses its minus with its digits. 99.96
    // becomes 100.0, too wide for the picture, which the leading % marks.
    for (const auto& [picture, value, text] : std::vector<std::tuple<const char*, double, const char*>>{
             {"+##.##", 5.256, " +5.26"},
             {"+##.##", -13.5, "-13.50"},
             {"+##.##", -0.001, " +0.00"},
             {"###.#", -5.25, " -5.3"},
             {" ### %", 7, "   7 %"},
             {"##.######    ", 0.0025693, " 0.002569    "},
             {"+#######.#####", 2451545, "+2451545.00000"},
             {"##########", 7480000000, "7480000000"},
             {"##.#", 99.96, "%100.0"},
         }) {
        EXPECT_EQ(formatPicture(picture, value), text);
    }
}

TEST(Numbers, PlainTextIsAsShortAsPossible) {
    // A blank holds the place of the sign. The float 0.1F is slightly more than 0.1 as a double,
    // and the excess must not show.
    for (const auto& [value, text] : std::vector<std::pair<double, const char*>>{
             {180, " 180"}, {2.5, " 2.5"}, {-0.25, "-.25"}, {0, " 0"}, {0.1F, " .1"}, {1e7, " 1E+07"}}) {
        EXPECT_EQ(numberText(value), text);
    }
}

TEST(Numbers, HalvesRoundToEvenAndNothingOverflows) {
    EXPECT_EQ(roundToInt(3.5), 4);
    EXPECT_EQ(roundToInt(4.5), 4);
    EXPECT_EQ(floorToInt(-1e300), -1'000'000'000);
}

}  // namespace
}  // namespace orvantis
