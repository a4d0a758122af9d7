// Places on the screen: text cells count from 1, pixels from 0. Rectangles include their edges.
#pragma once

#include <algorithm>

namespace orvantis {

// Holds positions and rectangles, for text cells and for pixels, as plain values. Since both edges
// belong to a rectangle, its extent is the difference of the edges plus 1, and one whose edges
// coincide still covers one cell or pixel.
struct TextPos {
    int row = 1;
    int col = 1;

    friend constexpr bool operator==(TextPos, TextPos) = default;
};

struct TextRect {
    int row1 = 1;
    int col1 = 1;
    int row2 = 1;
    int col2 = 1;

    constexpr int width() const { return col2 - col1 + 1; }
    constexpr int height() const { return row2 - row1 + 1; }
    constexpr TextPos topLeft() const { return {row1, col1}; }
    // Corners given as rows 5 to 2 come out as 2 to 5. The extents and `contains` count on this
    // order.
    constexpr TextRect ordered() const {
        return {std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)};
    }
    constexpr bool contains(TextPos at) const {
        return at.row >= row1 && at.row <= row2 && at.col >= col1 && at.col <= col2;
    }
    // Two opposite corners are enough only if `other` is ordered.
    constexpr bool contains(TextRect other) const {
        return contains(other.topLeft()) && contains(TextPos{other.row2, other.col2});
    }

    friend constexpr bool operator==(TextRect, TextRect) = default;
};

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr Point topLeft() const { return {left, top}; }
    // A default Rect is not empty: it is the one pixel at 0, 0.
    constexpr bool empty() const { return right < left || bottom < top; }
    constexpr bool contains(Point at) const {
        return at.x >= left && at.x <= right && at.y >= top && at.y <= bottom;
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// What two rectangles have in common; of width and height 0 if that is nothing.
constexpr Rect intersection(Rect a, Rect b) {
    const Rect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    // Columns 0 to 9 and 20 to 29 give left 20 and right 9, a width of -10. The fixed result has
    // width 0 instead and makes all empty intersections compare equal.
    return common.empty() ? Rect{0, 0, -1, -1} : common;
}

}  // namespace orvantis
