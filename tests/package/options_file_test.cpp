/*
 * Checks the options file as text: its exact lines, the way back from text to an equal Options,
 * and the errors for bad items. Most tests encode sampleOptions or a variant and decode the
 * result; withLine swaps one line in between to spoil or reshape it. One test saves a whole
 * session to a disk that refuses writes, and the last checks the chart titles that the first line
 * carries.
 */
#include "package/options_file.h"

#include "package/chart_title.h"
#include "package/session.h"
#include "package/text_file.h"
#include "support/error_matcher.h"
#include "support/scripted_pc.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

Options sampleOptions() {
    Options options;
    options.chart.showEquatorial(ChartKind::equatorial180, 180);
    options.trailOptions.trails[Body::sun] = true;
    options.animationSteps.pauseSeconds = 0.5F;
    options.observer = {std::string("MÜNCHEN"_cp), 48.13743F, -11.575491F, 1};
    return options;
}

// Lines count from 1, so number must lie between 1 and 66. The text may hold a line break and so
// become two lines.
std::string withLine(std::size_t number, const std::string& text) {
    std::vector<std::string> lines = splitLines(encodeOptions(sampleOptions(), ""));
    lines[number - 1] = text;
    return joinLines(lines);
}

TEST(OptionsFile, HasItsSixtySixLines) {
    std::string expected(
        "\"ÄSY 180°, 12:00, ±60°\",\"STANDARD.PAL\"|2,2|"
        "-1|0|0|-1|0|-1|0|0|0|-1|561|0|"
        "0|-1|0|0|0|0|0|0|0|0|0|-1|"
        "7|2|15|10|2|2|-1|0.5|"
        "7|3|7|3|9|12|1|7|7|8|"
        "13|9|11|15|14|10|12|12|"
        "7|14|11|15|9|12|3|13|10|2|4|"
        "3,90,180,60,1,0|\"MÜNCHEN\",48.13743,-11.575491,\"MEZ\",1|1,\"BÜRGERLICH\""_cp);
    // The bar stands for a line end in the literal above; splitting and joining then gives both
    // sides the same line ends.
    std::ranges::replace(expected, '|', '\n');
    const Options options = sampleOptions();

    EXPECT_EQ(encodeOptions(options, formatActiveChartTitle(options.chart, "")),
              joinLines(splitLines(expected)));
}

TEST(OptionsFile, ReadsBackToTheBit) {
    Options options = sampleOptions();
    // The next float above 52.5 is about 52.5000038. Six significant digits would write it as 52.5
    // and lose the difference; nine are enough for any float.
    options.observer.observerLatitude = std::nextafter(52.5F, 90.0F);
    options.animationSteps.bodyDays = 1e-7F;
    options.chart.chartCenturyOffset = -1.2345678e9F;

    EXPECT_EQ(decodeOptions(encodeOptions(options, "a, b")), options);
}

TEST(OptionsFile, AFailedWriteLeavesTheOldFile) {
    ScriptedPc pc;
    pc.system.installPackage();
    const auto before = pc.system.disk.contents;
    Session session = loadStartData(pc.machine, ScreenMode::vga);
    session.options = sampleOptions();
    // Set after the start data is loaded, so that only the saving meets the full disk. Comparing
    // the whole disk also shows that no extra file stays behind.
    pc.system.disk.beforeOperation = [](auto operation, const std::string& path) {
        if (operation == MemoryFileSystem::Operation::write) {
            throw RuntimeError(ErrorNumber::diskFull, path);
        }
    };

    EXPECT_THAT([&] { saveSessionOptions(pc.machine, session); }, raises(ErrorNumber::diskFull));
    EXPECT_TRUE(pc.system.disk.contents == before);
}

TEST(OptionsFile, AQuoteInThePlaceNameBecomesAnApostrophe) {
    Options options;
    options.observer.placeName = "A\"B";
    EXPECT_EQ(decodeOptions(encodeOptions(options, "")).observer.placeName, "A'B");
}

TEST(OptionsFile, OnlyTheOrderOfTheItemsCounts) {
    // The six items are spread over two lines, with blanks and other ways to write a number:
    // .5E+01 is 5.
    const ChartState chart = decodeOptions(withLine(64, " 8 , 88,.5E+01\n27,3,-.25")).chart;
    EXPECT_EQ(chart, (ChartState{ChartKind::constellation, 88, 5, 27, 3, -0.25F}));
}

TEST(OptionsFile, RefusesWhatWouldReachOutsideATable) {
    for (const auto& [line, text, error] : std::vector<std::tuple<std::size_t, const char*, ErrorNumber>>{
             {1, R"("","..\X.PAL")", ErrorNumber::badFileName},
             {1, R"("","/etc/passwd")", ErrorNumber::badFileName},
             {2, "5,1", ErrorNumber::illegalValue},
             {13, "844", ErrorNumber::illegalValue},
             {27, "sieben", ErrorNumber::typeMismatch},
             {35, "16", ErrorNumber::illegalValue},
             {64, "13,0,1,0,1,0", ErrorNumber::illegalValue},
             {64, "8,89,5,0,1,0", ErrorNumber::illegalValue},
             {64, "12,10,1,0,1,0", ErrorNumber::illegalValue},
             {64, "5,0,1,0,1,nan", ErrorNumber::illegalValue},
             {66, R"(4,"")", ErrorNumber::illegalValue},
             {66, "1", ErrorNumber::inputPastEnd},
         }) {
        const std::string bytes = withLine(line, text);
        EXPECT_THAT([&] { decodeOptions(bytes); }, raises(error)) << text;
    }
}

TEST(ChartTitle, NamesTheKindAndItsParameters) {
    // A direction of 360 is written as 0°, a magnification of 1 as 1.0. The constellation's name
    // comes from the second argument, not from the 60 in the chart.
    for (const auto& [chart, title] : std::vector<std::pair<ChartState, const char*>>{
             {{ChartKind::equatorial360, 270}, "ÄSY 360°, 06:00, ±75°"},
             {{ChartKind::horizontal360, 360, 1}, "HSY 360°, 0°, 1.0"},
             {{ChartKind::horizontal180, 90, 2.5F}, "HSY 180°, 90°, 2.5"},
             {{ChartKind::horizontal60, 90, -15}, "HSY 60°, 90°, -15°"},
             {{ChartKind::horizontal60, 90, 0}, "HSY 60°, 90°, 0°"},
             {{ChartKind::constellation, 60, 5}, " 5.0,Orion"},
             {{ChartKind::constellation, 60, 2.5F}, " 2.5,Orion"},
             {{ChartKind::phase, -1}, "Mond (BLW + Phase)"},
         }) {
        EXPECT_EQ(toUtf8(formatActiveChartTitle(chart, "Orion")), title);
    }
}

}  // namespace
}  // namespace orvantis
