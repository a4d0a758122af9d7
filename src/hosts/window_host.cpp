// The host that joins the desktop's window, its keys and its speaker.
#include "hosts/window_host.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "hosts/desktop_window.h"
#include "hosts/speaker.h"
#include "hosts/viewport.h"
#include "hosts/window_input.h"
#include "hosts/window_keys.h"
#include "os/descriptor_alarm.h"
#include "os/shutdown_signals.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One phase, lit or dark; a full blink takes 800 ms.
constexpr Duration blinkPhaseLength = 400ms;

/// An Alt that goes down this soon after the window got the focus was down before.
constexpr Uint32 focusSettlingMilliseconds = 20;

/// An X11 window switcher takes the keyboard without taking the focus, which SDL keeps to itself.
bool isKeyboardGrab(const SDL_SysWMmsg& message) {
    // The subsystem is tested first because `msg` is a union, whose x11 member means something
    // only for X11.
    return message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == FocusOut &&
           message.msg.x11.event.xfocus.mode == NotifyGrab;
}

class WindowHost : public Host {
public:
    explicit WindowHost(ShutdownSignals& signals) : signals_(signals) {}

    bool isOpen() const { return window_.handle() != nullptr; }

    bool supports(ScreenMode /*mode*/) const override { return true; }
    bool mousePresent() const override { return true; }
    void present(const Screen& screen) override;
    std::optional<InputEvent> nextEvent(TimePoint deadline) override;
    void placeMouse(Point position) override;
    void sound(int hertz, Duration length) override { speaker_.play(hertz, length); }
    TimePoint now() const override { return Clock::now(); }
    std::chrono::sys_seconds utcNow() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }
    void suspend() override;
    void resume() override;

private:
    Size mouseRange() const { return {geometryOf(screen_.mode()).width, geometryOf(screen_.mode()).height}; }
    // Changes wait until a frame's time has passed since the last drawing; with nothing stale,
    // only the blink is due, or nothing if that is `never`.
    TimePoint nextDrawing() const { return stale_ ? lastDrawing_ + frameTime : nextBlink_; }
    void draw();
    void receiveEvents(TimePoint deadline);
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWindow(const SDL_WindowEvent& event);

    ShutdownSignals& signals_;
    DesktopWindow window_;
    Speaker speaker_;
    // Turns a shutdown signal into an SDL event, which also ends a wait in receiveEvents(). Its
    // initializer reads signals_, so it must be declared after that.
    DescriptorAlarm signalAlarm_{signals_.descriptor(), [] {
                                     SDL_Event quit{.type = SDL_QUIT};
                                     SDL_PushEvent(&quit);
                                 }};
    // Set by SDL_QUIT and never cleared, so every later nextEvent() throws too.
    bool closed_ = false;

    WindowInput input_;
    // In SDL's event time, to be compared with the timestamps of key events.
    Uint32 focusGainedAt_ = 0;

    Screen screen_;
    // The window no longer shows screen_ or the pointer as they are; draw() clears it.
    bool stale_ = true;
    TimePoint lastDrawing_;
    BlinkPhase phase_ = BlinkPhase::lit;
    TimePoint nextBlink_ = never;
};

// Draws at once if anything is due, without the frame pacing that nextEvent() applies. An equal
// screen costs only the comparison, but still lets a pending redraw or blink through.
void WindowHost::present(const Screen& screen) {
    if (screen != screen_) {
        if (screen.mode() != screen_.mode() && input_.pointer()) {
            // Only queues the window position; nextEvent() converts it later, when screen_ already
            // has the new mode.
            input_.pointerMoved(*input_.pointer());  // the same spot is another position now
        }
        if (!blinks(screen)) {
            nextBlink_ = never;
        } else if (nextBlink_ == never || screen.text.cursor() != screen_.text.cursor()) {
            phase_ = BlinkPhase::lit;  // whoever types wants to see the cursor
            nextBlink_ = now() + blinkPhaseLength;
        }
        screen_ = screen;
        stale_ = true;
    }
    if (stale_ || now() >= nextBlink_) {
        draw();
    }
}

// The phase flips at most once per drawing, and the next flip counts from now. A flip due at 400
// ms but drawn at 1000 ms is followed by one at 1400 ms, so a long pause causes no burst of
// blinks.
void WindowHost::draw() {
    lastDrawing_ = now();
    stale_ = false;
    if (lastDrawing_ >= nextBlink_) {
        phase_ = phase_ == BlinkPhase::lit ? BlinkPhase::dark : BlinkPhase::lit;
        nextBlink_ = lastDrawing_ + blinkPhaseLength;
    }
    Picture picture = renderScreen(screen_, phase_);
    bool cursorMarksPointer = false;
    if (const std::optional<Point> pointer = input_.pointer()) {
        const Point position = window_.viewport().toScreen(*pointer, mouseRange());
        const MouseCursor& cursor = screen_.mouseCursor;
        drawMouseCursor(picture, screen_, position);
        // The desktop's cursor is hidden only where the drawn one replaces it exactly. Over the
        // margins toScreen() gives the nearest pixel, and a confined cursor may stay behind, so
        // there the desktop's must remain visible.
        cursorMarksPointer = screen_.mode() != ScreenMode::text && cursor.visible &&
                             cursor.confined(position) == position &&
                             window_.viewport().area().contains(*pointer);
    }
    SDL_ShowCursor(cursorMarksPointer ? SDL_DISABLE : SDL_ENABLE);
    window_.show(std::move(picture));
}

