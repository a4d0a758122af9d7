/*
 * Plays presentation scripts on a simulated PC and checks both what they show and what becomes of
 * the script file. A run returns its result to rewriteScript, which puts the listing, with
 * commands in capitals and faults marked, in the place of the script. A script that waits in a
 * pause is still running when play() returns, so tests can look at the picture, press keys or
 * change files before the listing is written. The shipped demos and the example in the manual go
 * through the same path.
 */
#include "viewer/presentation.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "observatory.h"
#include "package/options_file.h"
#include "package/text_file.h"
#include "platform/runtime_error.h"
#include "viewer/script_command.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using Lines = std::vector<std::string>;

struct Show : Observatory {
    void play(const Lines& script) {
        files["TEST.PRG"] = toCodePage(joinLines(script));
        start([this] { rewriteScript(machine, runPresentation(machine, session, "TEST.PRG")); });
    }

    Lines script() const { return splitLines(toUtf8(files.at("TEST.PRG"))); }

    /// The place, the date and the time in the graphic info.
    std::string info() const {
        return chartText({27, 3}, 38) + chartText({28, 3}, 38) + chartText({29, 3}, 38);
    }

    std::map<std::string, std::string>& files = system.disk.contents;
};

TEST(Presentation, TheListingMarksFaultsAndReplacesTheScript) {
    Show show;
    show.files["OTHER.STX"] = "not ours";
    show.play({"- kommentar", "", "äsy-360 0", "pause 0", "ort new york", "ssy äußeres", "mrk stb 1",
               "dat 01.01.-2000", "rta saturn", "inf ein", "unsinn", "ani 0"});
    // A faulty line gets a colon in front and its message behind, and the script goes on. INF EIN
    // takes the lines after it as text, so "unsinn" and "ani 0" are neither marked nor put in
    // capitals.
    const Lines listing{"- kommentar",
                        "",
                        "ÄSY-360 0",
                        ":PAUSE 0                                 Syntaxfehler !",
                        ":ORT NEW YORK                            Ort nicht gefunden !",
                        "SSY ÄUSSERES",
                        ":MRK STB 1                               Funktion nicht verfügbar !",
                        "DAT 01.01.-2000",
                        ":RTA SATURN                              Grafik nicht verfügbar !",
                        "INF EIN",
                        "unsinn",
                        "ani 0"};
    EXPECT_EQ(show.script(), listing);
    EXPECT_FALSE(show.files.contains("TEST.STX"));
    EXPECT_TRUE(show.files.contains("OTHER.STX"));

    // A listing can be played as a script: the old marks and messages are not doubled, and the
    // same faults give the same lines.
    show.play(listing);
    EXPECT_EQ(show.script(), listing);

    show.play({"- ohne fehler", "äsy-360 0"});
    EXPECT_EQ(show.script(), (Lines{"- ohne fehler", "ÄSY-360 0"}));
}

// An editor takes no lock, so it may save at any moment of the listing's way into the script: just before
// the listing goes in, or into the file that the listing has just taken the place of.
TEST(Presentation, AnEditorsSaveAtTheLastMomentStands) {
    using enum MemoryFileSystem::Operation;
    const std::string saved = toCodePage(joinLines({"- gespeichert", "E+M"}));
    const struct {
        bool exchanges;
        MemoryFileSystem::Operation savedBefore;
    } cases[]{{true, exchange}, {true, read}, {false, exchange}};
    for (const auto& [exchanges, savedBefore] : cases) {
        Show show;
        show.system.disk.exchanges = exchanges;
        std::string scratch;
        show.system.disk.beforeOperation = [&](auto operation, const std::string& path) {
            if (operation == create && path.starts_with(".TEST.PRG")) {
                scratch = path;
            }
            // What stands at the scratch file's name after an exchange is the script that was replaced.
            const std::string& savedTo = savedBefore == exchange ? "TEST.PRG" : scratch;
            // Before the scratch file exists there is no listing on its way, so nothing is saved
            // until then. Saving before the exchange changes the script itself; saving before the
            // read changes the replaced script, which the exchange has moved to the scratch name.
            if (operation == savedBefore && path == savedTo && !scratch.empty()) {
                show.files[savedTo] = saved;
            }
        };
        show.play({"e+m"});
        EXPECT_EQ(show.files.at("TEST.PRG"), saved) << exchanges << static_cast<int>(savedBefore);
        EXPECT_FALSE(show.files.contains(scratch));
    }
}

