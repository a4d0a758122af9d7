/*
 * Checks the functions that change the chart kind, turn the view and zoom, without a screen or a
 * running viewer. Each works on plain options or a chart state and changes it in place. Turning
 * and zooming also return whether the key had any effect, and the last valid body limits which
 * origins can be reached.
 */
#include "viewer/navigation.h"

#include <gmock/gmock.h>

#include "package/options_file.h"

namespace orvantis {
namespace {

using enum ChartKind;
using enum Direction;
using testing::ElementsAre;

TEST(Navigation, EveryKindIsEnteredWithItsDefaults) {
    // One Options object passes through the whole round, so values that a kind does not set are
    // carried over from the kind before. Day and night sets none: it keeps 77, 3, 9, 7 at the
    // start and -1, 5, 30, 1 at the end. The title picture is left out going forward.
    const std::vector<ChartState> expected{
        {dayAndNight, 77, 3, 9, 7},     {equatorial360, 180, 360, 75, 7}, {equatorial180, 270, 180, 60, 7},
        {equatorial90, 315, 90, 30, 7}, {horizontal360, 0, 1, 30, 7},     {horizontal180, 0, 1, 30, 7},
        {horizontal60, 0, -5, 30, 7},   {constellation, 1, 5, 30, 1},     {solarSystem, 1, 5, 30, 1},
        {earthAndMoon, -1, 5, 30, 1},   {rotationAxis, 0, 5, 30, 1},      {phase, -1, 5, 30, 1},
        {dayAndNight, -1, 5, 30, 1}};
    Options options{.chart = {titlePicture, 77, 3, 9, 7}, .twilightKind = TwilightKind::nautical};
    for (const ChartState& chart : expected) {
        selectChartKind(options, forward, Body::pluto);
        EXPECT_EQ(options.chart, chart) << static_cast<int>(chart.activeChart);
    }
    EXPECT_EQ(options.twilightKind, TwilightKind::civil);
}

TEST(Navigation, UpHasDefaultsOfItsOwnAndGivesTheTitlePictureABody) {
    const auto above = [](ChartKind kind, Body validPlanets) {
        Options options{.chart = {kind, 180, 3}};
        selectChartKind(options, back, validPlanets);
        // The state goes through the encoding of the options file and back, so a value that the
        // file cannot hold would show up here.
        return decodeOptions(encodeOptions(options, "")).chart;
    };
    EXPECT_EQ(above(titlePicture, Body::pluto), (ChartState{phase, -1, 3}));
    EXPECT_EQ(above(constellation, Body::pluto), (ChartState{horizontal60, 0, 0}));
    EXPECT_EQ(above(earthAndMoon, Body::mars), (ChartState{solarSystem, 2, 3}));
}

/// The origins through which the key leads, until it is refused.
std::vector<int> turns(ChartKind kind, int origin, Direction direction, std::size_t count,
                       Body validPlanets = Body::pluto) {
    Options options{.chart = {kind, origin}};
    std::vector<int> origins;
    // The count is tested first, so no turn is made beyond those asked for.
    while (origins.size() < count && turnView(options, direction, validPlanets)) {
        origins.push_back(options.chart.chartOrigin);
    }
    return origins;
}

TEST(Navigation, TurningGoesRoundWhatTheYearOffers) {
    // A full circle is 360 in the horizontal chart, followed by 45, whereas the equatorial chart
    // passes through 0 and goes on to 315. Rotation axis and phase both skip 3.
    EXPECT_THAT(turns(horizontal360, 315, forward, 2), ElementsAre(360, 45));
    EXPECT_THAT(turns(equatorial90, 45, back, 2), ElementsAre(0, 315));
    EXPECT_THAT(turns(horizontal60, 10, back, 1), ElementsAre(340));
    EXPECT_THAT(turns(constellation, 2, back, 2), ElementsAre(1, 88));
    EXPECT_THAT(turns(solarSystem, 2, forward, 2), ElementsAre(3, 1));
    EXPECT_THAT(turns(solarSystem, 2, forward, 1, Body::mars), ElementsAre());
    EXPECT_THAT(turns(earthAndMoon, -1, back, 1), ElementsAre());
    EXPECT_THAT(turns(rotationAxis, 4, back, 4, Body::neptune), ElementsAre(2, 1, 0, 8));
    EXPECT_THAT(turns(rotationAxis, 9, back, 1, Body::mars), ElementsAre(4));
    EXPECT_THAT(turns(phase, -1, forward, 5), ElementsAre(1, 2, 4, 5, -1));
    EXPECT_THAT(turns(phase, -1, back, 2, Body::mars), ElementsAre(4, 2));
}

TEST(Navigation, ZoomBeginsAnewBeyondEitherEnd) {
    const struct {
        ChartKind kind;
        float from;
        Direction direction;
        // Empty where the kind has no zoom; the call then returns false and the scale keeps its
        // value.
        std::optional<float> to;
    } cases[] = {
        {horizontal360, 4.5, forward, 5}, {horizontal360, 5, forward, 1},   {horizontal180, 1.2F, back, 5},
        {horizontal60, 10, forward, 15},  {horizontal60, 15, forward, -45}, {horizontal60, -45, back, 15},
        {constellation, 5, back, 4},      {constellation, 20, forward, 1},  {equatorial360, 360, back, {}}};
    for (const auto& [kind, from, direction, to] : cases) {
        ChartState chart{kind, 0, from};
        EXPECT_EQ(zoomView(chart, direction), to.has_value());
        EXPECT_EQ(chart.chartScale, to.value_or(from)) << from;
    }
}

}  // namespace
}  // namespace orvantis
