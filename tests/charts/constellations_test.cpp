/*
 * Builds constellation charts in a ChartRig and checks them through two results of the drawing:
 * the canvas pixels and objectPositionTable, which leads from an object to its pixel and back.
 * Some tests run a full build, others call a single drawing function on the rig's canvas. The
 * canvas is changed in place, so a test that compares two states takes its copy of the pixels
 * before the call in question.
 */
#include "charts/constellations.h"

#include <cmath>

#include <gtest/gtest.h>

#include "chart_rig.h"
#include "charts/highlight.h"

namespace orvantis {
namespace {

constexpr int pegasus = 62;

/// The corner of the Square of Pegasus that belongs to Andromeda.
const StarTableRecord& alpheratz(const Catalogues& catalogues) {
    return *std::ranges::find_if(catalogues.starTable(), [](const StarTableRecord& star) {
        return star.constellation == 1 && star.nameCode == 1;
    });
}

TEST(ConstellationChart, CentresItsStarAndDrawsABorrowedOneAtItsTruePlace) {
    ChartRig rig;
    rig.chart.showConstellation(pegasus, 2, 99);
    rig.build();
    EXPECT_EQ(rig.chart.chartCentreStar, 1);
    const StarTableRecord centre = selectConstellationStars(rig.session.catalogues, pegasus).front();
    EXPECT_EQ(rig.drawn.objectPositionTable.pixelOf(ObjectId(centre.starNumber)), rig.geometry.chartCentre());

    const StarTableRecord& borrowed = alpheratz(rig.session.catalogues);
    // The scale expected below gives the radius of 231 pixels 45 degrees, so 39.0 degrees come to
    // 39.0 / 90 * 462, about 200 pixels.
    const Point pixel = rig.drawn.objectPositionTable.pixelOf(ObjectId(borrowed.starNumber)).value();
    // It lies 39.0 degrees north-east of Enif.
    EXPECT_NEAR(std::hypot(pixel.x - 320, pixel.y - 247), 39.0 / 90 * 231 * 2, 2);
    // East is to the left on a sky chart and y grows downwards, so north-east means a smaller x
    // and a smaller y.
    EXPECT_TRUE(pixel.x < 320 && pixel.y < 247);
    EXPECT_EQ(rig.canvas.at(pixel), rig.options.starColours[borrowed.colourClass - 1]);
}

TEST(ConstellationChart, TakesAnyNumberOfStars) {
    ChartRig rig;
    std::string& file = rig.pc.system.disk.contents[std::string(starCatalogueFile)];
    auto stars = decodeStarCatalogue(file);
    for (FixedStarRecord& star : stars) {
        star.constellation = star.starNumber == strayStarNumber ? strayStarConstellation : lynxConstellation;
    }
    file = encodeStarCatalogue(stars);
    // The file must be rewritten before this, because the new Session loads its stars from the
    // changed disk.
    Session session{.options = rig.options, .catalogues = Catalogues(rig.pc.machine)};

    // Pegasus has lost its stars to the Lynx, so its limit must drop to 0. The Lynx comes last
    // because the check after the loop looks at the chart drawn last.
    for (const auto& [constellation, count] :
         {std::pair{pegasus, 0}, {lynxConstellation, catalogueStarCount}}) {
        session.options.chart.showConstellation(constellation, 5, catalogueStarCount);
        buildChart(rig.canvas, session, rig.drawn);
        EXPECT_EQ(session.options.chart.chartLimit, count);
    }
    EXPECT_EQ(rig.drawn.objectPositionTable.objectAt(rig.geometry.chartCentre()), ObjectId(strayStarNumber));
}

TEST(Abbreviations, TheStrayStarOfTheLynxGetsNone) {
    ChartRig rig;
    const auto blank = rig.chartPixels();
    rig.drawn.objectPositionTable.record(ObjectId(strayStarNumber), {100, 100});
    drawConstellationAbbreviations(ChartContext(rig.canvas, rig.session, rig.drawn.objectPositionTable));
    EXPECT_TRUE(rig.chartPixels() == blank);
}

TEST(Highlight, ErasesNothingAndLeavesNothingBlinking) {
    ChartRig rig;
    rig.choose(ChartKind::equatorial360);
    rig.options.chartElements.starCount = catalogueStarCount;
    rig.build();
    const auto before = rig.chartPixels();

    drawHighlightFigure(rig.canvas, rig.session, rig.drawn, pegasus);
    drawHighlightStars(rig.canvas, rig.session, rig.drawn, pegasus, StarLook::highlighted);
    // Without this count the test would also pass if no star had ever been highlighted.
    EXPECT_GT(std::ranges::count(rig.chartPixels(), highlightColour), 10);
    drawHighlightStars(rig.canvas, rig.session, rig.drawn, pegasus, StarLook::natural);

    const auto after = rig.chartPixels();
    int figurePixels = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            // The figure may cover only empty sky or the horizon line; a changed star pixel would
            // fail here.
            ASSERT_TRUE(before[i] == Colour::black || before[i] == rig.options.chartColours.horizon);
            ASSERT_EQ(after[i], rig.options.chartColours.figures);
            ++figurePixels;
        }
    }
    EXPECT_GT(figurePixels, 100);
}

}  // namespace
}  // namespace orvantis
