// Where the screen's picture lies in a window, and which of its pixels each window pixel shows.
#pragma once

#include "platform/picture.h"

namespace orvantis {

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// In a smaller window some pixels of the Hercules mode could not be hit with the mouse.
inline constexpr Size smallestWindow{720, 540};

/// The largest 4:3 area that fits a window, in its middle. Drawing and the mouse share this one mapping.
class Viewport {
public:
    explicit Viewport(Size window);

    Rect area() const { return area_; }

    /// The pixel of a screen of this size under a window pixel; beside the area, the nearest one.
    Point toScreen(Point inWindow, Size screen) const;

    /// The window pixels that show these pixels of the screen.
    Rect toWindow(Rect onScreen, Size screen) const;

private:
    Rect area_;
};

/// The contents of a window: the screen's picture, enlarged with sharp pixels, between black margins.
class WindowPicture {
public:
    explicit WindowPicture(Size window);

    Size size() const { return {enlarged_.width, enlarged_.height}; }
    const Viewport& viewport() const { return viewport_; }
    const Picture& enlarged() const { return enlarged_; }

    /// Enlarges only what differs from the last picture, and returns that part of the window.
    Rect update(Picture picture);

private:
    Viewport viewport_;
    Picture shown_;
    Picture enlarged_;
};

}  // namespace orvantis
