// The calculator that turns Julian dates into calendar dates.
#pragma once

#include "ui/desktop.h"

namespace orvantis {

void showJulianDateCalculator(Desktop& desktop);

}  // namespace orvantis