TEST(Presentation, AFailureToWriteTheListingLeavesTheScript) {
    using enum MemoryFileSystem::Operation;
    for (const auto failing : {create, write, close, exchange}) {
        Show show;
        show.system.disk.beforeOperation = [=](auto operation, const std::string& path) {
            // The name of the scratch file contains "TEST" too, so this hits each step for the
            // script and the listing while other files can still be written.
            if (operation == failing && path.find("TEST") != std::string::npos) {
                throw RuntimeError(ErrorNumber::diskFull, path);
            }
        };
        EXPECT_THROW(show.play({"unsinn"}), RuntimeError);
        EXPECT_EQ(show.script(), Lines{"unsinn"});
    }
}

TEST(Presentation, AScriptSavedWhileItRunsKeepsTheSaveWithOrWithoutFaults) {
    for (const char* last : {"E+M", "PAUSE 0"}) {
        for (const Key end : {Key::enter, Key::escape}) {
            Show show;
            show.play({last, "pause 9"});
            const Lines saved{"- gespeichert", "E+M"};
            show.files["TEST.PRG"] = toCodePage(joinLines(saved));
            // Enter ends the pause and with it the script, while Escape asks a question that the
            // second key confirms.
            show.press({end, Key::enter});
            EXPECT_FALSE(show.running());
            EXPECT_EQ(show.script(), saved) << last;
        }
    }
}

TEST(Presentation, ChangesNeverOutlastItHoweverItEnds) {
    for (const bool windowIsClosed : {false, true}) {
        Show show;
        show.options.chart.showConstellation(7);
        const Options before = show.options;
        const std::string saved = show.files.at("OPTIONEN.MEM");
        show.play(
            {"OPT FAR AUS", "ORT SYDNEY", "ZON 10", "DAT 01.01.+1900", "T+N AD", "ÄSY-090 5", "PAUSE 9"});
        EXPECT_THAT(show.info(), HasSubstr("SYDNEY"));
        EXPECT_EQ(show.canvas.paletteEntry(Colour::lightRed), (Rgb{63, 63, 63}));
        if (windowIsClosed) {
            // Closing the window in the middle of the pause must undo the changes just as a normal
            // end does.
            show.closeWindow();
        } else {
            show.press(Key::enter);
        }
        EXPECT_FALSE(show.running());
        EXPECT_EQ(show.options, before);
        EXPECT_EQ(show.files.at("OPTIONEN.MEM"), saved);
        EXPECT_NEAR(show.daysSinceStart(), 0, 1e-6);
    }
}

TEST(Presentation, DateTimeAndZoneAreThoseOfTheZonesClocks) {
    Show show;
    // Half past midnight on 10 March in MEZ is 23:30 UT on 9 March, so the panel shows the 9th and
    // one day ahead. Giving the same time twice must not move the date. With zone -5 the clock
    // still reads 00:30, which is 05:30 UT on the same day, hence ±0.
    show.play({"DAT 10.03.+2020", "ZEIT 00:30:00", "ZEIT 00:30:00", "E+M", "PAUSE 9", "DAT 01.01.+2021",
               "E+M", "PAUSE 9", "ZON -5", "E+M", "PAUSE 9"});
    // The panel gives the date in UT, and how many days the zone is ahead of it.
    for (const char* shown :
         {"09.03..2020 .1.*00:30:00 MEZ", "31.12..2020 .1.*00:30:00 MEZ", "01.01..2021 ±0.*00:30:00 EStT"}) {
        EXPECT_THAT(show.info(), testing::ContainsRegex(shown));
        show.press(Key::enter);
    }
}

