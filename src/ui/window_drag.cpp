/*
 * Moves or resizes a window while the left mouse button is down. Each of the two entry points
 * works out how far the mouse may go and how a mouse cell turns into an interior, and hands both
 * to one shared loop. That loop runs inside the window's relocate call, so the window is off the
 * screen while only its outline follows the mouse. The last interior is read once the button is
 * up.
 */
#include "ui/window_drag.h"

#include <algorithm>

namespace orvantis {
namespace {

// Both count cells of the interior, and the edge of the screen takes precedence over them.
constexpr int minHeight = 3;
constexpr int minWidth = 6;

/// Lets an outline follow the mouse, which is held to `reach`.
void drag(Window& window, TextRect reach, const std::function<TextRect(TextPos mouse)>& interiorFor) {
    Machine& machine = window.desktop().machine;
    const Point first = mousePointOf(reach.topLeft());
    const Point last = mousePointOf({reach.row2, reach.col2});
    // Has to outlive the relocate call, because the final interior is read from the mouse after
    // the loop has ended.
    const ConfinedMouse confined(machine.screen, {first.x, first.y, last.x, last.y});
    const WindowLayout& layout = window.layout();
    const auto interior = [&] { return interiorFor(cellUnder(machine.input.mousePosition())); };

    window.relocate([&] {
        while (machine.input.isDown(MouseButton::left)) {
            const TextRect outline = frameAround(interior());
            // Lives for one pass, so that the old outline is gone before the next one is drawn.
            const SavedScreenRect underOutline(machine.screen.text, outline);
            drawFramedBox(machine.screen.text, outline, {layout.highlight, layout.frameColours.back},
                          getBorderString(layout), Inside::kept);
            machine.input.wait();
        }
        return interior();
    });
}

}  // namespace

void dragMoveBar(Window& window) {
    const TextRect start = window.layout().interior;
    const TextPos grip = cellUnder(window.desktop().machine.input.mousePosition());
    // The limits of the interior, shifted by the distance from interior to grip. With the grip in
    // row 5 and an interior of rows 6 to 10, the mouse may go from row 2 to row 19, which puts the
    // interior at rows 3 to 7 or 20 to 24.
    const TextRect reach{grip.row + windowLimits.row1 - start.row1, grip.col + windowLimits.col1 - start.col1,
                         grip.row + windowLimits.row2 - start.row2,
                         grip.col + windowLimits.col2 - start.col2};
    drag(window, reach, [&](TextPos mouse) {
        const int down = mouse.row - grip.row;
        const int right = mouse.col - grip.col;
        return TextRect{start.row1 + down, start.col1 + right, start.row2 + down, start.col2 + right};
    });
}

void dragResizeCorner(Window& window) {
    // Done before the window is lifted, so that its image no longer holds the bars. Each removal
    // changes the table, hence the fresh look at its first entry.
    while (!window.buttonTable().empty()) {
        window.removeButton(window.buttonTable().begin()->first);
    }
    const TextRect start = window.layout().interior;
    // The mouse holds the corner of the frame, one cell outside the interior. From row1 = 5 it can
    // go up to row 8, which leaves interior rows 5 to 7, the minimum of three.
    const TextRect reach{std::min(start.row1 + minHeight, textRows),
                         std::min(start.col1 + minWidth, textColumns), textRows, textColumns};
    drag(window, reach, [&](TextPos corner) {
        return TextRect{start.row1, start.col1, corner.row - 1, corner.col - 1};
    });
}

}  // namespace orvantis
