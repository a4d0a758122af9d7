// The canvas's flood fill.
#include <algorithm>

#include "platform/canvas.h"

namespace orvantis {

/// Returns the region and leaves it in the border colour. That is how the search knows where it has been,
/// so it costs no more than the region is large.
std::vector<Canvas::Run> Canvas::takeRegion(Point seed, Colour border) {
    std::vector<Run> region;
    border = stored(border);

    const auto takeRunsTouching = [&](Run stretch) {
        if (stretch.y < clip_.top || stretch.y > clip_.bottom) {
            return;
        }
        Colour* const row = &pixels_[indexOf({0, stretch.y})];
        for (int x = stretch.left; x <= stretch.right; ++x) {
            if (row[x] == border) {
                continue;
            }
            Run run{stretch.y, x, x};
            while (run.left > clip_.left && row[run.left - 1] != border) {
                --run.left;
            }
            while (run.right < clip_.right && row[run.right + 1] != border) {
                ++run.right;
            }
            std::fill(row + run.left, row + run.right + 1, border);
            region.push_back(run);
            x = run.right;
        }
    };

    if (clip_.contains(seed)) {
        takeRunsTouching({seed.y, seed.x, seed.x});
    }
    for (std::size_t next = 0; next < region.size(); ++next) {
        const Run run = region[next];
        takeRunsTouching({run.y - 1, run.left, run.right});
        takeRunsTouching({run.y + 1, run.left, run.right});
    }
    return region;
}

void Canvas::floodFill(Point seed, Colour paint, Colour border) {
    for (const Run& run : takeRegion(seed, border)) {
        fillRectangle({run.left, run.y, run.right, run.y}, paint);
    }
}

}  // namespace orvantis
