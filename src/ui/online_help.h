// The help pages of the text level.
#pragma once

#include "ui/desktop.h"

namespace orvantis {

/// Shows the page of the desktop's help topic until it is dismissed. A missing help file is a RuntimeError.
void showOnlineHelp(Desktop& desktop);

}  // namespace orvantis
