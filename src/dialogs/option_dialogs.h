// The dialogs for the mouse, the elements of the charts and their animation.
#pragma once

#include "package/options.h"
#include "ui/desktop.h"

namespace orvantis {

void editMouseOptions(Desktop& desktop, MouseOptions& mouseOptions);
void editChartElements(Desktop& desktop, ChartElements& chartElements);
void editTrailOptions(Desktop& desktop, TrailOptions& trailOptions);

/// "Aktivieren" stores the fields before the first bad one, even if the dialog is then given up.
void editAnimationSteps(Desktop& desktop, AnimationSteps& animationSteps);

}  // namespace orvantis
