/*
 * Draws the equatorial, horizontal and constellation charts, with one SkyProjection per call that
 * maps lines, bodies, deep-sky objects and stars alike. Drawing order decides what stays visible
 * where things overlap: lines first, then symbols, then the lettering of stars and constellations.
 * In an equatorial chart the stars stand still, so the bodies and the horizon dots are returned as
 * moving parts; in a horizontal chart the bodies are painted with the rest. chartScale and
 * chartOrigin change their meaning with the kind of chart.
 */
#include "charts/sky_charts.h"

#include <algorithm>
#include <cstdlib>

#include "charts/constellations.h"
#include "charts/object_symbols.h"
#include "charts/reference_layers.h"
#include "engine/ephemeris.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr Colour deepSkyColour = Colour::lightGrey;

/// Two pixels wide, from a point of the frame inwards.
void drawScaleMark(const ChartContext& context, Point from, double across, double down) {
    // A cell 16 pixels high gives marks 4 pixels long; dividing by 4.0 keeps the fraction until
    // the end point is rounded.
    const double length = context.geometry.charCellHeight / 4.0;
    const Point to{roundToInt(from.x + across * length), roundToInt(from.y + down * length)};
    const Colour colour = context.colourOf(&ChartColours::mainFrame);
    context.canvas.drawLine(from, to, colour);
    context.canvas.drawLine(from + Point{1, 0}, to + Point{1, 0}, colour);
}

/// Says where the middle of the lower edge looks.
void labelMiddle(const ChartContext& context, std::string_view text) {
    const GraphicsGeometry& geometry = context.geometry;
    // Starts one column left of the middle, so that the mark covers that column and the middle
    // one.
    drawScaleMark(context, {geometry.chartCentreX - 1, geometry.graphicsHeight}, 0, -1);
    context.drawLabel(text,
                      {geometry.chartCentreX - lengthOf(text) * vectorTextPitch / 2,
                       geometry.graphicsHeight - geometry.charCellHeight},
                      &ChartColours::mainFrame);
}

/// Says at which declination or altitude the upper and the lower edge lie.
void labelEdges(const ChartContext& context, std::string_view coordinate, int upper, int lower) {
    const GraphicsGeometry& geometry = context.geometry;
    // The sign is written apart from the digits, so that the padding applies to the number alone:
    // -5 becomes " -05 °".
    const auto label = [&](int degrees, int y) {
        context.drawLabel(
            concat(coordinate, degrees < 0 ? " -" : " +", zeroPadded(std::abs(degrees), 2), " °"_cp),
            {geometry.charCellWidth, y}, &ChartColours::mainFrame);
    };
    // The upper mark starts below the top text row, where projectEquatorial puts the northern
    // limit.
    drawScaleMark(context, {0, geometry.charCellHeight}, 1, 1);
    drawScaleMark(context, {0, geometry.graphicsHeight - 1}, 1, -1);
    label(upper, geometry.charCellHeight * 3 / 2);
    label(lower, geometry.graphicsHeight - geometry.charCellHeight);
}

/// The outermost planet first, so that the Moon ends up in front of all.
std::vector<PlacedBody> placeBodies(const ChartContext& context, const SkyProjection& sky) {
    const BodyTables tables = computeAllBodies(context.time.centuriesJ2000, context.time.validPlanets);
    std::vector<PlacedBody> bodies;
    for (const Body body : validBodies(context.time.validPlanets)) {
        const auto pixel = sky.projectIfShown(tables.geocentricPositionTable[body]);
        // The positions are seen from the Earth, which therefore has no place of its own in the
        // sky.
        if (pixel && body != Body::earth) {
            bodies.push_back({body, *pixel});
        }
    }
    std::ranges::reverse(bodies);
    return bodies;
}

// The grid comes first and the figures last, so that where they cross the later line covers the
// earlier one.
void drawLines(const ChartContext& context, const SkyProjection& sky) {
    const ChartElements& elements = context.options.chartElements;
    if (elements.grid) {
        drawCoordinateGrid(context, sky);
    }
    if (elements.equator) {
        drawEquator(context, sky);
    }
    if (elements.ecliptic) {
        drawEcliptic(context, sky);
    }
    if (elements.figures) {
        for (int constellation = 1; constellation <= constellationCount; ++constellation) {
            drawConstellationFigure(context, sky, constellation);
        }
    }
}

void drawDeepSkyObjects(const ChartContext& context, const SkyProjection& sky) {
    // Fetched in any year, so that an animation that runs into their years has no file to read.
    const std::vector<DeepSkyRecord>& objects = context.catalogues.deepSkyObjects();
    if (!hasDeepSkyObjects(context.time.date.calendarYear)) {
        return;
    }
    for (const DeepSkyRecord& object : objects) {
        if (const auto pixel = sky.projectIfShown(object.position())) {
            drawObjectSymbol(context, ObjectId(object.objectId), *pixel, deepSkyColour);
        }
    }
}

