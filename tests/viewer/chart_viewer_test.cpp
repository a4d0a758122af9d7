/*
 * Runs the chart viewer on a simulated PC, feeds it keys, clicks and time, and checks the picture,
 * the options and the simulated clock. A test sets the chart and any other options first and then
 * calls enter(), because the viewer reads them as it starts. Most tests keep a copy of the screen
 * or canvas and compare it with the picture after an action has been undone. The object data can
 * also be drawn without the running viewer, and the constellation search is called directly.
 */
#include "viewer/chart_viewer.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "observatory.h"
#include "package/delta_t_file.h"
#include "viewer/constellation_highlight.h"
#include "viewer/object_data.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;
using enum ChartKind;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr Point emptySky{5, 100};
constexpr std::string_view legend = "F1=Hilfe";

struct Viewer : Observatory {
    explicit Viewer(ChartState chart = {}, ScreenMode mode = ScreenMode::vga) : Observatory(mode) {
        options.chart = chart;
    }

    void enter() {
        start([this] { runChartViewer(machine, session); });
    }

    // Each row comes back without its outer blanks, so expected rows must not have any either,
    // while the blanks between a label and its value do count.
    std::vector<std::string> objectWindow(ScreenSide side) const {
        const TextRect area = objectInfoTextArea(canvas.mode(), side);
        std::vector<std::string> rows;
        for (int number = area.row1; number <= area.row2; ++number) {
            rows.push_back(chartText({number, area.col1}, area.width()));
        }
        return rows;
    }

    std::vector<std::string> dataOf(ObjectId object) {
        GraphicsLevel level(machine, session);
        showObjectData(level, object, ScreenSide::left);
        // The rows are read into the return value before the destructor of the graphics level
        // runs, so they show the window while it is still open.
        return objectWindow(ScreenSide::left);
    }
};

// The pixels are from ERFA's precession, nutation, sidereal time and planetary theory.
TEST(ChartViewer, AClickWhereAnObjectStandsOpensItsDataOnTheOtherSide) {
    const struct {
        ChartState chart;
        Point pixel;
        std::string name;
    } cases[] = {{{equatorial360, 180, 360}, {139, 299}, "Sirius"},
                 {{equatorial360, 180, 360}, {259, 209}, "J U P I T E R"},
                 {{horizontal360, 0, 1}, {214, 408}, "Sirius"},
                 {{horizontal360, 0, 1}, {320, 152}, "Polarstern"},
                 {{horizontal360, 0, 1}, {410, 331}, "J U P I T E R"},
                 {{horizontal60, 330, 0}, {287, 320}, "Sirius"},
                 {{horizontal60, 180, 15}, {315, 73}, "Polarstern"},
                 {{horizontal60, 60, 15}, {181, 196}, "J U P I T E R"}};
    for (const auto& [chart, pixel, name] : cases) {
        SCOPED_TRACE(name + std::to_string(pixel.x));
        Viewer viewer(chart);
        viewer.enter();
        const Screen before = viewer.machine.screen;
        // A click one pixel beside the object must find nothing, so a hit depends on the exact
        // pixel.
        viewer.clickPixel(pixel + Point{1, 0});
        EXPECT_TRUE(viewer.machine.screen == before);

        viewer.clickPixel(pixel);
        EXPECT_THAT(viewer.topRow(), HasSubstr("Identifikation einzelner Objekte ..."));
        // The window opens on the half of the screen away from the object, which stays in view:
        // Sirius at x = 139 puts it on the right.
        EXPECT_THAT(viewer.objectWindow(pixel.x < 320 ? ScreenSide::right : ScreenSide::left),
                    testing::Contains(name));
        viewer.clickPixel(pixel);
        EXPECT_TRUE(viewer.machine.screen == before);
    }
}

