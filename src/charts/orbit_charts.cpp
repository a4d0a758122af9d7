/*
 * Draws two orbit charts around a body in the middle: the planets around the Sun, and the Moon
 * around the Earth. Both share the rim, the equinox line and the labelled distance circles, and
 * both add 90 degrees to a longitude or right ascension, so that zero points right and angles grow
 * counterclockwise. The solar system comes in two halves: the still part is painted at once, while
 * the planets' pixels are computed for the context's instant and returned undrawn. The Earth and
 * Moon chart is painted in one pass.
 */
#include "charts/orbit_charts.h"

#include "charts/discs.h"
#include "charts/object_symbols.h"
#include "charts/projections.h"
#include "engine/physical_ephemeris.h"
#include "package/chart_title.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr Colour rimColour = Colour::blue;
constexpr Colour sunColour = Colour::yellow;
constexpr int sunRadius = 8;
constexpr int earthRadius = 29;
constexpr int moonRadius = 8;

// The rim of the Moon chart stands for this distance, so a tenth of the radius is 50,000 km and
// the Moon, at about 384,400 km, falls near 0.77 of the radius.
constexpr int moonChartRimKm = 500'000;
constexpr double kmPerAu = 149'600'000;

/// How many pixels left of the middle the labels of the distance circles begin.
constexpr int auLabelLeft = 23;
constexpr int kmLabelLeft = 27;

/// Within six degrees of new, the small Moon is drawn without a crescent.
constexpr double thinnestSmallCrescent = 6.0 / 180;

/// The rim, and the line of the equinoxes from the autumnal point (HP) to the vernal point (FP).
void drawRimAndEquinoxLine(const ChartContext& context) {
    const GraphicsGeometry& geometry = context.geometry;
    drawCircle(context.canvas, geometry.chartCentre(), geometry.chartRadius, rimColour);
    context.canvas.drawLine({0, geometry.chartCentreY}, {geometry.graphicsWidth, geometry.chartCentreY},
                            rimColour);
    // Integer division picks the middle row: 25 text rows give row 13.
    const int row = geometry.graphicsTextRows / 2 + 1;
    context.canvas.write({row, 5}, " HP ", sunColour);
    context.canvas.write({row, 72}, " FP ", sunColour);
}

void drawDistanceCircle(const ChartContext& context, int tenthsOfRadius, std::string_view label,
                        int labelLeft) {
    const GraphicsGeometry& geometry = context.geometry;
    drawCircle(context.canvas, geometry.chartCentre(), geometry.chartRadius * tenthsOfRadius / 10.0,
               context.colourOf(&ChartColours::grid));
    // The top of the circle is taken as its share of half the screen height, not from chartRadius,
    // and the label goes 8 pixels higher. With 480 pixel rows, circle 5 gives 480 * 5 / 20 = 120,
    // so the offset is -128.
    const Point offset{-labelLeft, -8 - geometry.graphicsHeight * tenthsOfRadius / 20};
    context.drawLabel(label, geometry.chartCentre() + offset, &ChartColours::grid);
}

std::string distanceLabel(SolarSystemView view, int tenthsOfRadius) {
    // In hundredths of an AU, so that one integer yields both parts of the label. Half the radius
    // of the whole system stands for 0.2 * sqrt(255) = 3.19 AU, which gives 319 and then "03.19
    // AE".
    const double distance = 100 * solarSystemDistance(view, tenthsOfRadius / 10.0);
    // The linear scales fall on whole hundredths; the logarithmic one is cut off there.
    const int hundredths = view == SolarSystemView::whole ? floorToInt(distance) : roundToInt(distance);
    return concat(zeroPadded(hundredths / 100, 2), '.', zeroPadded(hundredths % 100, 2), " AE");
}

// Relies on the enumerators of Body from Mercury to Pluto following the order of the planets, so
// that two bounds select a view: Mercury to Mars, Jupiter to Pluto, or the full range.
bool shows(SolarSystemView view, Body body) {
    const Body first = view == SolarSystemView::outer ? Body::jupiter : Body::mercury;
    const Body last = view == SolarSystemView::inner ? Body::mars : Body::pluto;
    return body >= first && body <= last;
}

void writePlace(const ChartContext& context, int row, Body body, const EquatorialPosition& place) {
    // The name shifts left by its own length, so " RA" ends in column 71 whatever the body, right
    // above the end of "DE" in the next row.
    context.writeCaption({row, 69 - lengthOf(bodyName(body))}, concat(bodyName(body), " RA"));
    // Degrees become hours at 15 to the hour, so 270 is written as 18 hours.
    context.writeValue({row, 74}, formatHoursMinutes(place.rightAscension / 15));
    context.writeCaption({row + 1, 70}, "DE");
    context.writeValue({row + 1, 73}, formatPicture("+##.##", place.declination));
}

