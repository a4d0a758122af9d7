/*
 * Holds one Colour per pixel, row after row, for a single screen mode. Fills and image copies are
 * first cut to the clip rectangle, which setClip keeps within the bounds, so that their indices
 * stay inside the buffer. Text goes by character cells instead and is cut to the bounds alone.
 */
#include "platform/canvas.h"

#include <algorithm>

#include "platform/glyphs.h"

namespace orvantis {

// Rectangles include their right and bottom edges, so -1 stands for a width and height of 0 and
// the text mode gets an empty buffer.
Canvas::Canvas(ScreenMode mode) : mode_(mode), bounds_{0, 0, -1, -1} {
    if (mode != ScreenMode::text) {
        bounds_ = {0, 0, geometryOf(mode).width - 1, geometryOf(mode).height - 1};
    }
    clip_ = bounds_;
    pixels_.resize(static_cast<std::size_t>(bounds_.width()) * bounds_.height());
    setPalette(standardPalette);
}

void Canvas::setPalette(const Palette& palette) {
    // Replaces only as many entries as a Palette has; the rest of the 256 stay as they are.
    std::ranges::copy(palette, palette_.begin());
}

void Canvas::setClip(Rect area) {
    clip_ = intersection(area, bounds_);
}

void Canvas::clear() {
    fillRectangle(clip_, Colour::black);
}

void Canvas::fillRectangle(Rect area, Colour colour) {
    area = intersection(area, clip_);
    for (int y = area.top; y <= area.bottom; ++y) {
        std::fill_n(&pixels_[indexOf({area.left, y})], area.width(), stored(colour));
    }
}

Image Canvas::getImage(Rect area) const {
    // The image records the clipped area, not the one asked for, because putImage takes the row
    // length from it.
    Image image{.area = intersection(area, clip_)};
    image.pixels.reserve(static_cast<std::size_t>(image.area.width()) * image.area.height());
    for (int y = image.area.top; y <= image.area.bottom; ++y) {
        const auto row = pixels().subspan(indexOf({image.area.left, y}), image.area.width());
        image.pixels.insert(image.pixels.end(), row.begin(), row.end());
    }
    return image;
}

void Canvas::putImage(const Image& image) {
    const Rect area = intersection(image.area, clip_);
    for (int y = area.top; y <= area.bottom; ++y) {
        // Finds the first visible pixel within the image. With an image at left 10, top 5, width 4
        // and a clip that starts at x = 12, row 6 begins at (6 - 5) * 4 + 12 - 10 = 6.
        const int first = (y - image.area.top) * image.area.width() + area.left - image.area.left;
        std::copy_n(&image.pixels[first], area.width(), &pixels_[indexOf({area.left, y})]);
    }
}

TextPos Canvas::write(TextPos position, std::string_view text, Colour colour) {
    const ModeGeometry geometry = geometryOf(mode_);
    const TextRect grid{1, 1, geometry.textRows, geometry.width / geometry.cellWidth};
    const Colour ink = stored(colour);
    for (const char character : text) {
        // Characters outside the grid are skipped but still move the position, so text that starts
        // left of the screen shows its later part in the right columns.
        if (grid.contains(position)) {
            const Glyph glyph(character, geometry.cellHeight);
            const Rect whole = cellArea(mode_, position);
            const Rect cell = intersection(whole, bounds_);  // the last Hercules row is two pixels short
            for (int y = 0; y < cell.height(); ++y) {
                for (int x = 0; x < cell.width(); ++x) {
                    pixels_[indexOf(cell.topLeft() + Point{x, y})] = glyph.isSet(x, y) ? ink : Colour::black;
                }
            }
        }
        ++position.col;
    }
    return position;
}

}  // namespace orvantis
