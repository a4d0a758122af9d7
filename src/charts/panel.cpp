/*
 * Shows framed panels over a chart and restores the pixels they covered. background_ holds those
 * pixels and also marks the panel as open. The window functions turn a text area into a pixel area
 * and pass it to Panel::open, while LiftedPanel swaps a panel's face and the chart beneath it for
 * a scope.
 */
#include "charts/panel.h"

#include "charts/graphics_screen.h"
#include "text/numbers.h"

namespace orvantis {
namespace {

enum class RowMargin { half, whole };

/// A panel leaves a column free on either side of its text, and a row or half a row above and below it.
Rect areaAround(ScreenMode mode, TextRect text, RowMargin margin) {
    const Rect first = cellArea(mode, {text.row1, text.col1 - 1});
    const Rect last = cellArea(mode, {text.row2, text.col2 + 1});
    // With cells 16 pixels high this leaves 16 or 8 pixels.
    const int free = margin == RowMargin::whole ? first.height() : first.height() / 2;
    return {first.left, first.top - free, last.right, last.bottom + free};
}

}  // namespace

void Panel::open(Canvas& canvas, Rect area, const ChartColours& colours) {
    // The old panel must be gone before the pixels are saved, or its frame would be taken for part
    // of the chart.
    close(canvas);
    background_ = canvas.getImage(area);
    const Colour colour = guardedColour(canvas, colours.windowFrame);
    canvas.fillRectangle(area, Colour::black);
    canvas.drawRectangle(area, colour);
    canvas.drawRectangle({area.left + 2, area.top + 2, area.right - 2, area.bottom - 2}, colour);
}

void Panel::close(Canvas& canvas) {
    if (background_) {
        canvas.putImage(*background_);
        forget();
    }
}

LiftedPanel::LiftedPanel(Canvas& canvas, Panel& panel) : canvas_(canvas), panel_(panel) {
    if (panel.isOpen()) {
        // Copied before close, which paints the chart over the face and drops the stored area.
        face_ = canvas.getImage(panel.background_->area);
        panel.close(canvas);
    }
}

LiftedPanel::~LiftedPanel() {
    if (face_) {
        // Saves the chart as it now is, so that a later close restores the changed one. This also
        // marks the panel as open again.
        panel_.background_ = canvas_.getImage(face_->area);
        canvas_.putImage(*face_);
    }
}

TextRect objectInfoTextArea(ScreenMode mode, ScreenSide side) {
    // With 30 text rows the text runs from row 8 to row 22.
    const int row = roundToInt((geometryOf(mode).textRows - 18) / 2.0) + 2;
    const int column = side == ScreenSide::left ? 14 : 48;
    return {row, column, row + 14, column + 19};
}

TextRect infoTextArea(ScreenMode mode) {
    const int row = geometryOf(mode).textRows / 2 - 2;
    return {row, 21, row + 5, 60};
}

TextRect graphicInfoTextArea(ScreenMode mode) {
    // The last row stays free for the lower margin.
    const int rows = geometryOf(mode).textRows;
    return {rows - 4, 3, rows - 1, 40};
}

void showObjectInfoWindow(Canvas& canvas, Panel& panel, const ChartColours& colours, ScreenSide side) {
    const TextRect text = objectInfoTextArea(canvas.mode(), side);
    panel.open(canvas, areaAround(canvas.mode(), text, RowMargin::whole), colours);
}

void showConstellationInputBox(Canvas& canvas, Panel& panel, const ChartColours& colours) {
    constexpr TextRect text{3, 43, 3, 78};
    panel.open(canvas, areaAround(canvas.mode(), text, RowMargin::half), colours);
}

void showGraphicInfoPanel(Canvas& canvas, Panel& panel, const ChartColours& colours) {
    panel.open(canvas, areaAround(canvas.mode(), graphicInfoTextArea(canvas.mode()), RowMargin::half),
               colours);
}

void showInfoTextWindow(Canvas& canvas, Panel& panel, const ChartColours& colours) {
    panel.open(canvas, areaAround(canvas.mode(), infoTextArea(canvas.mode()), RowMargin::half), colours);
}

}  // namespace orvantis