TEST(Presentation, TheCataloguesFollowTheYear) {
    Show upToDate;
    upToDate.play({"ÄSY-090 90", "PAUSE 9"});

    Show show;
    const std::string deepSkyOfToday = show.files["NEBEL.TRA"];
    // SYZ brings the present back, so the second chart must equal one drawn without any change of
    // date. The last two commands go back to 1900 without a pause, so the end of the script has to
    // restore the file.
    show.play({"DAT 01.01.+1900", "ÄSY-090 90", "PAUSE 9", "SYZ", "ÄSY-090 90", "PAUSE 9", "DAT 01.01.+1900",
               "ÄSY-090 90"});
    EXPECT_NE(show.files["NEBEL.TRA"], deepSkyOfToday);
    show.press(Key::enter);
    EXPECT_TRUE(show.canvas == upToDate.canvas);
    show.press(Key::enter);
    EXPECT_EQ(show.files["NEBEL.TRA"], deepSkyOfToday);

    // Leaves the catalogues at a date in the twentieth century BC; even an empty script must bring
    // them back to the session's year.
    show.session.catalogues.precessCatalogues(computeTimeScales({.currentJulianDate = 1e6}, {}));
    show.play({});
    EXPECT_EQ(show.session.catalogues.equinoxDate().calendarYear, 2024);
}

TEST(Presentation, AnAnimationGetsNewStarsAfterANewDateButKeepsItsTrailsOverNewYear) {
    const auto pictureAfter = [](Lines script) {
        script.insert(script.begin(), {"OPT BSP EIN", "OPT ZSW ÄSY 100", "ÄSY-360 0"});
        script.emplace_back("PAUSE 9");
        Show show;
        show.play(script);
        show.runFor(1s);
        return show.canvas;
    };
    // Steps of 100 days from 15 January 2024 pass New Year within the run. Five frames and then
    // one must equal six in a row, so the trails are not wiped. After DAT, however, the animation
    // must look as if the chart had been drawn anew.
    EXPECT_TRUE(pictureAfter({"ANI 5", "ANI 1"}) == pictureAfter({"ANI 6"}));
    EXPECT_TRUE(pictureAfter({"DAT 01.01.+1900", "ANI 1"}) ==
                pictureAfter({"DAT 01.01.+1900", "ÄSY-360 0", "ANI 1"}));
}

TEST(Presentation, APauseCanBeSkippedOrStoppedAndAStopLeavesTheRestAsItWas) {
    Show show;
    show.play({"ttb", "pause 0", "pause 3", "pause 100", "pause 100", "unsinn"});
    show.runFor(3s);
    EXPECT_FALSE(show.machine.screen.mouseCursor.visible);
    // The first right click asks and the second takes the question back, leaving the pause as it
    // was. The left click then skips it, and Escape with Enter stops the script in the last pause,
    // so "unsinn" is never reached and stays unmarked.
    show.clickPixel({9, 99}, MouseButton::right);
    EXPECT_THAT(show.topRow(), HasSubstr("Präsentation beenden ?"));
    show.clickPixel({9, 99}, MouseButton::right);
    EXPECT_THAT(show.topRow(), HasSubstr("Präsentation: TEST.PRG"));
    show.clickPixel({9, 99});
    show.press({Key::escape, Key::enter});
    EXPECT_EQ(show.script(), (Lines{"TTB", ":PAUSE 0                                 Syntaxfehler !",
                                    "PAUSE 3", "PAUSE 100", "PAUSE 100", "unsinn"}));

    // Escape is already waiting when the script starts, so the stop comes before its only command,
    // which keeps its small letters.
    show.host.events.push_back({.key = Key::escape});
    show.play({"ttb"});
    show.press(Key::enter);
    EXPECT_FALSE(show.running());
    EXPECT_EQ(show.script(), Lines{"ttb"});
    EXPECT_TRUE(show.machine.screen.mouseCursor.visible);
}

