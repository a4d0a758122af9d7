/*
 * Runs the dialogs that choose a chart, with typed keys as input, and checks the screen and the
 * chart state they leave. A test starts a dialog through pc.start, feeds it keys until it closes
 * and then compares the result. The chart state belongs to the fixture and is carried from one
 * dialog to the next within a test, so a later case starts from what the earlier one left.
 */
#include "dialogs/chart_dialogs.h"

#include "dialog_test.h"

namespace orvantis {
namespace {

class ChartDialogs : public DialogTest {
protected:
    // A reference, so that the dialogs change the chart within the options themselves.
    ChartState& chart = options.chart;
    bool requested = false;
};

TEST_F(ChartDialogs, TheOriginIsTheCentreInHoursAndMinutesOrInDegrees) {
    struct Case {
        ChartKind kind;
        const char* typed;
        int chartOrigin;
    };
    // The origin is the centre less half the chart's width, brought into 0 to 359. 01,00 is 15
    // degrees, less 45 gives -30, thus 330; 359 less 90 is 269. A comma serves as well as a colon,
    // and a number without either is in degrees.
    for (const Case& c :
         {Case{ChartKind::equatorial360, "12:00", 0}, Case{ChartKind::equatorial360, "23:59", 180},
          Case{ChartKind::equatorial90, "01,00", 330}, Case{ChartKind::equatorial180, "06:02", 0},
          Case{ChartKind::equatorial180, "359", 269}}) {
        pc.start([&] { requested = chooseEquatorialChart(desktop, chart, c.kind); });
        // Both are the full circle, the first value beyond the range. The field must return to its
        // first text and the dialog stay open for the next entry.
        for (const char* bad : {"360\r", "24:00\r"}) {
            fill('u', bad);
            EXPECT_TRUE(pc.shows("│00:00 │"));
        }
        fill('u', c.typed);
        pc.press(Key::enter);
        EXPECT_EQ(std::tuple(requested, chart.activeChart, chart.chartOrigin),
                  std::tuple(true, c.kind, c.chartOrigin));
    }
}

TEST_F(ChartDialogs, ABadHorizonFieldGetsItsFirstTextBack) {
    pc.start([&] { chooseHorizonChart(desktop, chart, ChartKind::horizontal180); });
    fill('z', "5.5");
    fill('r', "360\r");
    // Enter has rejected the 360 and put back the 0, while the 5.5 is still as typed. It is
    // refused only after the 90 has been accepted: the cursor then stands in that field, which
    // shows its first text, 1.0, again. 5,0 is accepted, so the limit lies between.
    EXPECT_TRUE(pc.shows("│0   │") && pc.shows("│5.5 │"));
    pc.type("90\r");
    EXPECT_EQ(cursorRow(), placeOf("│1.0 │").row);
    fill('z', "5,0\r");
    EXPECT_EQ(chart, (ChartState{ChartKind::horizontal180, 90, 5}));

    pc.start([&] { chooseHorizon60Chart(desktop, chart); });
    // -46 and 16 are refused and leave the dialog open; -45 is still allowed and closes it.
    fill('u', "-46\r");
    fill('u', "16\r");
    fill('u', "-45\r");
    EXPECT_EQ(chart, (ChartState{ChartKind::horizontal60, 0, -45}));
}

TEST_F(ChartDialogs, DayAndNightStartsAtTheTwilightThatIsSet) {
    options.twilightKind = TwilightKind::nautical;
    pc.start([&] { requested = chooseDayNightChart(desktop, chart, options.twilightKind); });
    // A single Down leads from nautical to astronomical, which shows that the dialog began at the
    // kind that was set.
    pc.press({Key::down, Key::enter});
    EXPECT_EQ(std::tuple(requested, chart.activeChart, options.twilightKind),
              std::tuple(true, ChartKind::dayAndNight, TwilightKind::astronomical));
}

TEST_F(ChartDialogs, AConstellationStartsUnmovedAtItsFirstStar) {
    // Values left from an earlier chart, both of which must be gone afterwards: the comparison at
    // the end covers the whole state, so the 300 may not survive.
    chart = {.chartCentreStar = 7, .chartCenturyOffset = 300};
    pc.start([&] { requested = chooseConstellation(desktop, chart, session.catalogues); });
    EXPECT_TRUE(pc.shows("Andromeda................Andromeda")) << pc.screenText();
    pc.press({Key::end, Key::enter});
    EXPECT_TRUE(requested);
    EXPECT_EQ(chart, (ChartState{ChartKind::constellation, 88, 5}));
}

TEST_F(ChartDialogs, TheSolarSystemIsAskedForOnlyInYearsWithOuterPlanets) {
    pc.start([&] { chooseSolarSystemView(desktop, chart, Body::neptune); });
    pc.pressAlt('u');
    pc.pressAlt('d');
    EXPECT_EQ(chart, (ChartState{ChartKind::solarSystem, 3}));

    // Called directly and without keys, because with Mars as the outermost planet the choice is
    // made without a dialog.
    EXPECT_TRUE(chooseSolarSystemView(desktop, chart, Body::mars));
    EXPECT_EQ(chart.solarSystemView(), SolarSystemView::inner);
}

TEST_F(ChartDialogs, TheListOfBodiesFollowsThePlanetsOfTheYear) {
    struct Case {
        Body validPlanets;
        int line;
        ChartKind kind;
        Body body;
    };
    for (const Case& c : {Case{Body::pluto, 1, ChartKind::earthAndMoon, Body::moon},
                          Case{Body::pluto, 6, ChartKind::rotationAxis, Body::mars},
                          Case{Body::pluto, 11, ChartKind::rotationAxis, Body::pluto},
                          Case{Body::pluto, 99, ChartKind::phase, Body::jupiter},
                          Case{Body::neptune, 12, ChartKind::phase, Body::moon},
                          Case{Body::mars, 99, ChartKind::phase, Body::mars}}) {
        pc.start([&] { chooseBody(desktop, chart, c.validPlanets); });
        pc.press({Key::down, Key::enter});  // the blank line
        for (int line = 1; line < c.line; ++line) {
            pc.press(Key::down);
        }
        pc.press(Key::enter);
        EXPECT_EQ(std::pair(chart.activeChart, chart.body()), std::pair(c.kind, c.body)) << c.line;
    }
}

}  // namespace
}  // namespace orvantis
