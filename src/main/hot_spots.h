// What a click on the status screen or on the function-key line asks for.
#pragma once

#include <optional>

#include "main/menu_command.h"
#include "platform/geometry.h"

namespace orvantis {

/// A hot spot works even if the menu has disabled its entry.
std::optional<MenuCommand> commandAt(TextPos cell);

}  // namespace orvantis
