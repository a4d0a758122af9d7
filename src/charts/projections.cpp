/*
 * Turns directions and distances into pixels for the sky charts and the solar system.
 * SkyProjection picks an equatorial or a horizontal mapping from the active chart; the
 * constellation chart uses the horizontal one, with its centre as the zenith. Round charts and the
 * solar system go through polarPixel, which corrects for pixels that are not square.
 * solarSystemDistance and radiusFraction are inverses, so distance circles and planets share one
 * scale.
 */
#include "charts/projections.h"

#include <cmath>
#include <cstdlib>

#include "text/numbers.h"

namespace orvantis {
namespace {

constexpr int windowAzimuthSpan = 60;
constexpr int longestEquatorialLine = 480;

// In AU. The whole system is drawn on a logarithmic scale, its parts on a linear one.
constexpr double wholeSystemCentre = 0.2;
constexpr double innerSystemRim = 1.8;
constexpr double outerSystemRim = 51;

/// A place that belongs exactly on the edge of a pixel, as the zenith does, must not fall into the one before
/// by a rounding error.
Point pixelAt(double x, double y) {
    // Turns a computed 319.9999999 into 320 instead of 319.
    constexpr double tolerance = 1e-3;
    return {floorToInt(x + tolerance), floorToInt(y + tolerance)};
}

/// -180 to 180. This puts the seam of a projection opposite the middle of its chart.
double angleFrom(double centre, double degrees) {
    // With the centre at 350, 10 degrees gives wrapDegrees(-160) = 200 and so 20, the short way
    // across zero.
    return wrapDegrees(degrees - centre + 180) - 180;
}

double radiusFraction(SolarSystemView view, double distance) {
    if (view == SolarSystemView::whole) {
        // The distance must be above zero. 0.2 AU lands on the centre and 51 AU on the rim; 1 AU
        // gives log(5) / log(255), about 0.29 of the radius.
        return std::log(distance / wholeSystemCentre) / std::log(outerSystemRim / wholeSystemCentre);
    }
    return distance / solarSystemDistance(view, 1);
}

}  // namespace

Point polarPixel(const GraphicsGeometry& geometry, Point centre, double degrees, double radius) {
    const CosSin direction = cosSinOfDegrees(degrees);
    return pixelAt(centre.x + direction.sin * radius,
                   centre.y + direction.cos * radius / geometry.pixelAspect);
}

Point clockPixel(const GraphicsGeometry& geometry, Point centre, double degrees, double radius) {
    // The angle of polarPixel starts at the bottom and runs the other way round. Taking it from
    // 180 makes 0 point up and 90 to the right.
    return {centre.x + roundToInt(sinDeg(degrees) * radius),
            polarPixel(geometry, centre, 180 - degrees, radius).y};
}

SkyProjection::SkyProjection(const GraphicsGeometry& geometry, const Options& options, const TimeScales& time)
    : geometry_(geometry), chart_(options.chart), frame_(time, options.observer) {
    // Other charts keep wholeSkyAltitude, so projectIfShown cuts nothing off there.
    if (chart_.activeChart == ChartKind::horizontal360 || chart_.activeChart == ChartKind::horizontal180) {
        lowestAltitude_ = options.chartElements.lowestAltitude;
    }
}

// The frame takes the centre's declination and right ascension in place of an observer's latitude
// and sidereal time, which puts the centre overhead. An origin of 0 points azimuth 0 straight
// down.
SkyProjection::SkyProjection(const GraphicsGeometry& geometry, const EquatorialPosition& centre, float zoom)
    : geometry_(geometry),
      chart_{.activeChart = ChartKind::constellation, .chartOrigin = 0, .chartScale = zoom},
      frame_(centre.declination, centre.rightAscension) {}

Point SkyProjection::project(const EquatorialPosition& place) const {
    if (isEquatorial(chart_.activeChart)) {
        return projectEquatorial(place);
    }
    return projectHorizontal(place, frame_.computeAltitude(place.rightAscension, place.declination));
}

std::optional<Point> SkyProjection::projectIfShown(const EquatorialPosition& place) const {
    if (lowestAltitude_ <= wholeSkyAltitude) {
        return project(place);
    }
    // Just the two round horizontal charts set a limit, so projectHorizontal can be called
    // directly with the altitude already at hand.
    const double altitude = frame_.computeAltitude(place.rightAscension, place.declination);
    if (altitude < lowestAltitude_) {
        return std::nullopt;
    }
    return projectHorizontal(place, altitude);
}

bool SkyProjection::canJoin(Point first, Point second) const {
    const int across = std::abs(first.x - second.x);
    const int down = std::abs(first.y - second.y);
    if (isEquatorial(chart_.activeChart)) {
        // A line from x = 10 to x = 600 spans 590 pixels and is taken for one that crosses the
        // seam.
        return across < longestEquatorialLine;
    }
    return chart_.activeChart == ChartKind::constellation ||
           (across < geometry_.graphicsWidth / 2 && down < geometry_.graphicsHeight / 2);
}

Point SkyProjection::zenith() const {
    const bool halfSky = chart_.activeChart == ChartKind::horizontal180;
    return {geometry_.chartCentreX, halfSky ? geometry_.halfSkyCentreY : geometry_.chartCentreY};
}

double SkyProjection::horizonRadius() const {
    const bool halfSky = chart_.activeChart == ChartKind::horizontal180;
    // chartScale is a zoom factor here, but in the 60 degree window it is the altitude of the
    // lower edge.
    return double{chart_.chartScale} * (halfSky ? geometry_.halfSkyRadius : geometry_.chartRadius);
}

Point SkyProjection::projectEquatorial(const EquatorialPosition& place) const {
    const EquatorialExtent extent = extentOf(chart_.activeChart);
    const double east = angleFrom(chart_.centreRightAscension(), place.rightAscension) / extent.width;
    const double north = place.declination / (2 * extent.declinationLimit);
    // The top text row stays free, so the northern limit lies at its lower edge.
    const int top = geometry_.charCellHeight;
    // East is subtracted because right ascension grows to the left: a quarter of the extent east
    // of the centre lands at a quarter of the width.
    return pixelAt(geometry_.graphicsWidth * (0.5 - east),
                   top + (geometry_.graphicsHeight - top) * (0.5 - north));
}

Point SkyProjection::projectHorizontal(const EquatorialPosition& place, double altitude) const {
    const double azimuth = frame_.computeAzimuth(place.rightAscension, place.declination);
    if (chart_.activeChart == ChartKind::horizontal60) {
        const double right = angleFrom(chart_.chartOrigin, azimuth) / windowAzimuthSpan;
        const double up = (altitude - chart_.chartScale) / windowAltitudeSpan;
        return pixelAt(geometry_.graphicsWidth * (0.5 + right), geometry_.graphicsHeight * (1 - up));
    }
    // The zenith gives 0 and altitude 45 half the horizon's radius; places below the horizon fall
    // outside it.
    return polarPixel(geometry_, zenith(), azimuth - chart_.chartOrigin,
                      (90 - altitude) / 90 * horizonRadius());
}

Point projectSolarSystem(const GraphicsGeometry& geometry, SolarSystemView view,
                         const EclipticPosition& place) {
    return polarPixel(geometry, geometry.chartCentre(), place.longitude + 90,
                      geometry.chartRadius * radiusFraction(view, place.distance));
}

double solarSystemDistance(SolarSystemView view, double fraction) {
    if (view == SolarSystemView::whole) {
        return wholeSystemCentre * std::pow(outerSystemRim / wholeSystemCentre, fraction);
    }
    return fraction * (view == SolarSystemView::inner ? innerSystemRim : outerSystemRim);
}

}  // namespace orvantis
