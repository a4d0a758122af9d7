/*
 * Builds sky charts and checks where objects land, which of them appear, and how lines end at the
 * border. Positions come from objectPositionTable and are compared with fractional places
 * calculated independently. Each check needs a build after the last change to the chart, options
 * or time, because the table holds the state of the latest drawing.
 */
#include <gtest/gtest.h>

#include "chart_rig.h"

namespace orvantis {
namespace {

constexpr ObjectId sirius(1);
constexpr ObjectId polaris(46);
constexpr ObjectId jupiter(Body::jupiter);

// The places were computed with ERFA 2.0 (eraPnm06a, eraGst06a, eraHd2ae; eraPlan94 and eraEpv00 for Jupiter)
// and put on the charts' scales by a separate program.
TEST(Sky, ObjectsLieWhereAnIndependentCalculationPutsThem) {
    constexpr ChartState equatorial{ChartKind::equatorial360, 240, 360, 75};
    constexpr ChartState wholeSky{ChartKind::horizontal360, 0, 1};
    const struct {
        ChartState chart;
        ObjectId object;
        double x;
        double y;
    } cases[]{{equatorial, sirius, 246.13, 299.81},
              {equatorial, polaris, 345.65, -28.44},
              {equatorial, jupiter, 366.09, 209.40},
              {wholeSky, sirius, 258.19, 408.41},
              {wholeSky, polaris, 321.04, 140.88},
              {wholeSky, jupiter, 442.22, 306.39},
              {{ChartKind::horizontal60, 0, -5}, sirius, 96.51, 184.97},
              {{ChartKind::horizontal60, 180, 15}, polaris, 314.00, 121.03},
              {{ChartKind::horizontal60, 60, 15}, jupiter, 363.55, 244.71}};
    ChartRig rig;
    for (const auto& expected : cases) {
        // The expected x is unique among the cases and so names the one that fails.
        SCOPED_TRACE(expected.x);
        rig.chart = expected.chart;
        rig.build();
        const ObjectPositionTable& table = rig.drawn.objectPositionTable;
        // A pixel's middle is at +0.5, so 0.6 is half a pixel plus the tenth allowed. Sirius at x
        // = 246.13 falls in pixel 246, whose middle is 0.37 away.
        const Point pixel = table.pixelOf(expected.object).value();
        // Within a tenth of a pixel of the pixel's square.
        EXPECT_NEAR(pixel.x + 0.5, expected.x, 0.6);
        EXPECT_NEAR(pixel.y + 0.5, expected.y, 0.6);
        // The table also holds objects outside the drawing area, such as Polaris at y = -28.44;
        // those must leave no coloured pixel.
        EXPECT_EQ(rig.canvas.at(pixel) != Colour::black, rig.geometry.drawingArea().contains(pixel));
        EXPECT_EQ(table.objectAt(pixel), expected.object);
        EXPECT_EQ(table.objectAt(pixel + Point{1, 0}), std::nullopt);
    }
}

TEST(Sky, ShowsOnlyWhatTheOptionsAndTheYearAllow) {
    ChartRig rig;
    // Every call builds anew, so the options and the time set just before it take effect.
    const auto shows = [&](int number) {
        rig.build();
        return rig.drawn.objectPositionTable.pixelOf(ObjectId(number)).has_value();
    };
    constexpr int canopus = 2;
    EXPECT_FALSE(shows(canopus));
    rig.options.chartElements.lowestAltitude = wholeSkyAltitude;
    EXPECT_TRUE(shows(canopus));

    // Stars are cut off by their number: 54 is the last one shown.
    rig.options.chartElements.starCount = 54;
    EXPECT_TRUE(shows(54));
    EXPECT_FALSE(shows(55));

    // The number after the last star belongs to an object that starCount does not limit, but that
    // is missing at the end of 1849.
    EXPECT_TRUE(shows(catalogueStarCount + 1));
    rig.setTime({31, 12, 1849}, 0);
    EXPECT_FALSE(shows(catalogueStarCount + 1));
}

TEST(Sky, FiguresRunOffTheRightEdgeAsTheyDoOffTheLeft) {
    ChartRig rig;
    rig.options.chartElements.figures = true;
    rig.chart.showEquatorial(ChartKind::equatorial90, 128);  // The edge cuts Orion in two.
    rig.build();
    const int edge = rig.geometry.drawingArea().right;
    // The strip is the last column alone; figure colour in it shows that lines are cut at the edge
    // rather than left out.
    EXPECT_GE(std::ranges::count(rig.canvas.getImage({edge, 160, edge, 330}).pixels, Colour::darkGrey), 3);
}

}  // namespace
}  // namespace orvantis
