/*
 * Draws the equator, the ecliptic, the coordinate grid and the horizon through a SkyProjection.
 * Curves are rows of single dots, and a dot below the lowest altitude shown is skipped, while the
 * crosses at the poles are placed without that test. The horizon stands still in a horizontal
 * chart and is painted there, but in an equatorial one it moves with time, so its dots are
 * returned instead.
 */
#include "charts/reference_layers.h"

#include "text/numbers.h"

namespace orvantis {
namespace {

/// A cross with a letter, also below the horizon.
void markPole(const ChartContext& context, Point pixel, std::string_view letter, Colour ChartColours::*use) {
    context.canvas.drawLine(pixel + Point{-5, 0}, pixel + Point{5, 0}, context.colourOf(use));
    context.canvas.drawLine(pixel + Point{0, -5}, pixel + Point{0, 5}, context.colourOf(use));
    context.drawLabel(letter, pixel + Point{5, -10}, use);
}

void drawDot(const ChartContext& context, const SkyProjection& sky, double rightAscension, double declination,
             Colour ChartColours::*use) {
    if (const auto pixel = sky.projectIfShown({rightAscension, declination})) {
        context.canvas.setPixel(*pixel, context.colourOf(use));
    }
}

void drawParallel(const ChartContext& context, const SkyProjection& sky, int declination, int step,
                  Colour ChartColours::*use) {
    for (int rightAscension = 0; rightAscension < 360; rightAscension += step) {
        drawDot(context, sky, rightAscension, declination, use);
    }
}

void drawLineAcross(const ChartContext& context, int y, Colour ChartColours::*use) {
    context.canvas.drawLine({0, y}, {context.geometry.graphicsWidth, y}, context.colourOf(use));
}

}  // namespace

void drawEquator(const ChartContext& context, const SkyProjection& sky) {
    constexpr auto use = &ChartColours::equator;
    if (isEquatorial(context.options.chart.activeChart)) {
        // Declination 0 has the same height at every right ascension here, so one projected point
        // gives the whole line.
        drawLineAcross(context, sky.project({0, 0}).y, use);
        return;
    }
    markPole(context, sky.project({0, 90}), "N", use);
    markPole(context, sky.project({0, -90}), "S", use);
    drawParallel(context, sky, 0, 1, use);
}

void drawEcliptic(const ChartContext& context, const SkyProjection& sky) {
    constexpr auto use = &ChartColours::ecliptic;
    const double obliquity = context.time.obliquityDegrees;
    // With an obliquity of 23.44 the two poles lie at declinations 66.56 and -66.56.
    markPole(context, sky.project({270, 90 - obliquity}), "E", use);
    markPole(context, sky.project({90, obliquity - 90}), "E", use);
    // A sine curve, which stays within about half a degree of the great circle.
    for (int rightAscension = 0; rightAscension < 360; ++rightAscension) {
        // At right ascension 30 and an obliquity of 23.44 this gives 11.72 degrees, where the
        // great circle has 12.23.
        drawDot(context, sky, rightAscension, obliquity * sinDeg(rightAscension), use);
    }
}

void drawCoordinateGrid(const ChartContext& context, const SkyProjection& sky) {
    constexpr auto use = &ChartColours::grid;
    // Both steps divide 30, so the parallels have dots on the meridians too, and both divide 150,
    // so a meridian ends exactly at 75.
    const int step = isEquatorial(context.options.chart.activeChart) ? 2 : 3;
    for (int rightAscension = 0; rightAscension < 360; rightAscension += 30) {
        for (int declination = -75; declination <= 75; declination += step) {
            drawDot(context, sky, rightAscension, declination, use);
        }
    }
    for (int declination = -60; declination <= 60; declination += 15) {
        // When the equator is switched on, drawEquator draws this circle, so the grid leaves it
        // out.
        if (declination != 0 || !context.options.chartElements.equator) {
            drawParallel(context, sky, declination, step, use);
        }
    }
}

void drawHorizon(const ChartContext& context, const SkyProjection& sky) {
    constexpr auto use = &ChartColours::horizon;
    const ChartState& chart = context.options.chart;
    if (chart.activeChart == ChartKind::horizontal60) {
        const double height = context.geometry.graphicsHeight;
        // This is the formula of projectHorizontal at altitude 0. With 480 pixel rows and a lower
        // edge at -15 degrees, the line lies at 480 - 160 = 320; a lower edge above the horizon
        // puts it below the screen.
        drawLineAcross(context, roundToInt(height + height * chart.chartScale / windowAltitudeSpan), use);
        return;
    }
    drawCircle(context.canvas, sky.zenith(), sky.horizonRadius(), context.colourOf(use));
    markPole(context, sky.zenith(), "Z", use);
}

std::vector<Point> projectHorizonDots(const SkyProjection& sky) {
    std::vector<Point> dots;
    for (int azimuth = 0; azimuth < 360; ++azimuth) {
        // Projected without the altitude test, so the result has 360 points, one for each degree
        // of azimuth.
        dots.push_back(sky.project(sky.frame().horizonPointToEquatorial(azimuth)));
    }
    return dots;
}

}  // namespace orvantis
