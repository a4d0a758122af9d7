// The program's one window on an X11 or Wayland desktop.
#pragma once

#include <SDL.h>

#include "hosts/viewport.h"

namespace orvantis {

/// SDL for its lifetime, and our one window in it. No window if there is no desktop to open it on.
class DesktopWindow {
public:
    DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Hands the window's place on to the next program.
    ~DesktopWindow();

    SDL_Window* handle() const { return window_; }
    const Viewport& viewport() const { return contents_.viewport(); }

    /// After the window was uncovered or resized.
    void invalidate() { wholeWindowDue_ = true; }

    void show(Picture picture);

private:
    Rect place() const;

    SDL_Window* window_ = nullptr;
    WindowPicture contents_{smallestWindow};
    bool wholeWindowDue_ = true;
};

}  // namespace orvantis
