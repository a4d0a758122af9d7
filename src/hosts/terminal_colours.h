// The nearest that a terminal comes to the colours of the text screen.
#pragma once

#include "platform/colour.h"

namespace orvantis {

struct TerminalColours {
    int fore = 0;
    int back = 0;
    bool bold = false;
    bool dim = false;
    bool reverse = false;
};

/// For a terminal that has this many colours; one that has none can use only the attributes.
TerminalColours terminalColoursOf(TextColours colours, int available);

}  // namespace orvantis
