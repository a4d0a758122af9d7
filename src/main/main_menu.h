// The seven menus, with the shortcut, the line of help and the help topic of each entry.
#pragma once

#include <optional>
#include <vector>

#include "main/menu_command.h"
#include "ui/menu.h"
#include "ui/menu_bar.h"

namespace orvantis {

/// What the machine cannot serve is disabled.
std::vector<Menu> defineMainMenu(ScreenMode screenMode, bool mousePresent);

/// The command of the entry that the bar of `defineMainMenu` reports as chosen; none for a separator, which
/// the bar does not report.
std::optional<MenuCommand> commandOf(MenuChoice choice);

/// The entry's description, or a note on the graphics adapter that it would need.
StatusHelp statusHelpOf(MenuCommand command, ScreenMode screenMode);

}  // namespace orvantis
