/*
 * Prepares a simulated machine and a session for the chart tests, with shortcuts for choosing a
 * chart, stepping through time and reading the screen. Tests change the session through the rig's
 * references, and the next build draws from it.
 */
#include "chart_rig.h"

#include "support/canvas_text.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

Session startSession(ScriptedPc& pc, ScreenMode mode) {
    // Must come before the catalogues are constructed below, which takes the machine with the
    // package installed.
    pc.system.installPackage();
    // Longitude counts west as positive, so Munich's 11.58 degrees east appear as a negative
    // number.
    return {.screenMode = mode,
            .options = {.chartElements = {.graphicInfo = false},
                        .observer = {std::string("MÜNCHEN"_cp), 48.14F, -11.58F, 1}},
            .catalogues = Catalogues(pc.machine),
            .instant = {.deltaTSeconds = 69, .deltaTKnown = true}};
}

}  // namespace

// The session is built from pc, so pc has to stay declared before it. The time is set before
// precessing, which uses the session's time scales.
ChartRig::ChartRig(ScreenMode mode) : session(startSession(pc, mode)), geometry(mode) {
    setTime({15, 1, 2024}, 21);
    session.catalogues.precessCatalogues(session.timeScales());
    initGraphicsMode(pc.machine, mode);
}

void ChartRig::setTime(CalendarDate date, double universalTimeHours) {
    session.instant.currentJulianDate = julianDateOfZoneTime(date, universalTimeHours, 0);
}

void ChartRig::switchOnAllLayers() {
    for (const auto element : chartElementSwitches) {
        options.chartElements.*element = true;
    }
    options.chartElements.starCount = catalogueStarCount;
}

void ChartRig::choose(ChartKind kind) {
    constexpr int orion = 60;
    chart.activeChart = kind;
    if (isEquatorial(kind)) {
        chart.showEquatorial(kind, 60);
    } else if (isHorizontal(kind)) {
        // The last value is a lower edge of -5 for the 60-degree chart, but a zoom of 1 for the
        // others.
        chart.showHorizontal(kind, 0, kind == ChartKind::horizontal60 ? -5 : 1);
    } else if (kind == ChartKind::constellation) {
        chart.showConstellation(orion);
    } else if (kind == ChartKind::solarSystem) {
        chart.showSolarSystem(SolarSystemView::whole);
    } else {
        chart.showBody(kind, kind == ChartKind::rotationAxis ? Body::saturn : Body::moon);
    }
}

void ChartRig::step(double days) {
    // The old horizon is erased while drawn still describes what is on the canvas.
    eraseHorizon(canvas, drawn);
    session.instant = stepInstant(session.instant, days, session.options.observer.zoneOffsetHours);
    redrawAfterTimeStep(canvas, session, drawn);
}

// Uses a canvas and a DrawnChart of its own, leaving the rig's picture untouched for comparison.
std::vector<Colour> ChartRig::rebuiltPixels() {
    Canvas other(canvas.mode());
    DrawnChart fresh{.animationRunning = drawn.animationRunning};
    buildChart(other, session, fresh);
    return other.getImage(geometry.drawingArea()).pixels;
}

std::string ChartRig::textAt(TextPos position, int length) const {
    return toUtf8(readText(canvas, position, length));
}

}  // namespace orvantis
