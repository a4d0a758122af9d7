/*
 * Chooses where a window opens: at the place found in the environment if it still fits the
 * screens, else centred in the usable area. Storing the place in the environment lets programs
 * started afterwards inherit it.
 */
#include "hosts/window_place.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "hosts/viewport.h"

namespace orvantis {
namespace {

/// Holds "left top width height".
constexpr const char* placeVariable = "ORV_WINDOW";

constexpr Size preferredWindow{1280, 960};
constexpr int roomForTitleBar = 48;

/// SDL makes no larger window.
constexpr int largestWindowSide = 16384;

std::optional<Rect> inheritedPlace() {
    const char* const text = std::getenv(placeVariable);
    std::istringstream numbers(text != nullptr ? text : "");
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    // A missing, malformed or out-of-range number fails the whole chain. The 16-bit types reject
    // 40000, for instance, and keep the sums below from overflowing.
    if (numbers >> left >> top >> width >> height && width > 0 && height > 0) {
        return Rect{left, top, left + width - 1, top + height - 1};
    }
    return std::nullopt;
}

/// A window larger than the desktop, or off it, is no place to keep; and SDL makes no very large one.
bool fits(Rect place, Rect screens) {
    const int width = std::min(screens.width(), largestWindowSide);
    const int height = std::min(screens.height(), largestWindowSide);
    return place.width() <= width && place.height() <= height && !intersection(place, screens).empty();
}

}  // namespace

Rect initialWindowPlace(Rect usable, Rect screens) {
    if (const std::optional<Rect> place = inheritedPlace(); place && fits(*place, screens)) {
        return *place;
    }
    const int fittingWidth = Viewport({usable.width(), usable.height() - roomForTitleBar}).area().width();
    // A usable area of 1366 by 768 leaves 720 rows below the title bar, hence 960 by 720. Rounding
    // down to a multiple of 4 makes the height exactly three quarters.
    const int width = std::clamp(fittingWidth, smallestWindow.width, preferredWindow.width) / 4 * 4;
    const int height = width * 3 / 4;
    // If even the smallest window is too large, the corner stays at the usable area's own.
    const Point corner = usable.topLeft() + Point{std::max(usable.width() - width, 0) / 2,
                                                  std::max(usable.height() - height, 0) / 2};
    return {corner.x, corner.y, corner.x + width - 1, corner.y + height - 1};
}

// Writes the order that inheritedPlace() reads, replacing an earlier value.
void handOnWindowPlace(Rect place) {
    std::ostringstream numbers;
    numbers << place.left << ' ' << place.top << ' ' << place.width() << ' ' << place.height();
    setenv(placeVariable, numbers.str().c_str(), 1);
}

}  // namespace orvantis
