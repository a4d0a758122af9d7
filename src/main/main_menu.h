// The seven menus, with the shortcut, the line of help and the help topic of each entry.
#pragma once

#include <vector>

#include "main/command.h"
#include "ui/menu.h"

namespace orvantis {

/// What the machine cannot serve is disabled. An entry's id is its Command.
std::vector<Menu> defineMainMenu(ScreenMode screenMode, bool mousePresent);

/// The entry's description, or a note on the graphics adapter that it would need.
StatusHelp statusHelpOf(Command command, ScreenMode screenMode);

}  // namespace orvantis