TEST(ObjectData, ShowsEachSortOfObject) {
    Viewer viewer({earthAndMoon, -1});
    EXPECT_THAT(viewer.dataOf(ObjectId(1)),
                testing::ElementsAre("SAO/Art    151881  M", "", "ID         Alpha CMa", "Sirius",
                                     "Großer Hund", "", "Spektralklasse    A1", "Helligkeit      -1.4", "",
                                     "Azimut        326.97", "Höhe          +14.95", "",
                                     "Rektaszension  06:46", "Deklination   -16.75", "Entf. (LJ)       8.6"));
    // Only selected rows are compared here, in any order. 10 UMa is named after Ursa Major but
    // stands in Lynx, so its constellation row cannot be taken from the designation.
    const std::pair<ObjectId, std::vector<std::string>> cases[] = {
        {ObjectId(strayStarNumber), {"ID            10 UMa", "Luchs"}},
        {ObjectId(Body::moon), {"E R D M O N D", "Phase           25 %"}},
        {ObjectId(Body::sun), {"Richtung   S O N N E", "HelB            -4.5"}},
        {ObjectId(Body::jupiter), {"J U P I T E R", "Erdmassen   317.8300", "Rektaszension  02:16"}},
        {ObjectId(Body::earth), {"E R D E", "Azimut          0.00", "Höhe           +0.00"}},
        {ObjectId(859), {"M 31 / NGC 224", "GALAXIE", "Andromedanebel", "Andromeda", "Entf. (LJ)   2500000"}},
    };
    for (const auto& [object, rows] : cases) {
        EXPECT_THAT(viewer.dataOf(object), IsSupersetOf(rows));
    }
}

TEST(ChartViewer, IsLeftOnlyOnAYes) {
    Viewer viewer;
    viewer.enter();
    viewer.press(Key::escape);
    EXPECT_THAT(viewer.topRow(), HasSubstr("Zurück auf Hauptebene ?"));
    // The letter j takes the question back and the viewer goes on. Enter confirms it, and so does
    // a second click on the corner pixel that asked it.
    viewer.type("j");
    EXPECT_THAT(viewer.topRow(), HasSubstr(legend));

    viewer.clickPixel(emptySky, MouseButton::right);
    viewer.press(Key::enter);
    EXPECT_FALSE(viewer.running());

    viewer.enter();
    viewer.clickPixel({4, 4});
    EXPECT_TRUE(viewer.running());
    viewer.clickPixel({4, 4});
    EXPECT_FALSE(viewer.running());
    EXPECT_TRUE(viewer.machine.screen.mouseCursor.visible);
}

TEST(ChartViewer, TheRightClickThatEndsSomethingIsNotTakenAgain) {
    for (const Key key : {Key::f1, Key::f7, Key::f8, keyOf('m'), Key::escape}) {
        Viewer viewer;
        viewer.options.animationSteps.horizontalMinutes = 0;
        viewer.enter();
        const Screen before = viewer.machine.screen;
        viewer.press(key);
        // Without this check a key that does nothing would pass the final comparison, as there
        // would be nothing to end.
        EXPECT_FALSE(viewer.machine.screen == before);
        EXPECT_EQ(viewer.shows("H I L F E") && viewer.shows("═ Weiter mit beliebiger Taste ! ═"),
                  key == Key::f1);

        // The button stays down for a second of simulated time. If the viewer took the same press
        // again after ending the help, input or question, the right click would ask whether to
        // leave, and the screen would differ.
        viewer.mouseDown(emptySky, MouseButton::right);
        viewer.runFor(1s);
        viewer.mouseUp(emptySky, MouseButton::right);
        EXPECT_TRUE(viewer.machine.screen == before) << static_cast<int>(key);
    }
}

