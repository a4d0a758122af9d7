/*
 * Works out the next chart, view, scale or instant for one step of the user, and changes nothing
 * but the options and the session. The chart kinds share two numbers: chartOrigin is an angle of
 * view or the number of the constellation, and chartScale is a zoom or, in horizontal60, the
 * altitude of the lower edge. validPlanets is the last body that the year allows, so a step in
 * time can make the current chart unavailable; isAvailable and makeAvailable deal with that, and
 * bringCataloguesToYear lets the stars follow.
 */
#include "viewer/navigation.h"

namespace orvantis {
namespace {

// Steps round the ring from the Moon to Pluto until a body is both allowed by the year and shown
// by the chart. With Mars as the last valid planet, a step forward from Mars passes over the outer
// planets and goes on at the Moon. At least one body must meet both conditions, or the loop would
// not end.
Body cycledBody(Body body, Direction direction, bool (*isShown)(Body), Body validPlanets) {
    do {
        body = cycled(body, direction, Body::moon, Body::pluto);
    } while (body > validPlanets || !isShown(body));
    return body;
}

// One correction is enough, since the steps of 30 and 45 degrees are far smaller than a circle.
// 360 itself is left standing: 315 + 45 gives 360, the next step gives 405 and so 45, and a step
// back from 0 gives -45 and so 315.
void turnBy(ChartState& chart, int degrees) {
    chart.chartOrigin += degrees;
    if (chart.chartOrigin < 0) {
        chart.chartOrigin += 360;
    } else if (chart.chartOrigin > 360) {
        chart.chartOrigin -= 360;
    }
}

// Past an end the zoom jumps to the other end itself, however far the step went beyond.
void zoomBy(ChartState& chart, float step, float largest) {
    const float zoom = chart.chartScale + step;
    chart.chartScale = zoom > largest ? minZoom : zoom < minZoom ? largest : zoom;
}

void raiseBy(ChartState& chart, float degrees) {
    // The extra 5 is one step, which makes the two ends neighbours: a step up from maxLowerEdge
    // gives maxLowerEdge + 5, and less the whole range that is exactly minLowerEdge.
    constexpr float wholeRange = maxLowerEdge - minLowerEdge + 5;
    const float edge = chart.chartScale + degrees;
    chart.chartScale = edge > maxLowerEdge   ? edge - wholeRange
                       : edge < minLowerEdge ? edge + wholeRange
                                             : edge;
}

// The horizontal charts have their step in minutes: 36 minutes are 36 / 1440 = 0.025 days. The
// constellation chart gets 0 because stepTime moves its centuries instead of the instant.
double daysPerStep(const AnimationSteps& steps, ChartKind kind) {
    constexpr double minutesPerDay = 1440;
    switch (kind) {
        case ChartKind::titlePicture:
        case ChartKind::constellation: break;
        case ChartKind::dayAndNight: return steps.dayAndNightDays;
        case ChartKind::equatorial360:
        case ChartKind::equatorial180:
        case ChartKind::equatorial90: return steps.equatorialDays;
        case ChartKind::horizontal360:
        case ChartKind::horizontal180:
        case ChartKind::horizontal60: return steps.horizontalMinutes / minutesPerDay;
        case ChartKind::solarSystem: return steps.solarSystemDays;
        case ChartKind::earthAndMoon:
        case ChartKind::rotationAxis:
        case ChartKind::phase: return steps.bodyDays;
    }
    return 0;
}

}  // namespace

// A kind is entered with fresh values for origin and scale, since those of the last chart may mean
// something else in the new one.
void selectChartKind(Options& options, Direction direction, Body validPlanets) {
    ChartState& chart = options.chart;
    const ChartKind kind = cycled(chart.activeChart, direction, ChartKind::dayAndNight, ChartKind::phase);
    switch (kind) {
        case ChartKind::titlePicture:
        case ChartKind::dayAndNight:
            chart.activeChart = kind;
            options.twilightKind = TwilightKind::civil;
            break;
        case ChartKind::equatorial360:
        case ChartKind::equatorial180:
        case ChartKind::equatorial90: chart.showEquatorial(kind, 0); break;
        case ChartKind::horizontal360:
        case ChartKind::horizontal180: chart.showHorizontal(kind, 0, minZoom); break;
        case ChartKind::horizontal60:
            // The third value is the lower edge here, not a zoom. Coming from the wider charts the
            // window begins 5 degrees below the horizon, and coming back from the other side at
            // the horizon.
            chart.showHorizontal(kind, 0, direction == Direction::forward ? -5 : 0);
            break;
        case ChartKind::constellation: chart.showConstellation(1); break;
        case ChartKind::solarSystem:
            chart.showSolarSystem(validPlanets == Body::mars ? SolarSystemView::inner
                                                             : SolarSystemView::whole);
            break;
        case ChartKind::rotationAxis: chart.showBody(kind, Body::sun); break;
        case ChartKind::earthAndMoon:
        case ChartKind::phase: chart.showBody(kind, Body::moon); break;
    }
}

bool turnView(Options& options, Direction direction, Body validPlanets) {
    ChartState& chart = options.chart;
    const ChartKind kind = chart.activeChart;
    switch (kind) {
        case ChartKind::titlePicture: break;
        case ChartKind::dayAndNight:
            options.twilightKind =
                cycled(options.twilightKind, direction, TwilightKind::civil, TwilightKind::astronomical);
            break;
        case ChartKind::equatorial360:
        case ChartKind::equatorial180:
        case ChartKind::equatorial90:
        case ChartKind::horizontal360:
        case ChartKind::horizontal180: turnBy(chart, 45 * signOf(direction)); break;
        case ChartKind::horizontal60: turnBy(chart, 30 * signOf(direction)); break;
        case ChartKind::constellation:
            // The origin holds the constellation's number here, from 1 to constellationCount.
            chart.showConstellation(cycled(chart.chartOrigin, direction, 1, constellationCount));
            break;
        case ChartKind::solarSystem:
            // The outer view needs planets beyond Mars, so there is no cycle of views without
            // them.
            if (validPlanets == Body::mars) {
                return false;
            }
            chart.showSolarSystem(
                cycled(chart.solarSystemView(), direction, SolarSystemView::whole, SolarSystemView::outer));
            break;
        case ChartKind::earthAndMoon: return false;
        case ChartKind::rotationAxis:
            chart.showBody(kind, cycledBody(chart.body(), direction, hasAxisChart, validPlanets));
            break;
        case ChartKind::phase:
            chart.showBody(kind, cycledBody(chart.body(), direction, hasPhaseChart, validPlanets));
            break;
    }
    return true;
}

// The horizontal charts zoom by halves and the constellation chart by whole numbers, while the 60
// degree window moves its edge by 5 degrees.
bool zoomView(ChartState& chart, Direction direction) {
    const auto sign = static_cast<float>(signOf(direction));
    switch (chart.activeChart) {
        case ChartKind::titlePicture: break;
        case ChartKind::horizontal360:
        case ChartKind::horizontal180: zoomBy(chart, sign / 2, maxHorizontalZoom); break;
        case ChartKind::horizontal60: raiseBy(chart, 5 * sign); break;
        case ChartKind::constellation: zoomBy(chart, sign, maxConstellationZoom); break;
        default: return false;
    }
    return true;
}

bool selectNextCentreStar(ChartState& chart) {
    if (chart.activeChart != ChartKind::constellation) {
        return false;
    }
    ++chart.chartCentreStar;
    return true;
}

bool isAvailable(const ChartState& chart, Body validPlanets) {
    switch (chart.activeChart) {
        case ChartKind::solarSystem:
            return chart.solarSystemView() != SolarSystemView::outer || validPlanets > Body::mars;
        case ChartKind::rotationAxis:
        case ChartKind::phase: return chart.body() <= validPlanets;
        default: return true;
    }
}

// The replacements are the ones with which selectChartKind opens these charts: the whole system,
// the Moon for the phase and the Sun for the axis.
void makeAvailable(ChartState& chart, Body validPlanets) {
    if (isAvailable(chart, validPlanets)) {
        return;
    }
    if (chart.activeChart == ChartKind::solarSystem) {
        chart.showSolarSystem(SolarSystemView::whole);
    } else {
        chart.showBody(chart.activeChart, chart.activeChart == ChartKind::phase ? Body::moon : Body::sun);
    }
}

// In the constellation chart the instant stands still and only the offset in centuries moves, so
// the other charts are not affected by it.
void stepTime(Session& session, Direction direction) {
    ChartState& chart = session.options.chart;
    const AnimationSteps& steps = session.options.animationSteps;
    if (chart.activeChart == ChartKind::constellation) {
        chart.chartCenturyOffset += static_cast<float>(signOf(direction)) * steps.constellationCenturies;
    } else {
        session.instant =
            stepInstant(session.instant, signOf(direction) * daysPerStep(steps, chart.activeChart),
                        session.options.observer.zoneOffsetHours);
    }
}

// Compares calendar years and not the time between: from 31 December to 1 January the catalogues
// are transformed, from January to December of one year they are not. Catalogues that were never
// transformed always are. The instant must be set before the call, since the year is taken from
// it.
bool bringCataloguesToYear(Session& session) {
    const TimeScales time = session.timeScales();
    if (session.catalogues.wasTransformed() &&
        session.catalogues.equinoxDate().calendarYear == time.date.calendarYear) {
        return false;
    }
    session.catalogues.precessCatalogues(time);
    return true;
}

}  // namespace orvantis
