/*
 * Builds the session at program start and writes its options back. loadStartData reads the options
 * first, because reading the clock needs the observer's zone offset from them.
 */
#include "package/session.h"

#include "package/chart_title.h"
#include "package/data_directory.h"
#include "package/delta_t_file.h"
#include "package/options_file.h"
#include "package/palette_file.h"

namespace orvantis {

std::string Session::activeChartTitle() const {
    return formatActiveChartTitle(options.chart, catalogues);
}

Session loadStartData(Machine& machine, ScreenMode screenMode) {
    Options options = loadSessionOptions(machine);
    // Palette files hold VGA colours, so in other modes the chosen name gives way to the standard
    // one.
    if (screenMode != ScreenMode::vga) {
        options.paletteFile = standardPaletteFile;
    }
    return {.screenMode = screenMode,
            .options = options,
            .catalogues = Catalogues(machine),
            .instant = readClockAndDeltaT(machine, options.observer.zoneOffsetHours)};
}

// The title is formed anew from the current chart options rather than kept in the session.
void saveSessionOptions(Machine& machine, const Session& session) {
    machine.files.replace(dataPath(machine.system, optionsFile),
                          encodeOptions(session.options, session.activeChartTitle()));
}

}  // namespace orvantis
