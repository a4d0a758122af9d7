// One use of the menu bar, from the Alt press or the click to the choice.
#pragma once

#include "ui/menu_view.h"

namespace orvantis {

enum class MenuTrigger { alt, mouse };

/// The entry that was chosen, if any. The status row is left showing its help, or else the function keys.
const MenuItem* runMenuBar(Desktop& desktop, const MenuView& view, MenuTrigger trigger);

}  // namespace orvantis
