// The dialogs that choose a chart. Each returns whether one was requested, and only then has changed it.
// Bringing the stars to the equinox of date and showing the chart are left to the caller.
#pragma once

#include "engine/rise_set.h"
#include "package/catalogues.h"
#include "package/chart_state.h"
#include "ui/desktop.h"

namespace orvantis {

bool chooseDayNightChart(Desktop& desktop, ChartState& chart, TwilightKind& twilightKind);

/// For any of the three equatorial kinds.
bool chooseEquatorialChart(Desktop& desktop, ChartState& chart, ChartKind kind);

/// For the horizontal charts of 360 and 180 degrees.
bool chooseHorizonChart(Desktop& desktop, ChartState& chart, ChartKind kind);
bool chooseHorizon60Chart(Desktop& desktop, ChartState& chart);

bool chooseConstellation(Desktop& desktop, ChartState& chart, const Catalogues& catalogues);

/// In years without the outer planets there is nothing to ask: the inner system is requested at once.
bool chooseSolarSystemView(Desktop& desktop, ChartState& chart, Body validPlanets);

/// Earth and Moon, or a body's rotation axis or phase.
bool chooseBody(Desktop& desktop, ChartState& chart, Body validPlanets);

}  // namespace orvantis