TEST(ChartViewer, StepsByTheAmountOfEachKindAndComesBackWithF5) {
    // The second value is the number of days in one step, taken from the step list below: 720
    // minutes make 0.5 days. A constellation chart leaves the clock alone and moves by 4 in its
    // century offset instead. Two steps back and one forward leave one step back, hence -days and
    // -4.
    const std::pair<ChartState, double> cases[] = {{{dayAndNight}, 1},    {{equatorial180, 0, 180, 60}, 2},
                                                   {{horizontal60}, 0.5}, {{constellation, 60}, 0},
                                                   {{solarSystem, 1}, 5}, {{phase, -1}, 6}};
    for (const auto& [chart, days] : cases) {
        SCOPED_TRACE(days);
        Viewer viewer(chart);
        viewer.options.animationSteps = {1, 2, 720, 4, 5, 6};
        viewer.enter();
        const Canvas before = viewer.canvas;
        viewer.type("--+");
        EXPECT_NEAR(viewer.daysSinceStart(), -days, 1e-6);
        EXPECT_EQ(viewer.options.chart.chartCenturyOffset, days == 0 ? -4 : 0);
        EXPECT_FALSE(viewer.canvas == before);
        viewer.press(Key::f5);
        EXPECT_TRUE(viewer.canvas == before);
    }
}

TEST(ChartViewer, AnimatesAt25FramesASecondOrAsThePauseSaysAndOpensNoFile) {
    for (const auto& [pause, frames] : {std::pair{0.0F, 50}, {0.04F, 50}, {0.5F, 4}}) {
        Viewer viewer({equatorial360, 0, 360});
        viewer.options.animationSteps = {.equatorialDays = 1, .towardsFuture = false, .pauseSeconds = pause};
        viewer.enter();
        // The hook is set only after the viewer has started, so that start may read files, but any
        // disk operation from here on fails the test.
        viewer.system.disk.beforeOperation = [](auto, const std::string& path) { ADD_FAILURE() << path; };
        viewer.press({Key::f7, Key::enter});
        viewer.clickPixel(emptySky);
        // Frames fall at 0, 40, ... 1960 ms, which makes 50, or at 0, 500, 1000 and 1500 ms, which
        // makes 4. Stopping at 1999 ms keeps out the frame due at 2000 ms. Each frame goes back
        // one day, so the clock counts the frames.
        viewer.runFor(1999ms);
        EXPECT_THAT(viewer.topRow(), testing::ContainsRegex("A N I M A T I O N .*21:00:00 MEZ .*ENDE"));
        viewer.press(Key::escape);
        EXPECT_NEAR(viewer.daysSinceStart(), -frames, 1e-6);
        EXPECT_THAT(viewer.topRow(), HasSubstr(legend));
        EXPECT_THAT(viewer.chartText({27, 3}, 38), HasSubstr("BERLIN"));
    }
}

TEST(ChartViewer, SwitchesAnswerToKeysAndToTheStatusBarAndOthersBeep) {
    Viewer viewer({equatorial360, 0, 360});
    viewer.enter();
    const Options before = viewer.options;
    const Canvas canvasBefore = viewer.canvas;
    viewer.type("*/t");
    EXPECT_EQ(viewer.host.tones.size(), 3U);
    EXPECT_EQ(viewer.options, before);

    viewer.type("ccCsSfi");
    EXPECT_EQ(viewer.options.mouseOptions, (MouseOptions{MouseShape::telescope, MouseSensitivity::high}));
    EXPECT_EQ(viewer.machine.screen.mouseCursor.shape, MouseShape::telescope);
    // 63 is the top of the VGA's six-bit range, so light red now shows as white.
    EXPECT_EQ(viewer.canvas.paletteEntry(Colour::lightRed), (Rgb{63, 63, 63}));
    EXPECT_THAT(viewer.chartText({27, 3}, 38), testing::Not(HasSubstr("BERLIN")));
    // The capitals work the same switches as the small letters, so this brings back the colours
    // and the information panel.
    viewer.type("FI");
    EXPECT_TRUE(viewer.canvas == canvasBefore);

    // A right click in the status bar belongs to the bar. At x = 590 it turns the chart from 0 to
    // 45, and at x = 100 it must not raise the question that a right click in the sky does.
    viewer.clickPixel({590, 8}, MouseButton::right);
    EXPECT_EQ(viewer.options.chart.chartOrigin, 45);
    viewer.clickPixel({100, 8}, MouseButton::right);
    EXPECT_THAT(viewer.topRow(), HasSubstr(legend));
}

