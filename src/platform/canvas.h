// The pixels and the palette of a graphics mode, and everything that draws on them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/screen_mode.h"

namespace orvantis {

/// The part of an ellipse to draw. Each half includes both its ends.
enum class Arc { whole, upperHalf, lowerHalf, leftHalf };

/// A copy of some pixels, together with the place they came from.
struct Image {
    Rect area{0, 0, -1, -1};
    std::vector<Colour> pixels;
};

/// Drawing stays inside the clip rectangle, and any coordinate is safe.
/// In the two-colour modes every colour but black is stored as `monochromeInk`.
class Canvas {
public:
    static constexpr Colour monochromeInk = Colour::white;

    /// A black screen with the standard palette, clipped to its edges. The text mode has no pixels.
    explicit Canvas(ScreenMode mode);

    ScreenMode mode() const { return mode_; }
    Rect bounds() const { return bounds_; }

    /// Row by row from the top.
    std::span<const Colour> pixels() const { return pixels_; }

    /// Black for a point off the screen.
    Colour at(Point point) const { return bounds_.contains(point) ? pixels_[indexOf(point)] : Colour::black; }

    Rgb paletteEntry(Colour colour) const { return palette_[colourNumber(colour)]; }
    void setPaletteEntry(Colour colour, Rgb look) { palette_[colourNumber(colour)] = look; }
    void setPalette(const Palette& palette);

    Rect clip() const { return clip_; }
    void setClip(Rect area);

    /// Blackens the clip rectangle.
    void clear();

    void setPixel(Point point, Colour colour) {
        if (clip_.contains(point)) {
            pixels_[indexOf(point)] = stored(colour);
        }
    }

    /// The pixels depend neither on the direction nor on the clip rectangle.
    void drawLine(Point from, Point to, Colour colour);
    void drawRectangle(Rect area, Colour colour);
    void fillRectangle(Rect area, Colour colour);

    /// The radii are rounded. However flat, the outline is closed and reaches its tips;
    /// with a vertical radius of 0 it is a line.
    void drawEllipse(Point centre, double radiusX, double radiusY, Colour colour, Arc arc = Arc::whole);

    /// The pixels of that outline and all that it encloses, whatever the screen shows there.
    void fillEllipse(Point centre, double radiusX, double radiusY, Colour colour, Arc arc = Arc::whole);

    /// Paints the 4-connected region around the seed, which ends only at the border colour and at the clip
    /// rectangle. Does nothing from a seed on the border or outside the clip.
    void floodFill(Point seed, Colour paint, Colour border);

    /// Copies what of the area lies inside the clip rectangle.
    Image getImage(Rect area) const;

    /// Puts the pixels back where they came from.
    void putImage(const Image& image);

    /// Writes into the mode's grid of text cells, on black and regardless of the clip rectangle.
    /// Returns the position after the text.
    TextPos write(TextPos position, std::string_view text, Colour colour);

    friend bool operator==(const Canvas&, const Canvas&) = default;

private:
    /// Neighbouring pixels of one row.
    struct Run {
        int y;
        int left;
        int right;
    };

    std::size_t indexOf(Point point) const {
        return static_cast<std::size_t>(point.y) * bounds_.width() + point.x;
    }
    Colour stored(Colour colour) const {
        return colour == Colour::black || hasColourGraphics(mode_) ? colour : monochromeInk;
    }

    std::vector<Run> takeRegion(Point seed, Colour border);

    ScreenMode mode_;
    Rect bounds_;
    Rect clip_;
    std::vector<Colour> pixels_;
    std::array<Rgb, 256> palette_{};
};

}  // namespace orvantis
