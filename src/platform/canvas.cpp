#include "platform/canvas.h"

#include <algorithm>

namespace orvantis {

Canvas::Canvas(ScreenMode mode) : mode_(mode), bounds_{0, 0, -1, -1} {
    if (mode != ScreenMode::text) {
        bounds_ = {0, 0, geometryOf(mode).width - 1, geometryOf(mode).height - 1};
    }
    clip_ = bounds_;
    pixels_.resize(static_cast<std::size_t>(bounds_.width()) * bounds_.height());
    setPalette(standardPalette);
}

void Canvas::setPalette(const Palette& palette) {
    std::ranges::copy(palette, palette_.begin());
}

}  // namespace orvantis
