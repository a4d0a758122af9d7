// What has to be remembered about the chart on the screen in order to change it or to find things in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/object_positions.h"
#include "charts/panel.h"
#include "package/chart_state.h"

namespace orvantis {

struct PlacedBody {
    Body body;
    Point pixel;
};

/// What a time step moves across the equatorial charts and the solar system while the rest stands still.
struct MovingParts {
    std::vector<Point> horizonDots;
    std::vector<PlacedBody> bodies;
    std::vector<Image> planetBackgrounds;  ///< What lies under the bodies' discs and signs.
};

/// A chart's kind and the planets in it: as long as these stay, moving its parts keeps it true.
struct ChartContents {
    ChartKind kind;
    Body validPlanets;

    bool operator==(const ChartContents&) const = default;
};

/// Begin with a new one whenever the graphics level is entered.
struct DrawnChart {
    /// Set by whoever runs an animation. Its frames leave the top row alone, but for a line with the date.
    bool animationRunning = false;

    ObjectPositionTable objectPositionTable;
    Panel infoPanel;

    /// For the object window, the input box or the text window. It stays open across time steps and
    /// highlights; building a chart forgets it.
    Panel popupPanel;

    std::optional<ChartContents> contents;
    MovingParts movingParts;
    std::string summaryLine;  ///< The last one of an animation, which the next may be too short to cover.
};

}  // namespace orvantis
