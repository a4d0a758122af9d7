/*
 * Sets the shared chart parameters in the meaning that the chosen kind of chart gives them, and
 * turns an equatorial chart's origin back into its centre.
 */
#include "package/chart_state.h"

namespace orvantis {
namespace {

int withinTurn(int degrees) {
    // In C++ the remainder of a negative number is not positive, hence the added turn: -25 gives
    // 335.
    return (degrees % 360 + 360) % 360;
}

}  // namespace

void ChartState::showEquatorial(ChartKind kind, int centreRightAscension) {
    const EquatorialExtent extent = extentOf(kind);
    activeChart = kind;
    // Half a width below the centre: the 90 degree chart centred on 20 gets 20 - 45 = -25, so 335.
    // centreRightAscension() reverses it: 335 + 45 = 380, so 20.
    chartOrigin = withinTurn(centreRightAscension - extent.width / 2);
    chartScale = static_cast<float>(extent.width);
    chartLimit = extent.declinationLimit;
}

void ChartState::showHorizontal(ChartKind kind, int azimuth, float zoomOrLowerEdge) {
    activeChart = kind;
    chartOrigin = azimuth;
    chartScale = zoomOrLowerEdge;
}

void ChartState::showConstellation(int number, float zoom, int centreStar) {
    activeChart = ChartKind::constellation;
    chartOrigin = number;
    chartScale = zoom;
    chartCentreStar = centreStar;
}

void ChartState::showSolarSystem(SolarSystemView view) {
    activeChart = ChartKind::solarSystem;
    chartOrigin = static_cast<int>(view);
}

void ChartState::showBody(ChartKind kind, Body shownBody) {
    activeChart = kind;
    chartOrigin = bodyNumber(shownBody);
}

int ChartState::centreRightAscension() const {
    return withinTurn(chartOrigin + extentOf(activeChart).width / 2);
}

}  // namespace orvantis
