// The short title by which the main screen, the charts and the options file name the active chart.
#pragma once

#include <string>
#include <string_view>

#include "package/catalogues.h"
#include "package/chart_state.h"

namespace orvantis {

std::string formatActiveChartTitle(const ChartState& chart, const Catalogues& catalogues);

/// The same, given the name to use if the chart is a constellation's.
std::string formatActiveChartTitle(const ChartState& chart, std::string_view constellationName);

}  // namespace orvantis
