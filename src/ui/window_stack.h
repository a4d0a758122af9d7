// The order of the open windows, what each of them covers, and the shadow of the top one.
#pragma once

#include <array>
#include <vector>

#include "platform/screen_rect.h"

namespace orvantis {

class Window;

/// Darkens two columns to the right of a frame and one row below it.
void castShadow(TextScreen& screen, TextRect frame);

/// A frame together with its shadow, as far as that is on the screen.
TextRect withShadow(TextRect frame);

/// Windows enter and leave the stack by themselves.
class WindowStack {
public:
    explicit WindowStack(TextScreen& screen) : screen_(screen) {}
    WindowStack(const WindowStack&) = delete;
    WindowStack& operator=(const WindowStack&) = delete;

    bool isFull() const;

    /// The topmost window whose frame contains the cell, if any.
    Window* findWindowAtPoint(TextPos cell) const;

    /// Saves what the frame is going to cover; the window then draws itself.
    void push(Window& window, TextRect frame);

    /// Takes the top window off the screen.
    void pop();

    void raise(const Window& window);

private:
    struct Layer {
        Window* window;
        TextRect frame;
        ScreenRectImage covered;
    };

    void exchangeWithScreen(Layer& layer);
    void shadeTop();
    void eraseShadow();

    TextScreen& screen_;
    std::vector<Layer> layers_;  ///< From the bottom up.
    std::array<ScreenRectImage, 2> underShadow_;
};

}  // namespace orvantis
