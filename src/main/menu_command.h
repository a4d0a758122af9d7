// What the user can ask for on the main level: one command for each menu entry.
#pragma once

namespace orvantis {

enum class MenuCommand {
    editor,
    graphicsLevel,
    calendar,
    julianDateCalculator,
    equinox,
    quit,

    date,
    zoneTime,
    timeZone,
    dateAndTime,
    systemTime,

    chooseLocation,
    enterLocation,
    deleteLocation,
    sortLocations,

    dayAndNight,
    equatorial360,
    equatorial180,
    equatorial90,
    horizontal360,
    horizontal180,
    horizontal60,
    constellation,
    solarSystem,
    body,
    presentation,

    riseSetResults,
    geocentricResults,
    heliocentricResults,
    physicalResults,
    riseSetTable,
    ephemerisTable,

    mouseOptions,
    twilight,
    chartElements,
    trailOptions,
    animationSteps,
    chartColours,
    starColours,
    bodyColours,
    palette,
    paletteEditor,

    version,
    aboutDeltaT,
    aboutWesternZones,
    aboutEasternZones,
    aboutColours,
};

}  // namespace orvantis
