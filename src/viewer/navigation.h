// Moving through the charts and through time. Nothing here draws.
#pragma once

#include "package/options.h"
#include "package/session.h"

namespace orvantis {

enum class Direction { back = -1, forward = 1 };

constexpr int signOf(Direction direction) {
    return static_cast<int>(direction);
}

/// The neighbour of a number or an enumerator, in a range whose ends meet.
template <typename Value>
constexpr Value cycled(Value value, Direction direction, Value first, Value last) {
    const auto next = static_cast<Value>(static_cast<int>(value) + signOf(direction));
    return next < first ? last : next > last ? first : next;
}

/// Up and Down: the neighbouring kind of chart, with its defaults.
void selectChartKind(Options& options, Direction direction, Body validPlanets);

/// Left and Right: another direction of view, twilight, constellation, part of the solar system or body.
/// These three return false, and change nothing, in a chart to which they do not apply.
bool turnView(Options& options, Direction direction, Body validPlanets);

/// Forward is larger, or in the 60 degree window higher. Beyond either end the range begins anew.
bool zoomView(ChartState& chart, Direction direction);

/// The chart builder goes back to the first star after the last.
bool selectNextCentreStar(ChartState& chart);

/// Whether the year's planets can serve the chart's body or view.
bool isAvailable(const ChartState& chart, Body validPlanets);

/// Gives a chart that is not available a body or view that always is.
void makeAvailable(ChartState& chart, Body validPlanets);

/// Moves the instant, or the constellation chart's centuries, by the step set for the active chart.
void stepTime(Session& session, Direction direction);

/// Transforms the catalogues if their equinox lies in another year than the instant; returns whether it did.
bool bringCataloguesToYear(Session& session);

}  // namespace orvantis