TEST(Presentation, AnAnimationRunsItsFramesOrUntilEnter) {
    Show show;
    show.play({"OPT ZSW HKÖ 2", "BLW MOND", "ANI 5", "PAUSE 9", "ANI 10000", "PAUSE 9"});
    show.runFor(1s);
    // Five frames of two days lead from 15 to 25 January. The next two keys end the pause and then
    // the long animation after one more frame, on the 27th.
    EXPECT_THAT(show.info(), HasSubstr("25.01.+2024"));
    show.press({Key::enter, Key::enter});
    EXPECT_THAT(show.info(), HasSubstr("27.01.+2024"));
    EXPECT_THAT(show.topRow(), HasSubstr("Präsentation: TEST.PRG"));
}

TEST(Presentation, TextsAreCentredCutAndTakenAwayAgain) {
    Show show;
    show.play({"OPT GRI AUS", "HSY-360 0 1", "PAUSE 9", "OPT GRI EIN", "INF EIN", "-Grüße", "",
               "-" + repeated('x', 50), "-", "-", "-", "PAUSE 9", "INF AUS", "INF AUS", "OPT GRI AUS",
               "PAUSE 9"});
    const Canvas chart = show.canvas;
    show.press(Key::enter);
    EXPECT_EQ(show.chartText({13, 38}, 5), "Grüße");
    // Reads 42 columns so that a 41st letter would show. The empty line before this text still
    // takes up row 14.
    EXPECT_EQ(show.chartText({15, 21}, 42), repeated('x', 40));
    EXPECT_THAT(show.info(), HasSubstr("BERLIN"));
    show.press(Key::enter);
    EXPECT_TRUE(show.canvas == chart);
}

class Demo : public testing::TestWithParam<const char*> {};
// The array behind an initializer list lives as long as a list variable initialised from it, so
// the names stay valid for the whole run.
const auto demos = {"DEMO_1.PRG", "DEMO_2.PRG", "DEMO_3.PRG", "DEMO_4.PRG"};
INSTANTIATE_TEST_SUITE_P(Shipped, Demo, testing::ValuesIn(demos));

TEST_P(Demo, RunsWithoutAFaultAndIsRewrittenToTheSameBytes) {
    Show show;
    const std::string shipped = show.files.at(GetParam());
    show.start([&] { rewriteScript(show.machine, runPresentation(show.machine, show.session, GetParam())); });
    while (show.running()) {
        show.runFor(200ms);
        show.press(Key::enter);
    }
    EXPECT_EQ(show.files.at(GetParam()), shipped);
    // A marked line comes out the same when played again, so equal bytes alone would not reveal a
    // fault in a shipped demo.
    EXPECT_THAT(shipped, Not(HasSubstr("\n:")));
}

TEST(Demos, UseEveryCommandAndNoTextThatIsCut) {
    const Show show;
    std::set<std::string> keywords;
    for (const char* demo : demos) {
        int textLinesLeft = 0;
        for (const std::string& line : splitLines(show.files.at(demo))) {
            if (textLinesLeft-- > 0) {
                // One character for the dash and 40 for the text; a longer line would be cut on
                // the screen. Sizes are in code page bytes, one to a character.
                EXPECT_TRUE(isComment(line) && line.size() <= 41) << demo << ": " << toUtf8(line);
            } else if (line == "INFORMATION EIN") {
                textLinesLeft = 6;
            }
            keywords.emplace(split(line, ' ').front());
        }
    }
    EXPECT_THAT(keywords, testing::IsSupersetOf(scriptKeywords()));
}

TEST(Manual, ExplainsEveryCommandAndItsExampleRunsWithoutAFault) {
    Show show;
    const std::string manual = show.files.at("HANDBUCH.TXT");
    for (const std::string_view keyword : scriptKeywords()) {
        EXPECT_NE(manual.find(concat("\n  ", keyword, ' ')), std::string::npos) << toUtf8(keyword);
    }

    const Lines lines = splitLines(toUtf8(manual));
    const auto first = std::ranges::find(lines, "- Die Marsschleife des Winters 2024/25");
    // Without this stop a missing heading would give an empty example, which would pass unnoticed.
    ASSERT_NE(first, lines.end());
    const Lines example(first, std::find(first, lines.end(), ""));
    show.play(example);
    while (show.running()) {
        show.press(Key::enter);
    }
    EXPECT_EQ(show.script(), example);
}

}  // namespace
}  // namespace orvantis
