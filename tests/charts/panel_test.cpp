/*
 * Opens windows over a drawn chart and checks that closing them brings the right pixels back. A
 * Panel keeps what it covers, so the tests look at the moments when that copy could be out of
 * date: a second window, a new chart, or a time step beneath an open window. The reference is
 * either a copy taken beforehand or rebuiltPixels. The last two tests read the text of the graphic
 * info, as a panel and as a line.
 */
#include "charts/panel.h"

#include <gtest/gtest.h>

#include "chart_rig.h"
#include "charts/graphic_info.h"

namespace orvantis {
namespace {

TEST(Panel, GivesBackTheChartHoweverOftenItIsOpenedAndClosed) {
    ChartRig rig;
    rig.build();
    const auto chart = rig.chartPixels();
    Panel& panel = rig.drawn.popupPanel;
    // Nothing is open yet, so this close must leave the chart alone.
    panel.close(rig.canvas);
    showObjectInfoWindow(rig.canvas, panel, rig.options.chartColours, ScreenSide::right);
    EXPECT_EQ(rig.canvas.at({368, 96}), Colour::cyan);
    EXPECT_EQ(rig.canvas.at({543, 367}), Colour::cyan);
    // The second window opens without a close in between; the single close after it must restore
    // the chart, not the first window.
    showInfoTextWindow(rig.canvas, panel, rig.options.chartColours);
    panel.close(rig.canvas);
    EXPECT_TRUE(rig.chartPixels() == chart);

    rig.canvas.clear();
    // A further close must not paste the old copy onto the cleared canvas.
    panel.close(rig.canvas);
    EXPECT_TRUE(rig.canvas.getImage(rig.canvas.clip()).pixels == std::vector(chart.size(), Colour::black));
}

TEST(Panel, NoOldChartIsPastedOverANewOne) {
    ChartRig rig;
    rig.build();
    writeGraphicInfo(rig.canvas, rig.session, rig.drawn);
    showInfoTextWindow(rig.canvas, rig.drawn.popupPanel, rig.options.chartColours);
    rig.choose(ChartKind::phase);
    rig.build();
    // Both panels were opened over the previous chart, and closing them now must not bring its
    // pixels back.
    rig.drawn.infoPanel.close(rig.canvas);
    rig.drawn.popupPanel.close(rig.canvas);
    EXPECT_TRUE(rig.chartPixels() == rig.rebuiltPixels());
}

TEST(Panel, TheChartMovesOnBeneathATextWindow) {
    for (const ChartKind kind : {ChartKind::equatorial360, ChartKind::horizontal360}) {
        ChartRig rig;
        rig.choose(kind);
        rig.build();
        showInfoTextWindow(rig.canvas, rig.drawn.popupPanel, rig.options.chartColours);
        rig.canvas.write({14, 30}, "Text", Colour::white);
        rig.step(40.3);
        EXPECT_EQ(rig.textAt({14, 30}, 4), "Text");
        // What appears here must be the chart after the step, so the step has to renew the covered
        // part as well as the visible one.
        rig.drawn.popupPanel.close(rig.canvas);
        EXPECT_TRUE(rig.chartPixels() == rig.rebuiltPixels());
    }
}

TEST(GraphicInfo, NamesChartPlaceDateAndTime) {
    ChartRig rig;
    rig.options.chartElements.graphicInfo = true;
    // 23.5 hours is 00:30 in the zone; the date stays the 15th and the +1 marks the day gained.
    rig.setTime({15, 1, 2024}, 23.5);
    rig.build();
    EXPECT_EQ(rig.textAt({26, 3}, 38), "Grafik ............. HSY 360°, 0°, 1.0");
    EXPECT_EQ(rig.textAt({27, 3}, 38), "Ort .......................... MÜNCHEN");
    EXPECT_EQ(rig.textAt({28, 3}, 38), "Datum .............. Mo 15.01.+2024 +1");
    EXPECT_EQ(rig.textAt({29, 3}, 38), "Zeit .................... 00:30:00 MEZ");
}

TEST(GraphicInfo, IsALineInTheTopRowDuringAnAnimation) {
    ChartRig rig;
    rig.options.chartElements.graphicInfo = true;
    rig.choose(ChartKind::constellation);
    rig.chart.chartCenturyOffset = -10;
    rig.drawn.animationRunning = true;
    rig.build();
    EXPECT_FALSE(rig.drawn.infoPanel.isOpen());
    EXPECT_EQ(rig.textAt({1, 28}, 24), "15.01.+2024 - 1000 JAHRE");
    rig.chart.chartCenturyOffset = 0;
    // The shorter text must also clear what the longer one left, hence the blanks on both sides.
    rig.step(0);
    EXPECT_EQ(rig.textAt({1, 28}, 24), "       15.01.+2024      ");
}

}  // namespace
}  // namespace orvantis
