// The framed panels that pop up over a chart and give it back when they close.
#pragma once

#include <optional>

#include "package/options.h"
#include "platform/canvas.h"

namespace orvantis {

class Panel {
public:
    bool isOpen() const { return background_.has_value(); }

    /// An empty area in a double frame. A panel that is open already is closed first.
    void open(Canvas& canvas, Rect area, const ChartColours& colours);

    /// Does nothing if the panel is not open.
    void close(Canvas& canvas);

    /// Counts as closed without putting anything back, because the chart under it is gone.
    void forget() { background_.reset(); }

private:
    friend class LiftedPanel;

    std::optional<Image> background_;
};

/// Takes a panel off the screen for a scope, if it is open, so that the chart under it can change.
class LiftedPanel {
public:
    LiftedPanel(Canvas& canvas, Panel& panel);
    LiftedPanel(const LiftedPanel&) = delete;
    LiftedPanel& operator=(const LiftedPanel&) = delete;
    ~LiftedPanel();

private:
    Canvas& canvas_;
    Panel& panel_;
    std::optional<Image> face_;
};

enum class ScreenSide { left, right };

/// Each opens the panel at its own place and in its own size.
void showObjectInfoWindow(Canvas& canvas, Panel& panel, const ChartColours& colours, ScreenSide side);
void showConstellationInputBox(Canvas& canvas, Panel& panel, const ChartColours& colours);
void showGraphicInfoPanel(Canvas& canvas, Panel& panel, const ChartColours& colours);
void showInfoTextWindow(Canvas& canvas, Panel& panel, const ChartColours& colours);

/// The text cells inside the frame: 20 by 15 in the object window, 38 by 4 in the graphic info and
/// 40 by 6 in the text window.
TextRect objectInfoTextArea(ScreenMode mode, ScreenSide side);
TextRect graphicInfoTextArea(ScreenMode mode);
TextRect infoTextArea(ScreenMode mode);

}  // namespace orvantis
