/*
 * Draws the dial of day, twilight and night from given rise and set times and reads it back in two
 * ways. hoursOf samples the coloured sectors once an hour through lookAt and yields a string of 24
 * letters, while textAt reads the printed shares and lengths. drawDial passes the times straight
 * to the drawing function, so no ephemeris takes part; only the last test goes through a full
 * build.
 */
#include <gtest/gtest.h>

#include "chart_rig.h"
#include "charts/day_night_chart.h"
#include "text/numbers.h"

namespace orvantis {
namespace {

// With neither a rise nor a set, upAtMidnight alone decides between up all day and down all day.
constexpr RiseSetTimes alwaysAbove{.upAtMidnight = true};
constexpr RiseSetTimes alwaysBelow{};

void drawDial(ChartRig& rig, RiseSetTimes sun, RiseSetTimes twilight) {
    rig.canvas.clear();
    drawDayNightChart(ChartContext(rig.canvas, rig.session, rig.drawn.objectPositionTable), {sun, twilight});
}

/// 'd', 't' or 'n' for what the dial shows near its rim at a time of day, judged by two neighbouring pixels.
char lookAt(const ChartRig& rig, double hours) {
    const GraphicsGeometry& geometry = rig.geometry;
    const double radius = geometry.graphicsHeight * geometry.pixelAspect / 3.5;
    // The dial turns clockwise by 15 degrees an hour with midnight at the top: 6 hours give a sine
    // of 1 and lie at the right. The sample sits 9 pixel widths inside the rim, and the vertical
    // part is divided by the pixel aspect because rows are counted in pixels, not in widths.
    const Point pixel{
        roundToInt(geometry.graphicsWidth - radius - 48 + (radius - 9) * sinDeg(15 * hours)),
        roundToInt(geometry.chartCentreY - (radius - 9) * cosDeg(15 * hours) / geometry.pixelAspect)};
    const Colour colour = rig.canvas.at(pixel);
    if (hasColourGraphics(rig.canvas.mode())) {
        return colour == Colour::lightCyan  ? 'd'
               : colour == Colour::cyan     ? 't'
               : colour == Colour::darkGrey ? 'n'
                                            : '?';
    }
    // Without colours twilight is a pattern in which neighbouring pixels differ. This has to be
    // tested first, since either pixel of the pattern alone would pass for day or night.
    if (colour != rig.canvas.at(pixel + Point{1, 0})) {
        return 't';
    }
    return colour == Colour::black ? 'n' : 'd';
}

/// A look for the middle of each hour.
std::string hoursOf(const ChartRig& rig) {
    std::string looks;
    for (int hour = 0; hour < 24; ++hour) {
        // The half hour keeps the sample away from sector edges that fall on whole hours.
        looks += lookAt(rig, hour + 0.5);
    }
    return looks;
}

TEST(DayAndNight, EveryKindOfDayGetsItsSectorsAndLengths) {
    // Times are hours of the day. In the first case the printed twilight is twice the morning's
    // hour from 5 to 6, hence 02:00, and the night gets the remaining 24 - 12 - 2 = 10 hours.
    const struct {
        RiseSetTimes sun;
        RiseSetTimes twilight;
        std::string hours;
        std::string lengths;
    } cases[]{
        {{6, 18}, {5, 20}, "nnnnntddddddddddddttnnnn", " 50.0 %   12:00|  8.3 %   02:00| 41.7 %   10:00|"},
        {alwaysAbove, alwaysAbove, "dddddddddddddddddddddddd",
         "100.0 %   24:00|  0.0 %   00:00|  0.0 %   00:00|"},
        {alwaysBelow, alwaysAbove, "tttttttttttttttttttttttt",
         "  0.0 %   00:00|100.0 %   24:00|  0.0 %   00:00|"},
        {alwaysBelow, alwaysBelow, "nnnnnnnnnnnnnnnnnnnnnnnn",
         "  0.0 %   00:00|  0.0 %   00:00|100.0 %   24:00|"},
        {alwaysBelow,
         {22, 4},
         "ttttnnnnnnnnnnnnnnnnnntt",
         "  0.0 %   00:00| 25.0 %   06:00| 75.0 %   18:00|"},
        {{.rise = 3},
         alwaysAbove,
         "tttddddddddddddddddddddd",
         " 87.5 %   21:00| 12.5 %   03:00|  0.0 %   00:00|"},
        // Twilight is a sliver here, and twice the morning's is more than is left of the day in the next.
        {{0.05, 23.97},
         alwaysAbove,
         "dddddddddddddddddddddddd",
         " 99.7 %   23:55|  0.3 %   00:05|  0.0 %   00:00|"},
        {{4, 22},
         {.set = 23},
         "ttttddddddddddddddddddtn",
         " 75.0 %   18:00| 20.8 %   05:00|  4.2 %   01:00|"}};
    ChartRig rig;
    for (const auto& day : cases) {
        drawDial(rig, day.sun, day.twilight);
        EXPECT_EQ(hoursOf(rig), day.hours);
        std::string lengths;
        for (int row = 22; row <= 24; ++row) {
            lengths += rig.textAt({row, 16}, 15) + '|';
        }
        EXPECT_EQ(lengths, day.lengths);
    }
}

TEST(DayAndNight, NoTimeOfSunriseMiscoloursTheDialInAnyMode) {
    for (const ScreenMode mode : graphicsModes) {
        ChartRig rig(mode);
        for (int hour = 0; hour < 24; ++hour) {
            // Nine hours of daylight, between a morning twilight of two minutes and an evening one of two
            // hours.
            const auto at = [&](double later) { return std::fmod(hour + later + 24, 24); };
            drawDial(rig, {at(0), at(9)}, {at(-2 / 60.0), at(11)});
            std::string expected = "dddddddddttnnnnnnnnnnnnn";
            // The string above holds for sunrise at 0 hours, and each later hour turns it one
            // place to the right. The morning twilight of two minutes falls between two samples
            // and so has no letter.
            std::rotate(expected.begin(), expected.end() - hour, expected.end());
            EXPECT_EQ(hoursOf(rig), expected) << "mode " << static_cast<int>(mode);
        }
    }
}

TEST(DayAndNight, ShowsTheZoneDateThatTheTimesBelongTo) {
    ChartRig rig;
    rig.choose(ChartKind::dayAndNight);
    // In the zone, one hour ahead, 23.5 hours is already 00:30 on the 16th.
    rig.setTime({15, 1, 2024}, 23.5);
    rig.build();
    EXPECT_EQ(rig.textAt({10, 3}, 28), "Datum .......... 16.01.+2024");
}

}  // namespace
}  // namespace orvantis
