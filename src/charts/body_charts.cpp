/*
 * Both charts follow one path: computeView yields the body's physical ephemeris or nothing, the
 * disc and its needle are drawn only from a real one, and writeTexts runs in either case. The
 * readings carry their own text row, so their order in the list does not matter. They are
 * formatted even from a default ephemeris, and the flag given to writeTexts then holds the values
 * back. The body's pixel is recorded, at the chart's centre, only when a disc is drawn.
 */
#include "charts/body_charts.h"

#include <optional>
#include <string>
#include <vector>

#include "charts/discs.h"
#include "engine/physical_ephemeris.h"
#include "package/chart_title.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

/// Within a degree of new, a disc is drawn without a crescent.
constexpr double thinnestCrescent = 0.99 / 180;

struct Reading {
    int row;
    std::string_view caption;
    std::string value;
};

// The Earth has no view, nor has a body that comes after validPlanets. That test relies on the
// order of Body, as does the limit given to computeAllBodies.
std::optional<PhysicalEphemeris> computeView(const TimeScales& time, Body body) {
    if (body == Body::earth || body > time.validPlanets) {
        return std::nullopt;
    }
    return computePhysicalEphemeris(computeAllBodies(time.centuriesJ2000, time.validPlanets), time)[body];
}

std::string oneDecimal(double value) {
    return formatPicture(" ###.#", value);
}

// The pole's right ascension is in degrees, so it is divided by 15 to give hours: 270 degrees is
// shown as 18 hours. Only Jupiter has a second central meridian, and its first caption has an
// extra blank so that both numerals end in the same column.
std::vector<Reading> rotationReadings(Body body, const PhysicalEphemeris& view) {
    std::vector<Reading> readings{
        {4, "RotA RA", concat(' ', formatHoursMinutes(view.poleRightAscension / 15))},
        {5, "RotA DE", formatPicture("+##.##", view.poleDeclination)},
        {6, "RotA PosW", oneDecimal(view.axisAngle)},
        {8, body == Body::sun ? "HelB" : "PlaB", oneDecimal(view.earthDeclination)},
        {9, body == Body::jupiter ? "ZentrMer  I" : "ZentrMer I", oneDecimal(view.centralMeridian)}};
    if (body == Body::jupiter) {
        readings.push_back({10, "ZentrMer II", oneDecimal(view.centralMeridianII)});
    }
    return readings;
}

// The Moon gets no magnitude, which leaves row 5 empty. An illuminated fraction of 0.5 is shown as
// 50 %.
std::vector<Reading> illuminationReadings(Body body, const PhysicalEphemeris& view) {
    std::vector<Reading> readings{
        {4, "SchD", formatPicture("####.#", view.apparentDiameter)},
        {7, "Elong", oneDecimal(view.elongation)},
        {8, "BelW", oneDecimal(view.brightLimbAngle)},
        {9, "Phase", formatPicture(" ### %", roundToInt(100 * view.illuminatedFraction))}};
    if (body != Body::moon) {
        readings.push_back({5, "VisH", oneDecimal(view.visualMagnitude)});
    }
    return readings;
}

// Captions start at column 58 and values at 71, so a caption has room for 13 characters. The title
// and the bottom line are written even when nothing was computed.
void writeTexts(const ChartContext& context, const std::vector<Reading>& readings, bool computed) {
    context.canvas.write({4, 4}, formatActiveChartTitle(context.options.chart, context.catalogues),
                         Colour::white);
    for (const Reading& reading : readings) {
        context.writeCaption({reading.row, 58}, reading.caption);
        if (computed) {
            context.writeValue({reading.row, 71}, reading.value);
        }
    }
    context.writeValue({context.geometry.graphicsTextRows - 1, 22}, "Nadelspitze weist zum Himmelsnordpol !");
}

}  // namespace

void drawRotationAxisChart(const ChartContext& context, Body body) {
    // The Moon's rotation is not computed.
    const auto view = body == Body::moon ? std::nullopt : computeView(context.time, body);
    if (view) {
        context.positions.record(ObjectId(body), context.geometry.chartCentre());
        const auto draw = body == Body::saturn ? drawRingedGlobe : drawGlobe;
        draw(context.canvas, view->earthDeclination, context.colourOf(body));
        drawNeedle(context.canvas, view->axisAngle);
    }
    // The default ephemeris is needed even without a view, because the captions come from the same
    // list as the values.
    writeTexts(context, rotationReadings(body, view.value_or(PhysicalEphemeris{})), view.has_value());
}

void drawIlluminationChart(const ChartContext& context, Body body) {
    const auto view = computeView(context.time, body);
    if (view) {
        const Point centre = context.geometry.chartCentre();
        context.positions.record(ObjectId(body), centre);
        // A fraction of 0.01 still gets a lit disc, one of 0.003 a dark one.
        if (view->illuminatedFraction > thinnestCrescent) {
            drawLitDisc(context.canvas, centre, globeRadius, view->illuminatedFraction,
                        context.colourOf(body));
        } else {
            drawDarkDisc(context.canvas, centre, globeRadius);
        }
        drawNeedle(context.canvas, view->brightLimbAngle);
    }
    writeTexts(context, illuminationReadings(body, view.value_or(PhysicalEphemeris{})), view.has_value());
}

}  // namespace orvantis
