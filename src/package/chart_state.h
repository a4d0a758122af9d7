// Which chart is active, and from where it looks.
#pragma once

#include "engine/body.h"

namespace orvantis {

/// The values are those of the options file.
enum class ChartKind {
    titlePicture,
    dayAndNight,
    equatorial360,
    equatorial180,
    equatorial90,
    horizontal360,
    horizontal180,
    horizontal60,
    constellation,
    solarSystem,
    earthAndMoon,
    rotationAxis,
    phase,
};

constexpr bool isEquatorial(ChartKind kind) {
    return kind >= ChartKind::equatorial360 && kind <= ChartKind::equatorial90;
}

constexpr bool isHorizontal(ChartKind kind) {
    return kind >= ChartKind::horizontal360 && kind <= ChartKind::horizontal60;
}

constexpr bool showsStars(ChartKind kind) {
    return isEquatorial(kind) || isHorizontal(kind) || kind == ChartKind::constellation;
}

constexpr bool hasAxisChart(Body body) {
    return body != Body::moon && body != Body::earth;
}

/// Beyond Jupiter no phase is to be seen.
constexpr bool hasPhaseChart(Body body) {
    return body != Body::sun && body != Body::earth && body <= Body::jupiter;
}

inline constexpr float minZoom = 1;
inline constexpr float maxHorizontalZoom = 5;
inline constexpr float maxConstellationZoom = 20;

/// The altitudes that the lower edge of the 60 degree window can have.
inline constexpr int minLowerEdge = -45;
inline constexpr int maxLowerEdge = 15;

enum class SolarSystemView { whole = 1, inner, outer };

/// What the parameters mean depends on the kind; those that a kind does not use keep their values.
struct ChartState {
    ChartKind activeChart = ChartKind::horizontal360;

    /// Equatorial: the right ascension at the right edge. Horizontal: the azimuth faced, from south.
    /// Else the constellation's number, the SolarSystemView or the body's number.
    int chartOrigin = 0;

    /// Equatorial: the width in degrees. The 60 degree window: the altitude of its lower edge. Else the zoom.
    float chartScale = 1;

    /// Equatorial: the declination of the upper edge. Constellation: the number of its stars.
    int chartLimit = 75;

    int chartCentreStar = 1;       ///< Which of the constellation's stars is in the middle, from 1.
    float chartCenturyOffset = 0;  ///< Centuries of proper motion shown in the constellation chart.

    constexpr Body body() const { return static_cast<Body>(chartOrigin); }
    constexpr SolarSystemView solarSystemView() const { return static_cast<SolarSystemView>(chartOrigin); }

    /// Each makes a chart the active one, with all the parameters that it needs.
    void showEquatorial(ChartKind kind, int centreRightAscension);
    void showHorizontal(ChartKind kind, int azimuth, float zoomOrLowerEdge);
    void showConstellation(int number, float zoom = 5, int centreStar = 1);
    void showSolarSystem(SolarSystemView view);
    void showBody(ChartKind kind, Body shownBody);

    /// Of an equatorial chart, in degrees.
    int centreRightAscension() const;

    bool operator==(const ChartState&) const = default;
};

/// How much of the sky an equatorial chart covers, in degrees.
struct EquatorialExtent {
    int width;
    int declinationLimit;
};

constexpr EquatorialExtent extentOf(ChartKind equatorialKind) {
    switch (equatorialKind) {
        case ChartKind::equatorial180: return {180, 60};
        case ChartKind::equatorial90: return {90, 30};
        default: return {360, 75};
    }
}

}  // namespace orvantis
