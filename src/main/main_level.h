// The main loop: the menu bar, the status screen and the excursions to the graphics level.
#pragma once

#include <optional>
#include <string_view>

#include "main/dispatch.h"

namespace orvantis {

/// Told when the user quits without the options, on the screen and on stderr.
inline constexpr std::string_view optionsLost = "Die Einstellungen konnten nicht gespeichert werden !";

/// How the user left the main level, having been asked again after each failure to save the options.
struct MainLevelEnd {
    std::optional<HandOver> next;  ///< Nothing when the user has confirmed quitting.
    bool optionsKept = true;       ///< False when the user gave up saving them and quit all the same.
};

MainLevelEnd runMainLevel(Machine& machine, Session& session);

}  // namespace orvantis