/// Records the pixel in the body's direction from the Earth.
Point locate(const ChartContext& context, Body body, const EquatorialPosition& place, double radius) {
    const Point pixel =
        polarPixel(context.geometry, context.geometry.chartCentre(), place.rightAscension + 90, radius);
    context.positions.record(ObjectId(body), pixel);
    return pixel;
}

void drawMoon(const ChartContext& context, const EquatorialPosition& place, double illuminatedFraction) {
    // The distance comes in AU and is turned into kilometres before it is scaled to the rim.
    const double radius = context.geometry.chartRadius * place.distance * kmPerAu / moonChartRimKm;
    const Point pixel = locate(context, Body::moon, place, radius);
    // A fraction exactly at the limit still counts as too thin: 0.03 gives a dark disc, 0.5 a
    // half-lit one.
    if (illuminatedFraction > thinnestSmallCrescent) {
        drawLitDisc(context.canvas, pixel, moonRadius, illuminatedFraction, context.colourOf(Body::moon));
    } else {
        drawDarkDisc(context.canvas, pixel, moonRadius);
    }
}

}  // namespace

void drawSolarSystemChart(const ChartContext& context) {
    drawRimAndEquinoxLine(context);
    if (context.options.chartElements.grid) {
        // Nine circles suffice, because the tenth would coincide with the rim.
        for (int tenths = 1; tenths <= 9; ++tenths) {
            drawDistanceCircle(context, tenths,
                               distanceLabel(context.options.chart.solarSystemView(), tenths), auLabelLeft);
        }
    }
    // Painted after the equinox line, which runs through the centre and would otherwise cross the
    // disc.
    fillCircle(context.canvas, context.geometry.chartCentre(), sunRadius, sunColour);
    context.positions.record(ObjectId(Body::sun), context.geometry.chartCentre());
}

MovingParts placeSolarSystemParts(const ChartContext& context) {
    const SolarSystemView view = context.options.chart.solarSystemView();
    MovingParts parts;
    for (const Body body : validBodies(context.time.validPlanets)) {
        // The view is tested first, so that no position is computed for a planet it leaves out.
        if (shows(view, body)) {
            const EclipticPosition place = computeEclipticPosition(body, context.time.centuriesJ2000);
            // The projection uses the same scale as the circles' labels, so in the whole system a
            // planet at 3.19 AU lies on the fifth circle.
            parts.bodies.push_back({body, projectSolarSystem(context.geometry, view, place)});
        }
    }
    return parts;
}

void drawEarthMoonChart(const ChartContext& context) {
    const BodyTables bodies = computeAllBodies(context.time.centuriesJ2000, context.time.validPlanets);
    const EquatorialPosition& sun = bodies.geocentricPositionTable[Body::sun];
    const EquatorialPosition& moon = bodies.geocentricPositionTable[Body::moon];
    const double phase = computePhysicalEphemeris(bodies, context.time)[Body::moon].illuminatedFraction;

    context.canvas.write({3, 3}, formatActiveChartTitle(context.options.chart, context.catalogues),
                         Colour::white);
    drawRimAndEquinoxLine(context);
    if (context.options.chartElements.grid) {
        for (int tenths = 2; tenths <= 9; ++tenths) {
            // A tenth of the rim is 50,000 km, so the labels run from 100000 KM to 450000 KM.
            drawDistanceCircle(context, tenths, concat(std::to_string(moonChartRimKm / 10 * tenths), " KM"),
                               kmLabelLeft);
        }
    }
    fillCircle(context.canvas, context.geometry.chartCentre(), earthRadius, context.colourOf(Body::earth));
    context.positions.record(ObjectId(Body::earth), context.geometry.chartCentre());
    // At this scale the Sun would lie about 299 radii away, so the cross shows its direction
    // alone, just inside the rim.
    drawDiagonalCross(context.canvas, locate(context, Body::sun, sun, context.geometry.chartRadius - 4), 2,
                      sunColour);
    drawMoon(context, moon, phase);

    // An entry takes two rows, here 3 and 4, then 6 and 7, which leaves row 8 for the Moon's
    // phase.
    writePlace(context, 3, Body::sun, sun);
    writePlace(context, 6, Body::moon, moon);
    context.writeCaption({8, 70}, "Ph");
    context.writeValue({8, 73}, formatPicture(" ### %", roundToInt(100 * phase)));
}

}  // namespace orvantis