TEST(ChartViewer, ReplacesWhatTheYearCannotShow) {
    // The year -3000 is set before the viewer starts, and an origin it cannot show is replaced on
    // entry. Phase 4 is still within reach and must stay, so not every origin is reset.
    for (const auto& [chart, origin] : {std::pair{ChartState{solarSystem, 3}, 1},
                                        {{rotationAxis, 6}, 0},
                                        {{phase, 5}, -1},
                                        {{phase, 4}, 4}}) {
        Viewer viewer(chart);
        viewer.session.instant = instantOfZoneTime(viewer.machine, {1, 1, -3000}, 12, 1);
        viewer.enter();
        EXPECT_EQ(viewer.options.chart.chartOrigin, origin);
    }
}

TEST(Highlight, FindsAConstellationByNumberOrByTheBeginningOfEitherName) {
    const Viewer viewer;
    // Case does not matter, umlauts included. Empty and blank input must find nothing, although an
    // empty text is the beginning of every name.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"88", 88},      {"ori", 60}, {"großer b", 83}, {"LÖWE", 46},
        {"Ursa Mi", 84}, {"89", {}},  {"", {}},         {" ", {}}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(findConstellation(viewer.session.catalogues, toCodePage(text)), number) << text;
    }
}

TEST(Highlight, BlinksSixteenTimesAndLeavesStarsAndPaletteAsTheyWere) {
    Viewer viewer({equatorial90, 45, 90, 30});
    viewer.options.chartElements.starCount = catalogueStarCount;
    viewer.enter();
    const Canvas before = viewer.canvas;
    viewer.press(Key::f8);
    viewer.type("orion\r");
    EXPECT_THAT(viewer.topRow(), HasSubstr("Das Sternbild ORION ..."));
    EXPECT_GT(std::ranges::count(viewer.canvas.pixels(), highlightColour), 20);

    // The figure blinks through its palette entry, which turns black and back while the pixels
    // stay. Sampling every 100 ms for five seconds finds it black 16 times, and after that the
    // picture must be the old one.
    int darkTenths = 0;
    for (int tenth = 0; tenth < 50; ++tenth) {
        darkTenths += viewer.canvas.paletteEntry(highlightColour) == Rgb{} ? 1 : 0;
        viewer.runFor(100ms);
    }
    EXPECT_EQ(darkTenths, 16);
    EXPECT_TRUE(viewer.canvas == before);

    viewer.press(Key::f8);
    viewer.type("60\r");
    // The click ends the blinking partway, and the picture must be restored from there too.
    viewer.runFor(250ms);
    viewer.clickPixel(emptySky);
    EXPECT_TRUE(viewer.canvas == before);

    viewer.press({Key::f8, Key::enter});
    // The one tone comes from the empty input just above; the two valid entries before it made
    // none.
    EXPECT_EQ(viewer.host.tones.size(), 1U);
}

TEST(Highlight, ShowsTheFigureForFourSecondsWhereNothingCanBlink) {
    Viewer viewer({equatorial90, 45, 90, 30}, ScreenMode::hercules);
    viewer.options.chartElements.figures = false;
    viewer.enter();
    viewer.type("i");
    const Canvas before = viewer.canvas;
    viewer.press(Key::f8);
    viewer.type("60\r");
    viewer.runFor(3900ms);
    EXPECT_THAT(viewer.topRow(), HasSubstr("Das Sternbild ORION ..."));
    viewer.runFor(200ms);
    EXPECT_THAT(viewer.topRow(), HasSubstr(legend));
    // The figure was switched off in the options, yet it stays on the chart after the message has
    // gone, so the canvas differs.
    EXPECT_FALSE(viewer.canvas == before);
}

}  // namespace
}  // namespace orvantis
