/*
 * Pins down what the parsers for typed fields accept, what value they return and what they refuse
 * with an empty optional. The canonical functions build on the same rules: a field that parses
 * gets standard separators, and one that does not comes back as typed.
 */
#include "engine/field_parsers.h"

#include <gtest/gtest.h>

namespace orvantis {
namespace {

TEST(FieldParsers, Integers) {
    // Blanks after the first character are skipped, but a sign must come first, so "- 1 2 " is -12
    // while " -5" fails. Blanks or a sign alone mean 0, whereas an empty text is no number. One
    // above the largest int is refused, not wrapped.
    const std::pair<const char*, std::optional<int>> cases[]{
        {"+12", 12},        {"- 1 2 ", -12}, {"  ", 0},   {"-", 0},    {"2147483647", 2147483647},
        {"2147483648", {}}, {"", {}},        {"12-", {}}, {" -5", {}}, {"+-5", {}},
        {"1.0", {}}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseIntegerField(text), value) << text;
    }
    // Both bounds belong to the range: -11 passes as the lower one, and 13 is just past the upper.
    EXPECT_EQ(parseIntegerField("-11", -11, 12), -11);
    EXPECT_EQ(parseIntegerField("13", -11, 12), std::nullopt);
}

TEST(FieldParsers, Reals) {
    // Comma and point both serve as the decimal mark, but only one may appear, and exponents are
    // refused. 400 nines exceed the range of a double and must give no value instead of infinity.
    const std::pair<std::string, std::optional<double>> cases[]{
        {"3,75", 3.75}, {"-.5", -0.5}, {"1 0.", 10},
        {"-", 0},       {",", 0},      {"", {}},
        {"1,2.3", {}},  {"1e3", {}},   {std::string(400, '9'), {}}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseRealField(text), value) << text;
    }
    EXPECT_EQ(parseRealField("365", 0, 365), 365);
    EXPECT_EQ(parseRealField("-0,1", 0, 365), std::nullopt);
}

TEST(FieldParsers, Dates) {
    const std::pair<const char*, CalendarDate> cases[]{{"29.02.+1999", {29, 2, 1999}},
                                                       {"04.10.+1582", {4, 10, 1582}},
                                                       {"15/10/+1582", {15, 10, 1582}},
                                                       {"01.01.-4712", {1, 1, -4712}},
                                                       {"+1. 2.+  33", {1, 2, 33}}};
    for (const auto& [text, date] : cases) {
        EXPECT_EQ(parseDateField(text), date) << text;
    }
    // The days from 5 to 14 October 1582 do not exist, as the calendar went from the 4th straight
    // to the 15th. A year without its sign is refused too, and -4712 is the earliest one.
    for (const char* text : {"", "30.02.+2000", "31.04.+2000", "00.01.+2000", "01.13.+2000", "05.10.+1582",
                             "14.10.+1582", "31.12.-4713", "01.01.2000", "01.01. 2000"}) {
        EXPECT_EQ(parseDateField(text), std::nullopt) << text;
    }
}

TEST(FieldParsers, TimesAndRightAscensions) {
    EXPECT_EQ(parseTimeField("12-30-15"), (TimeOfDay{12, 30, 15}));
    for (const char* text : {"", "24:00:00", "12:60:00", "12:00:60", "1:00:00"}) {
        EXPECT_EQ(parseTimeField(text), std::nullopt) << text;
    }
    for (const char* text : {"06:30", "06.30", "06,30"}) {
        // The result is in degrees, 15 to the hour: 6 h 30 min is 6.5 * 15 = 97.5.
        EXPECT_EQ(parseHourMinuteField(text), 97.5) << text;
    }
    for (const char* text : {"", "06;30", "24:00", "06:60"}) {
        EXPECT_EQ(parseHourMinuteField(text), std::nullopt) << text;
    }
}

TEST(FieldParsers, OnlyAGoodFieldGetsItsSeparatorsRewritten) {
    EXPECT_EQ(canonicalDateField("01/01/+2000"), "01.01.+2000");
    EXPECT_EQ(canonicalTimeField("12-30-15"), "12:30:15");
    EXPECT_EQ(canonicalRealField("3,75"), "3.75");
    // Day 32 makes the field invalid, so even its slashes stay, and the user's text is not
    // altered.
    EXPECT_EQ(canonicalDateField("32/01/+2000"), "32/01/+2000");
    EXPECT_EQ(canonicalTimeField("1"), "1");
    EXPECT_EQ(canonicalRealField("1,2,3"), "1,2,3");
}

}  // namespace
}  // namespace orvantis
