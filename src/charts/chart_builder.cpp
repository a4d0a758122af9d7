/*
 * A chart is drawn in two layers: the still parts, then the moving parts with the graphic info.
 * buildChart draws both, while redrawAfterTimeStep exchanges just the second layer where the chart
 * kind allows it and falls back to buildChart otherwise. The two share DrawnChart, which remembers
 * what is on the screen: the contents, the moving parts, the panels and the objects' positions.
 * Comparing the remembered contents with those now wanted decides whether the old picture can be
 * kept.
 */
#include "charts/chart_builder.h"

#include "charts/body_charts.h"
#include "charts/constellations.h"
#include "charts/day_night_chart.h"
#include "charts/graphic_info.h"
#include "charts/moving_parts.h"
#include "charts/orbit_charts.h"
#include "charts/sky_charts.h"
#include "charts/status_bar.h"
#include "text/strings.h"

namespace orvantis {
namespace {

// Two pictures count as the same chart if their kind and their last valid planet agree. A time
// step that changes validPlanets therefore forces a new build.
ChartContents contentsOf(const ChartContext& context) {
    return {context.options.chart.activeChart, context.time.validPlanets};
}

bool hasMovingParts(ChartKind kind) {
    return isEquatorial(kind) || kind == ChartKind::solarSystem;
}

/// Whether the next picture is drawn over the last one, so that the stars leave traces.
bool keepsFrames(const ChartContext& context, const DrawnChart& drawn) {
    const ChartKind kind = context.options.chart.activeChart;
    // The contents are compared too, so that traces of another chart kind or another set of bodies
    // never stay under the new picture.
    return drawn.animationRunning && !context.options.trailOptions.eraseFrames &&
           drawn.contents == contentsOf(context) && (isHorizontal(kind) || kind == ChartKind::constellation);
}

void announceBuild(Canvas& canvas, const Session& session) {
    constexpr int requestColumn = 68;
    // Fitted to 66 cells, the message keeps the request to wait in the same place for short and
    // long titles.
    const std::string message = concat("Aufbau der Grafik ", session.activeChartTitle(), " ...");
    showPromptLine(canvas, session.options.chartColours,
                   concat(fitTo(message, requestColumn - 2), "BITTE WARTEN"), PromptHint::none);
}

// The lambda is generic because the twilight kind is passed to the table just as a Body is. The
// order of the three results has to match the fields of DayEvents.
DayEvents computeDayEvents(Session& session, const TimeScales& time) {
    const auto timesOf = [&](auto object) {
        return session.riseSetTable.times(object, time, session.options.observer);
    };
    return {timesOf(Body::sun), timesOf(session.options.twilightKind), timesOf(Body::moon)};
}

void buildConstellationChart(const ChartContext& context, ChartState& chart) {
    const auto constellationStarTable = selectConstellationStars(context.catalogues, chart.chartOrigin);
    // The limit and the centre star are set before the drawing, which sees them through the
    // context's reference to the same options. With 12 stars selected, a centre star of 30 left
    // over from a larger constellation becomes 1.
    chart.chartLimit = static_cast<int>(constellationStarTable.size());
    if (chart.chartCentreStar < 1 || chart.chartCentreStar > chart.chartLimit) {
        chart.chartCentreStar = 1;
    }
    drawConstellationChart(context, constellationStarTable);
}

// The session is passed beside the context because the context sees the options as const, while
// the constellation chart has to change them.
void drawStillParts(const ChartContext& context, Session& session) {
    ChartState& chart = session.options.chart;
    switch (chart.activeChart) {
        case ChartKind::titlePicture: break;
        case ChartKind::dayAndNight:
            drawDayNightChart(context, computeDayEvents(session, context.time));
            break;
        case ChartKind::equatorial360:
        case ChartKind::equatorial180:
        case ChartKind::equatorial90: drawEquatorialChart(context); break;
        case ChartKind::horizontal360:
        case ChartKind::horizontal180:
        case ChartKind::horizontal60: drawHorizontalChart(context); break;
        case ChartKind::constellation: buildConstellationChart(context, chart); break;
        case ChartKind::solarSystem: drawSolarSystemChart(context); break;
        case ChartKind::earthAndMoon: drawEarthMoonChart(context); break;
        case ChartKind::rotationAxis: drawRotationAxisChart(context, chart.body()); break;
        case ChartKind::phase: drawIlluminationChart(context, chart.body()); break;
    }
}

/// What ends a build and a time step alike.
void drawMovingPartsAndInfo(const ChartContext& context, const Session& session, DrawnChart& drawn) {
    const ChartKind kind = session.options.chart.activeChart;
    if (hasMovingParts(kind)) {
        // The parts are stored, not just drawn, because the next time step erases them by this
        // record. The info comes last, so the chart is not drawn over it.
        drawn.movingParts =
            isEquatorial(kind) ? placeEquatorialParts(context) : placeSolarSystemParts(context);
        drawMovingParts(context, drawn.movingParts);
    }
    if (session.options.chartElements.graphicInfo) {
        writeGraphicInfo(context.canvas, session, drawn);
    }
}

}  // namespace

void buildChart(Canvas& canvas, Session& session, DrawnChart& drawn) {
    // The context refers to the position table inside drawn. clearChart assigns to drawn in place,
    // so the reference stays good and leads to the emptied table.
    const ChartContext context(canvas, session, drawn.objectPositionTable);
    canvas.setClip(context.geometry.drawingArea());
    // This has to be asked before the contents are overwritten below, since it compares them with
    // those of the last picture.
    if (keepsFrames(context, drawn)) {
        drawn.infoPanel.close(canvas);
    } else {
        clearChart(canvas, drawn);
    }
    if (!drawn.animationRunning) {
        announceBuild(canvas, session);
        drawn.summaryLine.clear();
    }
    drawn.contents = contentsOf(context);
    drawStillParts(context, session);
    drawMovingPartsAndInfo(context, session, drawn);
}

void clearChart(Canvas& canvas, DrawnChart& drawn) {
    canvas.fillRectangle(GraphicsGeometry(canvas.mode()).drawingArea(), Colour::black);
    // Only the animation flag and the summary line survive; every other member goes back to its
    // default, the contents included.
    drawn = {.animationRunning = drawn.animationRunning, .summaryLine = drawn.summaryLine};
}

void redrawAfterTimeStep(Canvas& canvas, Session& session, DrawnChart& drawn) {
    const ChartKind kind = session.options.chart.activeChart;
    if (kind == ChartKind::titlePicture) {
        return;
    }
    // The popup stays lifted until the function returns, which covers the short way as well as a
    // full build.
    const LiftedPanel popup(canvas, drawn.popupPanel);
    const ChartContext context(canvas, session, drawn.objectPositionTable);
    if (hasMovingParts(kind) && drawn.contents == contentsOf(context)) {
        drawn.infoPanel.close(canvas);
        // The old bodies must go first, because drawing the new ones replaces the record of where
        // the old ones are. The horizon is left alone here; eraseHorizon takes it off beforehand
        // when it has to change.
        eraseBodies(canvas, drawn.movingParts);
        drawMovingPartsAndInfo(context, session, drawn);
        return;
    }
    buildChart(canvas, session, drawn);
    if (!drawn.animationRunning) {
        drawStatusBar(canvas, session.options.chartColours);
    }
}

void eraseHorizon(Canvas& canvas, DrawnChart& drawn) {
    if (drawn.movingParts.horizonDots.empty()) {
        return;
    }
    const LiftedPanel popup(canvas, drawn.popupPanel);
    drawn.infoPanel.close(canvas);
    eraseMovingParts(canvas, drawn.movingParts);
}

}  // namespace orvantis
