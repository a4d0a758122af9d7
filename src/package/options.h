// The settings that last from one run to the next. The initial values of the option groups are the
// standard ones, which the dialogs' "Standard" buttons bring back.
#pragma once

#include <array>
#include <string>

#include "engine/body.h"
#include "engine/observer.h"
#include "engine/rise_set.h"
#include "package/chart_state.h"
#include "package/palette_file.h"
#include "package/star_files.h"
#include "platform/colour.h"
#include "platform/screen.h"

namespace orvantis {

/// Kept as a setting, though the pointer moves at the speed that the desktop gives it.
enum class MouseSensitivity { high = 1, medium, low };

struct MouseOptions {
    MouseShape shape = MouseShape::crosshair;
    MouseSensitivity sensitivity = MouseSensitivity::medium;

    bool operator==(const MouseOptions&) const = default;
};

/// How many stars there are down to the magnitudes +2, +3, +4 and +5.
inline constexpr std::array<int, 4> starCountsByMagnitude{54, 189, 561, catalogueStarCount};

inline constexpr int wholeSkyAltitude = -90;

struct ChartElements {
    bool colour = true;
    bool equator = false;
    bool ecliptic = false;
    bool horizon = true;
    bool grid = false;
    bool graphicInfo = true;
    bool figures = false;
    bool constellationNames = false;
    bool starNames = false;
    bool symbols = true;
    int starCount = 561;
    int lowestAltitude = 0;  ///< Of what the horizontal charts draw: 0 or `wholeSkyAltitude`.

    bool operator==(const ChartElements&) const = default;
};

/// In the order of the options file and of the dialog, like the two lists below.
inline constexpr std::array chartElementSwitches{
    &ChartElements::colour,    &ChartElements::equator,
    &ChartElements::ecliptic,  &ChartElements::horizon,
    &ChartElements::grid,      &ChartElements::graphicInfo,
    &ChartElements::figures,   &ChartElements::constellationNames,
    &ChartElements::starNames, &ChartElements::symbols};

struct TrailOptions {
    PerBody<bool> trails;
    bool eraseFrames = true;  ///< Between the frames of a horizontal or constellation chart's animation.

    bool operator==(const TrailOptions&) const = default;
};

inline constexpr float maxAnimationStep = 99999;
inline constexpr float maxAnimationPause = 60;

struct AnimationSteps {
    float dayAndNightDays = 7;
    float equatorialDays = 2;
    float horizontalMinutes = 15;
    float constellationCenturies = 10;
    float solarSystemDays = 2;
    float bodyDays = 2;
    bool towardsFuture = true;
    float pauseSeconds = 0;

    bool operator==(const AnimationSteps&) const = default;
};

inline constexpr std::array animationStepSizes{
    &AnimationSteps::dayAndNightDays,   &AnimationSteps::equatorialDays,
    &AnimationSteps::horizontalMinutes, &AnimationSteps::constellationCenturies,
    &AnimationSteps::solarSystemDays,   &AnimationSteps::bodyDays};

/// The palette entry that blinks in a highlighted constellation, and so is offered for nothing else.
inline constexpr Colour highlightColour = Colour::brown;

struct ChartColours {
    Colour mainFrame = Colour::lightGrey;
    Colour windowFrame = Colour::cyan;
    Colour normalText = Colour::lightGrey;
    Colour highlightedText = Colour::cyan;
    Colour equator = Colour::lightBlue;
    Colour ecliptic = Colour::lightRed;
    Colour horizon = Colour::blue;
    Colour grid = Colour::lightGrey;
    Colour namesAndSymbols = Colour::lightGrey;
    Colour figures = Colour::darkGrey;

    bool operator==(const ChartColours&) const = default;
};

inline constexpr std::array chartColourUses{&ChartColours::mainFrame,       &ChartColours::windowFrame,
                                            &ChartColours::normalText,      &ChartColours::highlightedText,
                                            &ChartColours::equator,         &ChartColours::ecliptic,
                                            &ChartColours::horizon,         &ChartColours::grid,
                                            &ChartColours::namesAndSymbols, &ChartColours::figures};

/// For the spectral classes O, B, A, F, G, K, M and C.
using StarColours = std::array<Colour, colourClassCount>;

inline constexpr StarColours standardStarColours{Colour::lightMagenta, Colour::lightBlue, Colour::lightCyan,
                                                 Colour::white,        Colour::yellow,    Colour::lightGreen,
                                                 Colour::lightRed,     Colour::lightRed};

inline constexpr PerBody<Colour> standardBodyColours{
    {Colour::lightGrey, Colour::yellow, Colour::lightCyan, Colour::white, Colour::lightBlue, Colour::lightRed,
     Colour::cyan, Colour::lightMagenta, Colour::lightGreen, Colour::green, Colour::red}};

struct Options {
    MouseOptions mouseOptions;
    ChartElements chartElements;
    TrailOptions trailOptions;
    AnimationSteps animationSteps;
    ChartColours chartColours;
    StarColours starColours = standardStarColours;
    PerBody<Colour> bodyColours = standardBodyColours;
    ChartState chart;
    Observer observer;
    TwilightKind twilightKind = TwilightKind::civil;
    std::string paletteFile = std::string(standardPaletteFile);  ///< A bare name, in the code page.

    bool operator==(const Options&) const = default;
};

}  // namespace orvantis