// Queued events come first, even after the deadline. Otherwise it alternates between overdue work
// and sleeping until something is due. Once closed_ is set, it throws without delivering what is
// still queued.
std::optional<InputEvent> WindowHost::nextEvent(TimePoint deadline) {
    for (bool lastLook = false; !closed_;) {
        if (std::optional<InputEvent> event = input_.take()) {
            // Converted only now, so that the position fits the mode that is current when the
            // event is taken.
            event->position = window_.viewport().toScreen(event->position, mouseRange());
            return event;
        }
        if (lastLook) {
            return std::nullopt;
        }
        // A deadline that has passed still allows one round of receiving without a wait, so a
        // caller that merely polls gets input that has already arrived. Drawing is left out of
        // that round and stays due.
        lastLook = now() >= deadline;
        if (!lastLook && now() >= nextDrawing()) {
            draw();
        }
        if (now() >= speaker_.closingTime()) {
            speaker_.close();
        }
        // The wait must end for each of the three, since drawing and closing the speaker happen
        // only in this loop.
        receiveEvents(std::min({deadline, nextDrawing(), speaker_.closingTime()}));
    }
    signals_.requested();  // takes the signal, if it was one, as it has been answered
    throw ShutdownRequest();
}

/// Sleeps until the deadline or the first event of any kind, and handles all that have arrived.
void WindowHost::receiveEvents(TimePoint deadline) {
    const TimePoint start = now();
    // Clamping makes a past deadline zero and keeps `never` within an int, as an hour is 3,600,000
    // ms; the caller simply loops again. Rounding down instead would wake up to a millisecond
    // early and spin until the deadline.
    const auto timeout =
        std::chrono::ceil<std::chrono::milliseconds>(std::clamp(deadline, start, start + 1h) - start);
    SDL_Event event;
    if (timeout > 0ms && SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count())) != 0) {
        handle(event);
    }
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
        // Closing the window and a shutdown signal both arrive as this event.
        case SDL_QUIT: closed_ = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: input_.textTyped(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEMOTION:
            input_.pointerMoved({event.motion.x, event.motion.y});
            stale_ = true;
            break;
        case SDL_SYSWMEVENT:
            if (isKeyboardGrab(*event.syswm.msg)) {
                input_.focusLost();
            }
            break;
        default: break;
    }
}

/// Only the left Alt key is Alt: SDL does not tell a right one from AltGr.
void WindowHost::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // SDL numbers the Ctrl, Shift, Alt and GUI keys of both sides consecutively, so one range
    // covers them. Left Alt is among them, which keeps its repeats out of the last branch.
    const bool isModifier = (code >= SDLK_LCTRL && code <= SDLK_RGUI) || code == SDLK_MODE;
    if (code == SDLK_LALT && event.repeat == 0) {
        if (event.state == SDL_RELEASED) {
            input_.altReleased();
        } else if (event.timestamp - focusGainedAt_ < focusSettlingMilliseconds) {
            input_.altFoundHeld();
        } else {
            input_.altPressed();
        }
    } else if (event.state == SDL_PRESSED && !isModifier) {
        input_.keyPressed(namedKeyOf(event.keysym), static_cast<char32_t>(code));
    }
}

void WindowHost::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) {
        return;
    }
    const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::left : MouseButton::right;
    if (event.state == SDL_PRESSED) {
        input_.buttonPressed(button);
    } else {
        input_.buttonReleased(button);
    }
}

// Here stale_ has to be set by hand: the screen itself is unchanged, so present() would see no
// reason to draw.
void WindowHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focusGainedAt_ = event.timestamp; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input_.focusLost(); break;
        case SDL_WINDOWEVENT_LEAVE:
            input_.pointerLeft();
            stale_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.invalidate();
            stale_ = true;
            break;
        default: break;
    }
}

// Aims at the middle of the window pixels that show the position, so that toScreen() leads back to
// it.
void WindowHost::placeMouse(Point position) {
    const Rect pixel =
        window_.viewport().toWindow({position.x, position.y, position.x, position.y}, mouseRange());
    const Point target = pixel.topLeft() + Point{pixel.width() / 2, pixel.height() / 2};
    // The desktop's pointer is moved only while this window has both mouse and keyboard, so it is
    // not pulled away from another one.
    if (SDL_GetMouseFocus() == window_.handle() && SDL_GetKeyboardFocus() == window_.handle()) {
        SDL_WarpMouseInWindow(window_.handle(), target.x, target.y);
    }
    // Recorded even without a warp, so the program gets its move event and the cursor is drawn at
    // the new place.
    input_.pointerMoved(target);
    stale_ = true;
}

// Whatever is held is ended first, as its release may go to another window while this one is
// hidden.
void WindowHost::suspend() {
    speaker_.close();
    input_.focusLost();
    SDL_HideWindow(window_.handle());
    SDL_PumpEvents();  // Wayland learns of it only now
}

void WindowHost::resume() {
    SDL_ShowWindow(window_.handle());
    window_.invalidate();
    stale_ = true;
}

}  // namespace

// The window is opened by the host's constructor, so failure shows only afterwards; the host is
// then destroyed again.
std::unique_ptr<Host> openWindowHost(ShutdownSignals& signals) {
    auto host = std::make_unique<WindowHost>(signals);
    if (!host->isOpen()) {
        return nullptr;
    }
    return host;
}

}  // namespace orvantis
