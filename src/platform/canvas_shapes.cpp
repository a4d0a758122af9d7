// The canvas's lines and ellipses. Only the part inside the clip rectangle is ever computed,
// so a shape of any size takes no longer than one that spans the screen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/canvas.h"

namespace orvantis {
namespace {

/// Calls `plot(x, y)` for the pixels, within a range of columns, of a line no steeper than 45 degrees.
template <typename Plot>
void walkFlatLine(Point from, Point to, int firstColumn, int lastColumn, Plot plot) {
    if (from.x > to.x) {
        std::swap(from, to);
    }
    const int first = std::max(from.x, firstColumn);
    const int last = std::min(to.x, lastColumn);
    if (first > last) {
        return;
    }
    // Unsigned, because the product of two differences of ints needs all 64 bits.
    const std::uint64_t run = std::max<std::int64_t>(std::int64_t{to.x} - from.x, 1);
    const std::uint64_t rise = std::abs(std::int64_t{to.y} - from.y);
    const std::uint64_t skipped = (std::int64_t{first} - from.x) * rise + run / 2;
    const int step = to.y < from.y ? -1 : 1;

    std::int64_t y = from.y + step * static_cast<std::int64_t>(skipped / run);
    std::uint64_t remainder = skipped % run;
    for (int x = first; x <= last; ++x) {
        plot(x, static_cast<int>(y));
        remainder += rise;
        if (remainder >= run) {
            remainder -= run;
            y += step;
        }
    }
}

/// An ellipse about the origin, with whole radii. Its outline has the pixel nearest to the true curve
/// in every row and in every column.
struct Ellipse {
    double radiusX;
    double radiusY;

    double halfWidthAt(double y) const { return radiusX * std::sqrt(1 - (y / radiusY) * (y / radiusY)); }

    /// The last pixel of the outline in a row from 0 to `radiusY`.
    double outerEnd(double row) const {
        return row == 0 ? radiusX
                        : std::max(std::round(halfWidthAt(row)), std::floor(halfWidthAt(row - 0.5)));
    }

    /// The first one, which touches the last of the next row.
    double innerEnd(double row) const {
        return row == radiusY ? 0 : std::min(outerEnd(row), outerEnd(row + 1) + 1);
    }
};

enum class Interior { kept, filled };

void paintEllipse(Canvas& canvas, Point centre, Ellipse ellipse, Colour colour, Arc arc, Interior interior) {
    ellipse = {std::round(ellipse.radiusX), std::round(ellipse.radiusY)};
    const auto isLength = [](double radius) { return std::isfinite(radius) && radius >= 0; };
    if (!isLength(ellipse.radiusX) || !isLength(ellipse.radiusY)) {
        return;
    }
    const Rect clip = canvas.clip();
    const auto column = [&](double x) {
        return static_cast<int>(std::clamp(centre.x + x, clip.left - 1.0, clip.right + 1.0));
    };
    const auto line = [&](double y) {
        return static_cast<int>(std::clamp(centre.y + y, clip.top - 1.0, clip.bottom + 1.0));
    };

    const int top = std::max(line(arc == Arc::lowerHalf ? 0 : -ellipse.radiusY), clip.top);
    const int bottom = std::min(line(arc == Arc::upperHalf ? 0 : ellipse.radiusY), clip.bottom);
    for (int y = top; y <= bottom; ++y) {
        const double row = std::abs(static_cast<double>(y) - centre.y);
        const double outer = ellipse.outerEnd(row);
        const double inner = interior == Interior::filled ? 0 : ellipse.innerEnd(row);
        canvas.fillRectangle({column(-outer), y, column(-inner), y}, colour);
        if (arc != Arc::leftHalf) {
            canvas.fillRectangle({column(inner), y, column(outer), y}, colour);
        }
    }
}

}  // namespace

void Canvas::drawLine(Point from, Point to, Colour colour) {
    if (std::abs(std::int64_t{to.x} - from.x) >= std::abs(std::int64_t{to.y} - from.y)) {
        walkFlatLine(from, to, clip_.left, clip_.right, [&](int x, int y) { setPixel({x, y}, colour); });
    } else {
        walkFlatLine({from.y, from.x}, {to.y, to.x}, clip_.top, clip_.bottom, [&](int y, int x) {
            setPixel({x, y}, colour);
        });
    }
}

void Canvas::drawRectangle(Rect area, Colour colour) {
    drawLine({area.left, area.top}, {area.right, area.top}, colour);
    drawLine({area.left, area.bottom}, {area.right, area.bottom}, colour);
    drawLine({area.left, area.top}, {area.left, area.bottom}, colour);
    drawLine({area.right, area.top}, {area.right, area.bottom}, colour);
}

void Canvas::drawEllipse(Point centre, double radiusX, double radiusY, Colour colour, Arc arc) {
    paintEllipse(*this, centre, {radiusX, radiusY}, colour, arc, Interior::kept);
}

void Canvas::fillEllipse(Point centre, double radiusX, double radiusY, Colour colour, Arc arc) {
    paintEllipse(*this, centre, {radiusX, radiusY}, colour, arc, Interior::filled);
}

}  // namespace orvantis
