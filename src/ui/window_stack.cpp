/*
 * Keeps the windows as layers from the bottom up, each with the part of the screen that it hides.
 * Only the top layer has a shadow, and what lies under that is saved apart from the layers. Every
 * change of the stack therefore takes the shadow off, works on the bare screen and casts it again
 * for the new top. The saved images are valid only if layers are taken off in the reverse of the
 * order in which they were put down.
 */
#include "ui/window_stack.h"

#include <algorithm>
#include <utility>

namespace orvantis {
namespace {

constexpr std::size_t maxWindows = 10;
constexpr TextColours shadowColours{Colour::darkGrey, Colour::black};

/// At the edge of the screen a strip is empty.
std::array<TextRect, 2> shadowStrips(TextRect frame) {
    // A frame of rows 5 to 10 and columns 10 to 20 gets a right strip of rows 6 to 10, columns 21
    // and 22, and a bottom strip of row 11, columns 12 to 22.
    const TextRect outer = withShadow(frame);
    return {{{frame.row1 + 1, frame.col2 + 1, frame.row2, outer.col2},
             {frame.row2 + 1, frame.col1 + 2, outer.row2, outer.col2}}};
}

}  // namespace

void castShadow(TextScreen& screen, TextRect frame) {
    for (const TextRect strip : shadowStrips(frame)) {
        setScreenRectAttribute(screen, strip, shadowColours);
    }
}

TextRect withShadow(TextRect frame) {
    return {frame.row1, frame.col1, std::min(frame.row2 + 1, textRows),
            std::min(frame.col2 + 2, textColumns)};
}

bool WindowStack::isFull() const {
    return layers_.size() == maxWindows;
}

Window* WindowStack::findWindowAtPoint(TextPos cell) const {
    // Searches from the top down, so that of overlapping windows the visible one is found.
    const auto found = std::find_if(layers_.rbegin(), layers_.rend(),
                                    [&](const Layer& layer) { return layer.frame.contains(cell); });
    return found == layers_.rend() ? nullptr : found->window;
}

void WindowStack::push(Window& window, TextRect frame) {
    // Has to come before the save; otherwise the old shadow would become part of the covered image
    // and return when this window closes.
    eraseShadow();
    layers_.push_back({&window, frame, saveScreenRect(screen_, frame)});
    shadeTop();
}

// Needs at least one layer. A window further down has to be raised before it can be taken off this
// way.
void WindowStack::pop() {
    eraseShadow();
    restoreScreenRect(screen_, layers_.back().frame.topLeft(), layers_.back().covered);
    layers_.pop_back();
    shadeTop();
}

// Does nothing for a window that is on top already or not in the stack. To raise A in the order A,
// B, C, it lifts C, B and A, turns the order into B, C, A and puts them down in that order, so
// each saves anew what it now covers.
void WindowStack::raise(const Window& window) {
    const auto raised = std::ranges::find(layers_, &window, &Layer::window);
    if (raised == layers_.end() || raised + 1 == layers_.end()) {
        return;
    }
    const auto exchange = [this](Layer& layer) { exchangeWithScreen(layer); };
    eraseShadow();
    std::for_each(layers_.rbegin(), std::make_reverse_iterator(raised), exchange);
    std::rotate(raised, raised + 1, layers_.end());
    std::for_each(raised, layers_.end(), exchange);
    shadeTop();
}

/// Lifts a window off the screen, after which its layer holds the window's own image; or puts it back.
void WindowStack::exchangeWithScreen(Layer& layer) {
    // The screen is saved before the old image is drawn over it, so the same call works in both
    // directions.
    const ScreenRectImage image = std::exchange(layer.covered, saveScreenRect(screen_, layer.frame));
    restoreScreenRect(screen_, layer.frame.topLeft(), image);
}

void WindowStack::shadeTop() {
    if (!layers_.empty()) {
        const auto [right, bottom] = shadowStrips(layers_.back().frame);
        // Saved before the strips are darkened, for eraseShadow to put back.
        underShadow_ = {saveScreenRect(screen_, right), saveScreenRect(screen_, bottom)};
        castShadow(screen_, layers_.back().frame);
    }
}

// Works out the strips from the top layer, so it has to run before that layer changes.
void WindowStack::eraseShadow() {
    if (!layers_.empty()) {
        const auto [right, bottom] = shadowStrips(layers_.back().frame);
        restoreScreenRect(screen_, right.topLeft(), underShadow_[0]);
        restoreScreenRect(screen_, bottom.topLeft(), underShadow_[1]);
    }
}

}  // namespace orvantis
