// The display modes of the PC and their dimensions.
#pragma once

#include "platform/geometry.h"

namespace orvantis {

/// The values are the numbers by which ORVANT_1.CFG names the modes.
enum class ScreenMode { text = 0, cga = 2, hercules = 3, ega = 9, vga = 12, vga256 = 13 };

struct ModeGeometry {
    int width;
    int height;
    int cellWidth;
    int cellHeight;
    int textRows;
};

/// The text mode has no pixels; its figures are the units in which the mouse moves over it.
constexpr ModeGeometry geometryOf(ScreenMode mode) {
    switch (mode) {
        case ScreenMode::hercules: return {720, 348, 9, 14, 25};
        case ScreenMode::ega: return {640, 350, 8, 14, 25};
        case ScreenMode::vga: return {640, 480, 8, 16, 30};
        case ScreenMode::vga256: return {320, 200, 8, 8, 25};
        case ScreenMode::text:
        case ScreenMode::cga: break;
    }
    return {640, 200, 8, 8, 25};
}

/// The pixels of a text cell.
constexpr Rect cellArea(ScreenMode mode, TextPos cell) {
    const ModeGeometry geometry = geometryOf(mode);
    return {(cell.col - 1) * geometry.cellWidth, (cell.row - 1) * geometry.cellHeight,
            cell.col * geometry.cellWidth - 1, cell.row * geometry.cellHeight - 1};
}

/// Between the cells of the text mode and the mouse positions over them.
constexpr Point mousePointOf(TextPos cell) {
    constexpr ModeGeometry text = geometryOf(ScreenMode::text);
    return {(cell.col - 1) * text.cellWidth, (cell.row - 1) * text.cellHeight};
}

constexpr TextPos cellUnder(Point mouse) {
    constexpr ModeGeometry text = geometryOf(ScreenMode::text);
    return {mouse.y / text.cellHeight + 1, mouse.x / text.cellWidth + 1};
}

/// Whether the mode's graphics have more colours than black and one foreground.
constexpr bool hasColourGraphics(ScreenMode mode) {
    return mode >= ScreenMode::ega;
}

/// Whether a machine whose best mode this is shows its text screens in colour.
constexpr bool hasColourText(ScreenMode mode) {
    return mode != ScreenMode::text && mode != ScreenMode::hercules;
}

}  // namespace orvantis
