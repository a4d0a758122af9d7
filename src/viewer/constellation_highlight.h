// Pointing out one constellation in an equatorial or a horizontal chart.
#pragma once

#include <optional>
#include <string_view>

#include "viewer/graphics_level.h"

namespace orvantis {

/// By its number, or else the first whose Latin or German name begins with the text, in any case.
std::optional<int> findConstellation(const Catalogues& catalogues, std::string_view numberOrName);

/// Names it in the top row, draws its figure and lets its stars blink for some five seconds, or until Enter
/// or a left click. The two-colour modes only show the figure.
void highlightConstellation(GraphicsLevel& level, int constellation);

}  // namespace orvantis
