// Everything that one run of the main program knows about the sky and the user's wishes.
#pragma once

#include <string>

#include "engine/rise_set.h"
#include "engine/time_scales.h"
#include "package/catalogues.h"
#include "package/options.h"
#include "platform/machine.h"

namespace orvantis {

struct Session {
    ScreenMode screenMode;  ///< The mode in which charts are shown; the text mode if there is none.
    Options options;
    Catalogues catalogues;
    Instant instant;
    RiseSetTable riseSetTable;

    TimeScales timeScales() const { return computeTimeScales(instant, options.observer); }
    std::string activeChartTitle() const;
};

/// Reads the options, the catalogues and the clock.
Session loadStartData(Machine& machine, ScreenMode screenMode);

/// Replaces the options file atomically.
void saveSessionOptions(Machine& machine, const Session& session);

}  // namespace orvantis
