/*
 * Opens the dialogs in turn on the same desktop, compares each with its stored picture and leaves
 * it with Escape. After each one the options and the whole screen must equal the copies taken
 * before the first, so a dialog that changes a setting or leaves something on the screen is
 * reported by name.
 */
#include <functional>

#include "dialog_test.h"
#include "dialogs/chart_dialogs.h"
#include "dialogs/colour_dialogs.h"
#include "dialogs/date_dialog.h"
#include "dialogs/location_dialogs.h"
#include "dialogs/option_dialogs.h"
#include "dialogs/table_dialogs.h"
#include "support/stored_picture.h"

namespace orvantis {
namespace {

using Dialogs = DialogTest;

TEST_F(Dialogs, LookLikeTheirPicturesAndLeaveNoTraceOnEscape) {
    // Some dialogs show the session's date or depend on its year, so it has to be fixed for the
    // pictures to match.
    setZoneTime({15, 1, 1800}, 21);
    ChartState& chart = options.chart;
    // The map sorts by name, so the dialogs open in alphabetical order and not in the order
    // written here. The name also selects the picture: "date" is compared with "dialog_date".
    const std::map<std::string, std::function<void()>> dialogs{
        {"date", [&] { editDateAndTime(desktop, session, TimeEntry::zoneTime); }},
        {"new_location", [&] { enterNewLocation(desktop); }},
        {"day_and_night", [&] { chooseDayNightChart(desktop, chart, options.twilightKind); }},
        {"equatorial", [&] { chooseEquatorialChart(desktop, chart, ChartKind::equatorial90); }},
        {"horizon", [&] { chooseHorizonChart(desktop, chart, ChartKind::horizontal180); }},
        {"horizon_60", [&] { chooseHorizon60Chart(desktop, chart); }},
        {"solar_system", [&] { chooseSolarSystemView(desktop, chart, Body::pluto); }},
        {"bodies", [&] { chooseBody(desktop, chart, Body::mars); }},
        {"mouse", [&] { editMouseOptions(desktop, options.mouseOptions); }},
        {"chart_elements", [&] { editChartElements(desktop, options.chartElements); }},
        {"trails", [&] { editTrailOptions(desktop, options.trailOptions); }},
        {"animation", [&] { editAnimationSteps(desktop, options.animationSteps); }},
        {"chart_colours", [&] { editChartColours(desktop, options.chartColours); }},
        {"star_colours", [&] { editStarColours(desktop, options.starColours); }},
        {"body_colours", [&] { editBodyColours(desktop, options.bodyColours); }},
        {"ephemeris", [&] { makeEphemerisTable(desktop, session); }},
        {"rise_set",
         [&] {
             // The list of objects comes first; the waiting Enter takes its first entry, so that
             // the picture shows the dialog behind it.
             pc.host.events.push_back({.key = Key::enter});
             makeRiseSetTable(desktop, session);
         }},
    };
    // The chart is part of the options, so this copy covers it as well.
    const Options optionsBefore = options;
    const Screen screenBefore = pc.machine.screen;
    for (const auto& [name, open] : dialogs) {
        pc.start(open);
        EXPECT_TRUE(matchesStoredPicture(pc.machine.screen, "dialog_" + name));
        pc.press(Key::escape);
        // A dialog that is still open would spoil each one after it, so the test stops here.
        ASSERT_FALSE(pc.running()) << name;
        EXPECT_TRUE(options == optionsBefore) << name;
        EXPECT_TRUE(pc.machine.screen == screenBefore) << name;
    }
}

}  // namespace
}  // namespace orvantis