void drawFixedObjects(const ChartContext& context, const SkyProjection& sky) {
    const ChartElements& elements = context.options.chartElements;
    drawDeepSkyObjects(context, sky);
    // Star numbers start at 1, so the range includes starCount itself.
    for (int number = 1; number <= elements.starCount; ++number) {
        const StarTableRecord& star = context.catalogues.star(number);
        if (const auto pixel = sky.projectIfShown(star.position)) {
            drawStar(context, star, *pixel);
        }
    }
    // The lettering follows the symbols, so that no star drawn above covers it.
    if (elements.constellationNames) {
        drawConstellationAbbreviations(context);
    }
    if (elements.starNames) {
        drawBayerLetters(context, elements.starCount);
    }
}

}  // namespace

void drawEquatorialChart(const ChartContext& context) {
    const ChartState& chart = context.options.chart;
    // The chart reaches equally far north and south, so one limit labels both edges.
    const int limit = extentOf(chart.activeChart).declinationLimit;
    labelEdges(context, "DE", limit, -limit);
    // Degrees become hours, so a centre at 90 is labelled as 6 hours.
    labelMiddle(context, concat("RA ", formatHoursMinutes(chart.centreRightAscension() / 15.0)));

    const SkyProjection sky(context.geometry, context.options, context.time);
    drawLines(context, sky);
    drawFixedObjects(context, sky);
}

MovingParts placeEquatorialParts(const ChartContext& context) {
    // Built anew from the context's time, because the horizon's place among the stars depends on
    // it.
    const SkyProjection sky(context.geometry, context.options, context.time);
    MovingParts parts{.bodies = placeBodies(context, sky)};
    if (context.options.chartElements.horizon) {
        parts.horizonDots = projectHorizonDots(sky);
    }
    return parts;
}

void drawHorizontalChart(const ChartContext& context) {
    const ChartState& chart = context.options.chart;
    // wrapDegrees turns an origin of -30 into 330 for the label.
    labelMiddle(context, concat("AZ ", std::to_string(roundToInt(wrapDegrees(chart.chartOrigin))), " °"_cp));
    if (chart.activeChart == ChartKind::horizontal60) {
        // In this chart chartScale is the altitude of the lower edge, so 10 labels the edges +10
        // and +55.
        const int lowerEdge = roundToInt(chart.chartScale);
        labelEdges(context, "H", lowerEdge + windowAltitudeSpan, lowerEdge);
    }

    const SkyProjection sky(context.geometry, context.options, context.time);
    if (context.options.chartElements.horizon) {
        drawHorizon(context, sky);
    }
    drawLines(context, sky);
    // Painted before the fixed objects, so a star or deep-sky symbol at the same spot covers a
    // body.
    for (const PlacedBody& placed : placeBodies(context, sky)) {
        drawObjectSymbol(context, ObjectId(placed.body), placed.pixel, context.colourOf(placed.body));
    }
    drawFixedObjects(context, sky);
}

void drawConstellationChart(const ChartContext& context,
                            const std::vector<StarTableRecord>& constellationStarTable) {
    if (constellationStarTable.empty()) {
        return;
    }
    const ChartState& chart = context.options.chart;
    const double centuries = chart.chartCenturyOffset;
    // chartCentreStar counts from 1 and must lie between 1 and the size of the table. The test
    // above rules out an empty table, for which no number would be valid.
    const StarTableRecord& centreStar = constellationStarTable[chart.chartCentreStar - 1];
    // The centre star is moved by the same number of centuries as the others, so it stays in the
    // middle of the chart as the offset changes.
    const SkyProjection sky(context.geometry, placeAfter(centreStar, centuries), chart.chartScale);
    const auto draw = [&](const StarTableRecord& star) {
        // No altitude test is needed, since a constellation chart keeps wholeSkyAltitude as its
        // limit.
        drawStar(context, star, sky.project(placeAfter(star, centuries)));
    };

    // Here chartOrigin holds the number of the constellation, while the projection keeps its own
    // origin of 0.
    drawConstellationFigure(context, sky, chart.chartOrigin, centuries);
    // A figure may borrow stars from its neighbours.
    for (const FigureSegment& segment : context.catalogues.constellationFigure(chart.chartOrigin)) {
        // Segments may share a star, which is then drawn again at the same pixel.
        draw(context.catalogues.star(segment.firstStar));
        draw(context.catalogues.star(segment.secondStar));
    }
    std::ranges::for_each(constellationStarTable, draw);
    // The limit is the whole catalogue instead of starCount, because the stars above are drawn
    // whatever their number.
    drawBayerLetters(context, catalogueStarCount);
}

}  // namespace orvantis
