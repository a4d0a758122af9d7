/*
 * Runs lines of the script language through the parser and checks what comes back. Each line
 * passes through parse, which yields a command or nothing. The first two tests take the expected
 * alternative out of that command and apply it to an Options object, so they check a line's effect
 * and not its parsed form. The third test only checks that nothing came back.
 */
#include "viewer/script_command.h"

#include <gtest/gtest.h>

#include "text/code_page.h"

namespace orvantis {
namespace {

// The literals in these tests are UTF-8, where an umlaut takes two bytes, so each line is
// converted to the code page before the parser sees it.
std::optional<ScriptCommand> parse(std::string_view line) {
    return parseCommand(toCodePage(line), Body::neptune);
}

TEST(ScriptLanguage, ChartCommandsSetAllTheirParameters) {
    using enum ChartKind;
    // In the ÄSY rows the expected second value is the given number less half the third value,
    // brought into one turn: 359 - 90 = 269, and 15 - 45 = -30, which becomes 330. The STB row
    // shows that words after the last parameter are ignored.
    const std::pair<std::string_view, ChartState> cases[] = {
        {"ÄSY-360 0", {equatorial360, 180, 360, 75}},
        {"ÄSY-180 359", {equatorial180, 269, 180, 60}},
        {"ÄSY-090 15", {equatorial90, 330, 90, 30}},
        {"HSY-360 90 2,5", {horizontal360, 90, 2.5}},
        {"HSY-180 0 5", {horizontal180, 0, 5}},
        {"HSY-060 270 -45", {horizontal60, 270, -45}},
        {"STB 88 20 30 AND MORE", {constellation, 88, 20, 75, 30}},
        {"SSY Ä", {solarSystem, 3}},
        {"E+M", {earthAndMoon, -1}},
        {"RTA SON", {rotationAxis, 0}},
        {"RTA PLUTO", {rotationAxis, 9}},
        {"BLW JUP", {phase, 5}},
        {"T+N AD", {dayAndNight}},
    };
    for (const auto& [line, chart] : cases) {
        Options options;
        // A refused line makes value() throw, and another kind of command makes std::get throw;
        // GoogleTest reports either as a failure. Fresh options for each line keep one chart's
        // values out of the next comparison.
        std::get<script::ShowChart>(parse(line).value()).choose(options);
        EXPECT_EQ(options.chart, chart) << line;
        // Checks both directions: "T+N AD" must select astronomical twilight, and no other line
        // may.
        EXPECT_EQ(options.twilightKind == TwilightKind::astronomical, line == "T+N AD");
    }
}

TEST(ScriptLanguage, EachOptionKeyChangesItsOwnSetting) {
    Options options;
    // The lines build on each other in one Options object, so a key that disturbs another's
    // setting shows up in the comparisons below. The order matters for BSP: the first line
    // switches the trails on for the bodies together, the next takes only the Earth's away.
    for (const std::string_view line :
         {"OPT FAR 0", "OPT ÄQU 1", "OPT HOR AUS", "OPT KON EIN", "OPT STERBILDGRAFIK 1", "OPT SNN 1",
          "OPT GRG 3", "OPT GRH -", "OPT BSP 1", "OPT BSP ERD 0", "OPT CLS 0", "OPT ZSW T+N 1",
          "OPT ZSW ÄSY 2,5", "OPT ZSW HSY 3", "OPT ZSW STB 4", "OPT ZSW SSY 0", "OPT ZSW HKÖ 99999",
          "OPT RTG VGT", "OPT PAU .5"}) {
        std::get<script::SetOption>(parse(line).value()).change(options);
    }
    // Members that are not named here keep their defaults, so a change to one of them also fails
    // the test.
    EXPECT_EQ(options.chartElements, (ChartElements{.colour = false,
                                                    .equator = true,
                                                    .horizon = false,
                                                    .grid = true,
                                                    .figures = true,
                                                    .starNames = true,
                                                    .starCount = 189,
                                                    .lowestAltitude = -90}));
    EXPECT_EQ(options.animationSteps, (AnimationSteps{1, 2.5, 3, 4, 0, 99999, false, 0.5}));
    EXPECT_FALSE(options.trailOptions.eraseFrames);
    for (const Body body : allBodies) {
        EXPECT_EQ(options.trailOptions.trails[body], body != Body::earth);
    }
}

TEST(ScriptLanguage, RefusesWhatIsMissingMisspeltOrOutOfBounds) {
    // Several entries lie just past a limit, such as PAUSE 121 or ZEIT 24:00:01. Others fail by
    // one detail: the doubled space in "PAUSE  5", or the missing value in "OPT BSP MARS".
    for (const std::string_view line : {"UNSINN",
                                        "INF",
                                        "ORT",
                                        "PAUSE 0",
                                        "PAUSE 121",
                                        "PAUSE  5",
                                        "MRK STERN 1",
                                        "MRK STB 89",
                                        "T+N BÜRGERLICHE",
                                        "T+N BD DÄMMERUNG",
                                        "T+N BD NACHT",
                                        "T+N NAUTISCHE NACHT",
                                        "ÄSY-360 360",
                                        "HSY-360 0",
                                        "HSY-180 0 5.5",
                                        "HSY-060 0 16",
                                        "HSY-060 0 1.5",
                                        "STB 1 1 31",
                                        "STB 1 0.5 1",
                                        "SSY X",
                                        "RTA MOND",
                                        "RTA ERDE",
                                        "BLW SONNE",
                                        "BLW SATURN",
                                        "ANI 10001",
                                        "DAT 01.01.2000",
                                        "ZEIT 24:00:01",
                                        "ZON 13",
                                        "OPT",
                                        "OPT FARBE JA",
                                        "OPT GRG 4.0",
                                        "OPT BSP PLUTO EIN",
                                        "OPT BSP MARS",
                                        "OPT ZSW MOND 1",
                                        "OPT ZSW HSY -1",
                                        "OPT PAU 61"}) {
        EXPECT_FALSE(parse(line)) << line;
    }
}

}  // namespace
}  // namespace orvantis
