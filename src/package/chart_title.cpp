/*
 * Builds the title of the active chart from its kind and from the parameters that this kind uses.
 * The overload that takes the catalogues only finds the constellation's name and passes it to the
 * other, which chooses the wording.
 */
#include "package/chart_title.h"

#include <cmath>

#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr std::string_view degrees = "°"_cp;

// A whole zoom gets its decimal place here: 5 ends in "5.0", while 2.5 stays as numberText()
// writes it.
std::string zoomText(float zoom) {
    return concat(numberText(zoom), zoom == std::floor(zoom) ? ".0" : "");
}

// Takes off one turn at most: 360 is shown as 0 and 450 as 90. Smaller values, negative ones
// included, are shown unchanged.
std::string azimuthText(int azimuth) {
    return concat(numberText(azimuth >= 360 ? azimuth - 360 : azimuth), degrees);
}

std::string equatorialTitle(const ChartState& chart) {
    const EquatorialExtent extent = extentOf(chart.activeChart);
    // Fifteen degrees of right ascension make an hour. Dividing by 15.0 rather than 15 keeps the
    // minutes: a centre of 20 degrees is 1.33 hours, or 1 hour 20 minutes.
    return concat("ÄSY "_cp, std::to_string(extent.width), "°, "_cp,
                  formatHoursMinutes(chart.centreRightAscension() / 15.0), ", ±"_cp,
                  std::to_string(extent.declinationLimit), degrees);
}

std::string_view solarSystemTitle(SolarSystemView view) {
    switch (view) {
        case SolarSystemView::inner: return "Inneres Sonnensystem";
        case SolarSystemView::outer: return "Äußeres Sonnensystem"_cp;
        // Leaves the switch for the return below, which also serves a number outside the
        // enumeration, as the view is cast from chartOrigin unchecked.
        case SolarSystemView::whole: break;
    }
    return "Gesamtes Sonnensystem";
}

}  // namespace

std::string formatActiveChartTitle(const ChartState& chart, const Catalogues& catalogues) {
    std::string_view constellationName;
    // Asked for only here, because the first request for a name reads the names file, and because
    // chartOrigin is a constellation's number only for this kind.
    if (chart.activeChart == ChartKind::constellation) {
        constellationName = catalogues.constellationName(chart.chartOrigin).displayName;
    }
    return formatActiveChartTitle(chart, constellationName);
}

std::string formatActiveChartTitle(const ChartState& chart, std::string_view constellationName) {
    switch (chart.activeChart) {
        case ChartKind::dayAndNight: return "Tag und Nacht";
        case ChartKind::equatorial360:
        case ChartKind::equatorial180:
        case ChartKind::equatorial90: return equatorialTitle(chart);
        case ChartKind::horizontal360:
            return concat("HSY 360°,"_cp, azimuthText(chart.chartOrigin), ',', zoomText(chart.chartScale));
        case ChartKind::horizontal180:
            return concat("HSY 180°,"_cp, azimuthText(chart.chartOrigin), ',', zoomText(chart.chartScale));
        case ChartKind::horizontal60:
            return concat("HSY 60°,"_cp, azimuthText(chart.chartOrigin), ", ",
                          trim(numberText(chart.chartScale)), degrees);
        case ChartKind::constellation: return concat(zoomText(chart.chartScale), ',', constellationName);
        case ChartKind::solarSystem: return std::string(solarSystemTitle(chart.solarSystemView()));
        case ChartKind::earthAndMoon: return "Erde und Mond";
        case ChartKind::rotationAxis: return concat(bodyName(chart.body()), " (RTA + Äquator)"_cp);
        case ChartKind::phase: return concat(bodyName(chart.body()), " (BLW + Phase)");
        case ChartKind::titlePicture: break;
    }
    return "O R V A N T I S";
}

}  // namespace orvantis
