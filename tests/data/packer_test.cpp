/*
 * Feeds short sources, written out here as strings, to the packer and checks the bytes, records or
 * errors that come out. The help, text and table sources pass through parseSourceText under a
 * label, and an error has to begin with that label and the number of the faulty line. The last two
 * tests use no source text: they check the delta T model at known years, then how completeDeltaT
 * joins it to a table of measured years.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "packer/delta_t_model.h"
#include "packer/star_tables.h"
#include "packer/texts.h"

namespace orvantis {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

// Puts nothing between the copies, so a caller that wants lines has to include the line end in
// what it passes. A count of 0 gives an empty text.
std::string copiesOf(std::string_view line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line;
    }
    return text;
}

std::string packHelp(std::string_view source) {
    return packHelpTopics(parseSourceText("help", source));
}

TEST(Packer, TextsBecomeCodePageWithDosLineEnds) {
    // The source mixes both kinds of line end and has none after its last line, yet each line
    // comes out with "\r\n". A line starting with # is kept here, whereas the table further down
    // begins with such a line as a comment.
    EXPECT_EQ(packPlainText(parseSourceText("text", "Höhe 5°\n\n# kept\r\nend")),
              "H\x94he 5\xF8\r\n\r\n# kept\r\nend\r\n");
}

TEST(Packer, HelpTopicsFillTheirBlocksAndAFullOneHasNoEndMark) {
    const std::string widest = repeated('x', 72);
    // Both blocks come to 16 lines. Topic 0 has three lines of text, the end mark and 12 empty
    // lines; the blank line before the next heading is not counted. Topic 1 fills all 16 with
    // text, so no line is left for the mark.
    EXPECT_EQ(packHelp(concat("== 0 short\na\n\nb\n\n== 1\n", copiesOf(widest + "\n", 16), "\n")),
              concat("a\r\n\r\nb\r\n...\r\n", copiesOf("\r\n", 12), copiesOf(widest + "\r\n", 16)));
}

TEST(Packer, FaultyHelpIsRejectedWithItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"stray\n== 0\n", "help:1:"},
        {"== 0\na\n== 2\n", "help:3:"},
        {"== 0\n" + copiesOf("a\n", 17), "help:18:"},
        {"== 0\n" + repeated('x', 73), "help:2:"},
        {"== 0\na|b\n", "help:2:"},
        {"== 0\n...\nhidden\n", "help:2:"},
        {"== 0\n5 €\n", "help:2:"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { packHelp(faulty.first); },
                    ThrowsMessage<std::runtime_error>(StartsWith(faulty.second)))
            << faulty.first;
    }
}

TEST(Packer, FaultyRowsAreRejectedWithTheirLine) {
    const SkyNames names{.constellations = {{.abbreviation = "Tau"}}};
    const auto read = [&](std::string_view row) {
        return readDeepSkyObjects(parseTable(parseSourceText("table", concat("# name\n", row))), names);
    };
    // The good row, from which the faulty ones differ in one field each. Its declination also
    // checks the sign: "-00" read as a number is plain 0, so the minus must be taken from the text
    // to get -0.5.
    EXPECT_EQ(read("M 1 | | Tau | nebula | 05 34 32 | -00 30 00 | 8 | 8.4 | 6500").at(0).declination, -0.5F);
    for (const char* row : {
             "M 1 | | Tau | nebula | 05 34 32 | -00 30 00 | 8 | 8.4",
             "M 1 | | Ori | nebula | 05 34 32 | -00 30 00 | 8 | 8.4 | 6500",
             "M 1 | | Tau | nebula | 05 34    | -00 30 00 | 8 | 8.4 | 6500",
             "M 1 | | Tau | nebula | 05 34 32 | -00 30 00 | 8 |     | 6500",
             "M 1 | Einundzwanzig Zeichen | Tau | nebula | 05 34 32 | -00 30 00 | 8 | 8.4 | 6500",
         }) {
        EXPECT_THAT([&] { read(row); }, ThrowsMessage<std::runtime_error>(StartsWith("table:2:"))) << row;
    }
}

TEST(Packer, DeltaTModelIsThatOfEspenakAndMeeus) {
    // astronomia 4.3.0 evaluates the same expressions to the second.
    const std::pair<int, double> cases[]{{-4712, 136514.5}, {-720, 20625}, {-500, 17204}, {0, 10584},
                                         {1000, 1574},      {1500, 198},   {1656, 42},    {2150, 328.5}};
    for (const auto& [year, seconds] : cases) {
        EXPECT_NEAR(modelledDeltaT(year), seconds, 0.5) << year;
    }
    // Where one expression takes over from the next, the years step by no more than their slope.
    for (const int year : {-500, 500, 1600, 2150}) {
        // Compares the first year of an expression with the last year of the one before, such as
        // 1600 with 1599.
        EXPECT_NEAR(modelledDeltaT(year), modelledDeltaT(year - 1), 20) << year;
    }
}

TEST(Packer, DeltaTBendsTheModelOntoTheMeasuredYears) {
    // The parentheses matter: they make 394 values of 100, while braces would make a list of the
    // two numbers 394 and 100.
    const DeltaTTable measured{.firstYear = 1657, .seconds = std::vector<float>(2050 - 1657 + 1, 100)};
    const DeltaTTable table = completeDeltaT(measured);
    EXPECT_EQ(table.firstYear, minCalendarYear);
    EXPECT_EQ(std::ssize(table.seconds), maxCalendarYear - minCalendarYear + 1);
    for (const int year : {1657, 1900, 2050}) {
        EXPECT_EQ(table.secondsIn(year), 100) << year;
    }
    const auto model = [](int year) { return static_cast<float>(modelledDeltaT(year)); };
    for (const int end : {1657, 2050}) {
        const int outward = end == 1657 ? -1 : 1;
        // The gap between measurement and model at the end of the table fades evenly over 20
        // years: 95 percent of it is left after one year, half after 10 and nothing after 20.
        const float offset = 100 - model(end);
        EXPECT_NEAR(*table.secondsIn(end + outward), model(end + outward) + offset * 0.95F, 0.06) << end;
        EXPECT_NEAR(*table.secondsIn(end + 10 * outward), model(end + 10 * outward) + offset / 2, 0.06)
            << end;
        EXPECT_NEAR(*table.secondsIn(end + 20 * outward), model(end + 20 * outward), 0.06) << end;
    }
    EXPECT_THROW(completeDeltaT({.firstYear = 1700, .seconds = {1}}), std::runtime_error);
}

}  // namespace
}  // namespace orvantis
