/*
 * Checks that extreme options leave the frame intact, that finished screens match stored pictures,
 * and that the title picture's Moon lets the sky through. The tests draw on the canvas of a
 * ChartRig and read the result back from it.
 */
#include "charts/chart_builder.h"

#include <limits>

#include <gtest/gtest.h>

#include "chart_rig.h"
#include "charts/highlight.h"
#include "charts/status_bar.h"
#include "charts/title_picture.h"
#include "support/stored_picture.h"
#include "text/numbers.h"

namespace orvantis {
namespace {

TEST(Charts, NoValueThatTheOptionsFileAcceptsDoesHarm) {
    // The rows cover both ends of the 16-bit range, zero and negative scales, and a century offset
    // that overflows to infinity as soon as it is doubled.
    const ChartState oddities[]{
        {.chartOrigin = -32768, .chartScale = 0, .chartLimit = 0, .chartCentreStar = -32768},
        {.chartOrigin = 32767, .chartScale = -360, .chartLimit = -1, .chartCentreStar = 32767},
        {.chartScale = 360, .chartCentreStar = 0, .chartCenturyOffset = std::numeric_limits<float>::max()}};
    ChartRig rig;
    rig.switchOnAllLayers();
    rig.options.observer = {std::string(200, 'X'), -90, 180, 12};
    const Colour frameColour = rig.options.chartColours.mainFrame;
    for (const ChartState& oddity : oddities) {
        // Counts through the kinds by number, so a kind placed after phase would go untested.
        for (int number = 0; number <= static_cast<int>(ChartKind::phase); ++number) {
            const auto kind = static_cast<ChartKind>(number);
            // Copied afresh for each kind, so that the 3 set below does not linger.
            rig.chart = oddity;
            rig.chart.activeChart = kind;
            if (kind >= ChartKind::constellation) {
                rig.chart.chartOrigin = 3;  // The Apus, the outer planets or the Earth.
            }
            rig.build();
            drawHighlightFigure(rig.canvas, rig.session, rig.drawn, 1);
            // Ten million days are about 27,000 years, forwards for even kinds and backwards for
            // odd ones.
            rig.step(number % 2 == 0 ? 1e7 : -1e7);
            // A pixel of the frame serves as witness: drawing that strays over it would change its
            // colour.
            EXPECT_EQ(rig.canvas.at({0, 424}), frameColour) << number;
        }
    }
}

TEST(Charts, LookAsTheyDid) {
    const struct {
        ScreenMode mode;
        ChartKind kind;
        std::string name;
    } cases[]{{ScreenMode::vga, ChartKind::equatorial180, "equatorial_vga"},
              {ScreenMode::vga, ChartKind::horizontal360, "horizontal_vga"},
              {ScreenMode::vga, ChartKind::horizontal60, "window_vga"},
              {ScreenMode::vga, ChartKind::phase, "phase_vga"},
              {ScreenMode::vga, ChartKind::solarSystem, "solar_system_vga"},
              {ScreenMode::ega, ChartKind::titlePicture, "title_ega"},
              {ScreenMode::ega, ChartKind::earthAndMoon, "earth_and_moon_ega"},
              {ScreenMode::hercules, ChartKind::rotationAxis, "saturn_hercules"},
              {ScreenMode::cga, ChartKind::dayAndNight, "day_and_night_cga"}};
    for (const auto& picture : cases) {
        ChartRig rig(picture.mode);
        rig.switchOnAllLayers();
        // Comes after switchOnAllLayers, so that call cannot undo it.
        rig.options.chartElements.graphicInfo = false;
        rig.choose(picture.kind);
        rig.build();
        if (picture.kind == ChartKind::titlePicture) {
            drawTitlePicture(rig.canvas, rig.options.chartColours);
        } else {
            drawStatusBar(rig.canvas, rig.options.chartColours);
        }
        EXPECT_TRUE(matchesStoredPicture(rig.pc.machine.screen, picture.name));
    }
}

TEST(TitlePicture, TheSkyShowsThroughTheDarkSideOfTheMoon) {
    for (const ScreenMode mode : {ScreenMode::vga, ScreenMode::hercules}) {
        ChartRig rig(mode);
        // Multiplying before dividing matters, as 15 / 16 is 0 in integers. On 640 by 480 pixels
        // this gives (600, 96).
        const Point moon{15 * rig.canvas.bounds().width() / 16,
                         roundToInt(rig.canvas.bounds().height() / 5.0)};
        const Point darkSide = moon + Point{-6, 0};
        rig.canvas.setPixel(darkSide, Colour::lightRed);
        // Read back instead of assuming light red, since a monochrome mode may not return the
        // colour that was set.
        const Colour sky = rig.canvas.at(darkSide);
        drawTitlePicture(rig.canvas, rig.options.chartColours);
        EXPECT_EQ(rig.canvas.at(darkSide), sky) << static_cast<int>(mode);
        // Proves that the Moon was drawn at all; without this the check above would pass on an
        // untouched canvas.
        EXPECT_EQ(rig.canvas.at(moon + Point{-18, 0}), Colour::white) << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace orvantis
