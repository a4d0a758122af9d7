// The top row of the graphics screen: the legend with its click zones, or a prompt in its place.
#pragma once

#include <string_view>

#include "package/options.h"
#include "platform/canvas.h"
#include "platform/input_event.h"
#include "platform/key.h"

namespace orvantis {

/// The close box, the legend and the frame of the screen.
void drawStatusBar(Canvas& canvas, const ChartColours& colours);

bool isInStatusBar(ScreenMode mode, Point pointer);

/// The key that a click in the status bar stands for; Key::none if there is none.
Key statusBarKey(ScreenMode mode, Point pointer, MouseButton button);

/// What a prompt offers at its right end: "WEITER", "ENDE", "JA" and "NEIN", or "WEITER" and "ENDE".
enum class PromptHint { none, proceed, end, yesOrNo, proceedOrEnd };

/// Takes the status bar's place until that is drawn again.
void showPromptLine(Canvas& canvas, const ChartColours& colours, std::string_view text, PromptHint hint);

/// Leaves nothing of the top row but the line under it.
void showBareBar(Canvas& canvas, const ChartColours& colours);

/// The lines around the screen and under the top row, which any text in that row cuts.
void drawScreenFrame(Canvas& canvas, const ChartColours& colours);

}  // namespace orvantis
