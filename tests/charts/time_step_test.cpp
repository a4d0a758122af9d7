/*
 * Moves charts through time with rig.step and checks that the updated picture matches one drawn
 * afresh. Most tests compare chartPixels with rebuiltPixels after the steps, so a remnant of the
 * old frame or a gap in the new one shows up. Trails and kept frames are the wanted exceptions and
 * are checked at the objects' former pixels. Setting animationRunning before a step selects the
 * behaviour of an animation.
 */
#include <gtest/gtest.h>

#include "chart_rig.h"
#include "text/strings.h"

namespace orvantis {
namespace {

TEST(TimeStep, LeavesWhatANewBuildWouldDraw) {
    for (const ScreenMode mode : graphicsModes) {
        ChartRig rig(mode);
        rig.switchOnAllLayers();
        for (const ChartKind kind :
             {ChartKind::equatorial360, ChartKind::equatorial90, ChartKind::solarSystem}) {
            rig.choose(kind);
            rig.build();
            // Far enough for the Moon to cross every edge, and the horizon to pass under the panel.
            for (int step = 0; step < 60; ++step) {
                rig.step(0.47);
            }
            EXPECT_TRUE(rig.chartPixels() == rig.rebuiltPixels());
            // Closing the panel uncovers chart that was stepped while hidden. The option goes off
            // too, or the rebuilt picture would contain the panel; it is switched on again for the
            // next kind.
            rig.drawn.infoPanel.close(rig.canvas);
            rig.options.chartElements.graphicInfo = false;
            EXPECT_TRUE(rig.chartPixels() == rig.rebuiltPixels());
            rig.options.chartElements.graphicInfo = true;
        }
    }
}

TEST(TimeStep, CopesWithSignsSwitchedInBetweenAndWithAChartNeverBuilt) {
    ChartRig rig;
    rig.choose(ChartKind::equatorial360);
    for (const bool symbols : {false, true, false}) {
        rig.options.chartElements.symbols = symbols;
        // No build precedes the first step, which therefore has to produce a complete chart by
        // itself.
        rig.step(3);
        EXPECT_TRUE(rig.chartPixels() == rig.rebuiltPixels());
    }
}

TEST(TimeStep, LeavesADotOfEachTrailThatIsSwitchedOn) {
    ChartRig rig;
    rig.chart.showSolarSystem(SolarSystemView::inner);
    rig.options.trailOptions.trails[Body::venus] = true;
    rig.build();
    // The table is copied because the step replaces the positions, and the dot belongs at the old
    // one.
    const ObjectPositionTable before = rig.drawn.objectPositionTable;
    rig.step(20);
    EXPECT_EQ(rig.canvas.at(*before.pixelOf(ObjectId(Body::venus))), rig.options.bodyColours[Body::venus]);
    EXPECT_EQ(rig.canvas.at(*before.pixelOf(ObjectId(Body::mars))), Colour::black);
}

TEST(TimeStep, APlanetVanishesWhenItsYearsAreOver) {
    for (const ChartKind kind : {ChartKind::equatorial360, ChartKind::horizontal60, ChartKind::solarSystem,
                                 ChartKind::rotationAxis}) {
        ChartRig rig;
        // Even with frames kept, the chart must equal a fresh one once Pluto has gone.
        rig.options.trailOptions.eraseFrames = false;
        rig.setTime({31, 12, 2150}, 0);
        rig.choose(kind);
        if (kind == ChartKind::rotationAxis) {
            rig.chart.showBody(kind, Body::pluto);
        }
        rig.build();
        EXPECT_TRUE(rig.drawn.objectPositionTable.pixelOf(ObjectId(Body::pluto)));
        rig.drawn.animationRunning = true;
        // Two days lead from the last day of 2150 into 2151, where Pluto has no place any more.
        rig.step(2);
        EXPECT_FALSE(rig.drawn.objectPositionTable.pixelOf(ObjectId(Body::pluto)));
        EXPECT_TRUE(rig.chartPixels() == rig.rebuiltPixels());
        if (kind == ChartKind::rotationAxis) {
            // With no body to show, the heading must end after the chart's name.
            EXPECT_EQ(trim(rig.textAt({4, 58}, 20)), "RotA RA");
        }
    }
}

TEST(Animation, StarsThatHaveSetAreGoneUnlessFramesAreKept) {
    constexpr ObjectId sirius(1);
    for (const bool erase : {true, false}) {
        ChartRig rig;
        rig.switchOnAllLayers();
        rig.options.trailOptions.eraseFrames = erase;
        rig.build();
        const Point pixel = *rig.drawn.objectPositionTable.pixelOf(sirius);
        rig.drawn.animationRunning = true;
        rig.step(0.5);
        // With frames kept, Sirius can still be found at its old pixel although it has set, and
        // the picture differs from a fresh one.
        EXPECT_EQ(rig.drawn.objectPositionTable.objectAt(pixel) != sirius, erase);
        EXPECT_EQ(rig.chartPixels() == rig.rebuiltPixels(), erase);
    }
}

TEST(Animation, AFrameOpensNoFile) {
    ChartRig rig;
    rig.switchOnAllLayers();
    int operations = 0;
    for (int kind = 1; kind <= static_cast<int>(ChartKind::phase); ++kind) {
        rig.choose(static_cast<ChartKind>(kind));
        // The build runs with the animation off and before the counter is attached, so what it
        // reads from disk does not count.
        rig.drawn.animationRunning = false;
        rig.build();
        rig.drawn.animationRunning = true;
        rig.pc.system.disk.beforeOperation = [&](auto, const auto&) { ++operations; };
        rig.step(1);
        // The counter comes off again before the next kind is built; the sum over all kinds is
        // checked after the loop.
        rig.pc.system.disk.beforeOperation = nullptr;
    }
    EXPECT_EQ(operations, 0);
}

}  // namespace
}  // namespace orvantis
