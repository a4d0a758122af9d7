// From places in the sky and in the solar system to pixels, which may lie far off the screen.
#pragma once

#include <optional>

#include "charts/graphics_screen.h"
#include "engine/horizon.h"
#include "package/chart_state.h"

namespace orvantis {

/// The pixel in a direction, counted from straight down towards the right, at a distance in pixel widths.
Point polarPixel(const GraphicsGeometry& geometry, Point centre, double degrees, double radius);

/// The tip of a clock's hand, turned clockwise from straight up. It is rounded to the nearest column.
Point clockPixel(const GraphicsGeometry& geometry, Point centre, double degrees, double radius);

/// The sky as an equatorial, a horizontal or a constellation chart shows it.
class SkyProjection {
public:
    /// The active chart, for the observer of the options.
    SkyProjection(const GraphicsGeometry& geometry, const Options& options, const TimeScales& time);

    /// A constellation chart: the sky of someone who has `centre` in the zenith, with north at the top.
    SkyProjection(const GraphicsGeometry& geometry, const EquatorialPosition& centre, float zoom);

    Point project(const EquatorialPosition& place) const;

    /// Nothing for a place below the lowest altitude that the chart shows.
    std::optional<Point> projectIfShown(const EquatorialPosition& place) const;

    /// Whether a straight line between the pixels would be true, and not run across the chart because
    /// its ends lie on different sides of the seam of the projection.
    bool canJoin(Point first, Point second) const;

    /// Of the round charts, the radius in pixel widths.
    Point zenith() const;
    double horizonRadius() const;

    const HorizontalFrame& frame() const { return frame_; }

private:
    Point projectEquatorial(const EquatorialPosition& place) const;
    Point projectHorizontal(const EquatorialPosition& place, double altitude) const;

    GraphicsGeometry geometry_;
    ChartState chart_;
    HorizontalFrame frame_;
    int lowestAltitude_ = wholeSkyAltitude;
};

/// What the 60 degree window spans from its lower edge to the top of the screen.
inline constexpr int windowAltitudeSpan = 45;

/// Seen from the north, with the vernal equinox to the right.
Point projectSolarSystem(const GraphicsGeometry& geometry, SolarSystemView view,
                         const EclipticPosition& place);

/// The distance from the Sun, in AU, that a fraction of the chart's radius stands for.
double solarSystemDistance(SolarSystemView view, double fraction);

}  // namespace orvantis
