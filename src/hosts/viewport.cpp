/*
 * Fits a 4:3 area into a window and scales pictures into it with integer arithmetic. An update
 * finds the rectangle that changed, converts it to window pixels and refills just those, asking
 * the same mapping that places the mouse.
 */
#include "hosts/viewport.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orvantis {
namespace {

// Pictures of different bounds differ everywhere. Equal ones leave the inverted start rectangle,
// whose right edge lies left of its left edge.
Rect differingArea(const Picture& before, const Picture& after) {
    if (before.bounds() != after.bounds()) {
        return after.bounds();
    }
    Rect area{after.width, after.height, -1, -1};
    for (int y = 0; y < after.height; ++y) {
        const TrueColour* const old = &before.at({0, y});
        const TrueColour* const row = &after.at({0, y});
        if (std::equal(row, row + after.width, old)) {
            continue;
        }
        for (int x = 0; x < after.width; ++x) {
            if (row[x] != old[x]) {
                area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x), y};
            }
        }
    }
    return area;
}

}  // namespace

// A 1000 by 600 window gets an 800 by 600 area with its corner at (100, 0). Sides of at least 1
// keep toScreen() from dividing by zero.
Viewport::Viewport(Size window) {
    const int width = std::max(std::min(window.width, window.height * 4 / 3), 1);
    const int height = std::max(std::min(window.height, window.width * 3 / 4), 1);
    const Point corner{(window.width - width) / 2, (window.height - height) / 2};
    area_ = {corner.x, corner.y, corner.x + width - 1, corner.y + height - 1};
}

Point Viewport::toScreen(Point inWindow, Size screen) const {
    return {(std::clamp(inWindow.x, area_.left, area_.right) - area_.left) * screen.width / area_.width(),
            (std::clamp(inWindow.y, area_.top, area_.bottom) - area_.top) * screen.height / area_.height()};
}

// Rounds up where toScreen() rounds down, so each edge is the first window pixel that maps to that
// column or row. With 640 columns on 800 pixels, column 1 starts at pixel 2, as pixel 1 still
// shows column 0.
Rect Viewport::toWindow(Rect onScreen, Size screen) const {
    const auto firstColumn = [&](int x) {
        return area_.left + (x * area_.width() + screen.width - 1) / screen.width;
    };
    const auto firstRow = [&](int y) {
        return area_.top + (y * area_.height() + screen.height - 1) / screen.height;
    };
    return {firstColumn(onScreen.left), firstRow(onScreen.top), firstColumn(onScreen.right + 1) - 1,
            firstRow(onScreen.bottom + 1) - 1};
}

WindowPicture::WindowPicture(Size window)
    : viewport_(window), enlarged_(blankPicture(window.width, window.height)) {}

Rect WindowPicture::update(Picture picture) {
    const Size screen{picture.width, picture.height};
    const Rect area =
        intersection(viewport_.toWindow(differingArea(shown_, picture), screen), viewport_.area());
    // The comparison above needs the old picture and the copying below the new one, so the
    // exchange belongs between them.
    shown_ = std::move(picture);

    std::vector<int> columns;
    for (int x = area.left; x <= area.right; ++x) {
        columns.push_back(viewport_.toScreen({x, 0}, screen).x);
    }
    for (int y = area.top; y <= area.bottom; ++y) {
        const TrueColour* const row = &shown_.at({0, viewport_.toScreen({0, y}, screen).y});
        std::ranges::transform(columns, &enlarged_.at({area.left, y}), [&](int x) { return row[x]; });
    }
    return area;
}

}  // namespace orvantis
