// The three dialogs for the colours of the charts. "Aktivieren" stores the fields before the first bad one,
// even if the dialog is then given up.
#pragma once

#include "package/options.h"
#include "ui/desktop.h"

namespace orvantis {

void editChartColours(Desktop& desktop, ChartColours& chartColours);
void editStarColours(Desktop& desktop, StarColours& starColours);
void editBodyColours(Desktop& desktop, PerBody<Colour>& bodyColours);

}  // namespace orvantis
