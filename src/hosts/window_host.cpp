// All that speaks to SDL: its keys, its speaker, its window, and the host that joins them.
#include "hosts/window_host.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "hosts/descriptor_alarm.h"
#include "hosts/shutdown_signals.h"
#include "hosts/tone.h"
#include "hosts/viewport.h"
#include "hosts/window_input.h"
#include "hosts/window_place.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Duration blinkPhaseLength = 400ms;

/// An Alt that goes down this soon after the window got the focus was down before.
constexpr Uint32 focusSettlingMilliseconds = 20;

struct NamedKey {
    Key key;
    SDL_Keycode code;
    SDL_Keycode keypadCode = SDLK_UNKNOWN;  ///< Without Num Lock.
};

constexpr auto namedKeys = std::to_array<NamedKey>({
    {Key::backspace, SDLK_BACKSPACE},
    {Key::tab, SDLK_TAB},
    {Key::enter, SDLK_RETURN},
    {Key::enter, SDLK_KP_ENTER},
    {Key::escape, SDLK_ESCAPE},
    {Key::home, SDLK_HOME, SDLK_KP_7},
    {Key::up, SDLK_UP, SDLK_KP_8},
    {Key::pageUp, SDLK_PAGEUP, SDLK_KP_9},
    {Key::left, SDLK_LEFT, SDLK_KP_4},
    {Key::right, SDLK_RIGHT, SDLK_KP_6},
    {Key::end, SDLK_END, SDLK_KP_1},
    {Key::down, SDLK_DOWN, SDLK_KP_2},
    {Key::pageDown, SDLK_PAGEDOWN, SDLK_KP_3},
    {Key::insert, SDLK_INSERT, SDLK_KP_0},
    {Key::del, SDLK_DELETE, SDLK_KP_PERIOD},
});

/// Key::none for a key that types a character, which arrives as text, and for one that the PC lacks.
Key namedKeyOf(const SDL_Keysym& pressed) {
    if (pressed.sym >= SDLK_F1 && pressed.sym <= SDLK_F10) {
        return static_cast<Key>(static_cast<int>(Key::f1) + pressed.sym - SDLK_F1);
    }
    const bool keypadMoves = (pressed.mod & KMOD_NUM) == 0;
    const auto named = std::ranges::find_if(namedKeys, [&](const NamedKey& candidate) {
        return pressed.sym == candidate.code || (keypadMoves && pressed.sym == candidate.keypadCode);
    });
    if (pressed.sym == SDLK_UNKNOWN || named == namedKeys.end()) {
        return Key::none;
    }
    if (named->key == Key::tab && (pressed.mod & KMOD_SHIFT) != 0) {
        return Key::shiftTab;
    }
    return named->key == Key::end && (pressed.mod & KMOD_CTRL) != 0 ? Key::ctrlEnd : named->key;
}

/// An X11 window switcher takes the keyboard without taking the focus, which SDL keeps to itself.
bool isKeyboardGrab(const SDL_SysWMmsg& message) {
    return message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == FocusOut &&
           message.msg.x11.event.xfocus.mode == NotifyGrab;
}

/// Xlib would end the program. But SDL wakes itself through a second connection, and on a busy machine
/// such a message can reach the server after the window has gone.
int reportX11Error(Display* /*display*/, XErrorEvent* error) {
    if (error->error_code != BadWindow) {
        std::fprintf(stderr, "ORVANTIS: X11-Fehler %d bei Anfrage %d\n", error->error_code,
                     error->request_code);
    }
    return 0;
}

/// The device is open only while a tone sounds, since an open one keeps a thread busy.
class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() { close(); }

    /// A new tone cuts off the last, so that a held key cannot pile them up.
    void play(int hertz, Duration length) {
        if (device_ == 0 && !absent_) {
            open();
        }
        if (device_ != 0) {
            const std::vector<std::int16_t> samples = toneSamples(hertz, length);
            SDL_ClearQueuedAudio(device_);
            SDL_QueueAudio(device_, samples.data(), samples.size() * sizeof(std::int16_t));
            SDL_PauseAudioDevice(device_, 0);
            closingTime_ = Clock::now() + length + 500ms;
        }
    }

    TimePoint closingTime() const { return closingTime_; }

    void close() {
        if (device_ != 0) {
            SDL_CloseAudioDevice(std::exchange(device_, 0));
        }
        closingTime_ = never;
    }

private:
    void open() {
        if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored)) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");  // without a card, ALSA only complains on stderr
        }
        const SDL_AudioSpec format{
            .freq = samplesPerSecond, .format = AUDIO_S16SYS, .channels = 1, .samples = 1024};
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        }
        absent_ = device_ == 0;
    }

    SDL_AudioDeviceID device_ = 0;
    bool absent_ = false;
    TimePoint closingTime_ = never;
};

/// SDL's drivers for the desktops that the environment names. Its others show nothing or seize the console.
std::string desktopDrivers() {
    const auto isSet = [](const char* name) {
        return std::getenv(name) != nullptr && *std::getenv(name) != '\0';
    };
    if (isSet("DISPLAY")) {
        return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    }
    return isSet("WAYLAND_DISPLAY") ? "wayland" : "";
}

bool connectToDesktop() {
    const std::string drivers = desktopDrivers();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    XSetErrorHandler(reportX11Error);
    if (drivers.empty() || SDL_Init(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // starting OpenGL takes longer than it saves
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
    return driver == "x11" || driver == "wayland";
}

/// SDL for its lifetime, and our one window in it.
class DesktopWindow {
public:
    DesktopWindow() {
        if (!connectToDesktop()) {
            return;
        }
        SDL_Rect desktop{};
        SDL_GetDisplayUsableBounds(0, &desktop);
        const Rect place =
            initialWindowPlace({desktop.x, desktop.y, desktop.x + desktop.w - 1, desktop.y + desktop.h - 1});
        window_ = SDL_CreateWindow("ORVANTIS 4.50", place.left, place.top, place.width(), place.height(),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
        if (window_ != nullptr) {
            SDL_SetWindowMinimumSize(window_, smallestWindow.width, smallestWindow.height);
            SDL_ShowWindow(window_);
        }
    }
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    ~DesktopWindow() {
        if (window_ != nullptr) {
            handOnWindowPlace(place());
            SDL_DestroyWindow(window_);
        }
        SDL_Quit();
    }

    SDL_Window* handle() const { return window_; }
    const Viewport& viewport() const { return contents_.viewport(); }

    /// After the window was uncovered or resized.
    void invalidate() { wholeWindowDue_ = true; }

    void show(Picture picture) {
        SDL_Surface* const target = SDL_GetWindowSurface(window_);
        if (target == nullptr) {
            return;
        }
        if (const Size size{target->w, target->h}; size != contents_.size()) {
            contents_ = WindowPicture(size);
            invalidate();
        }
        const Rect changed = contents_.update(std::move(picture));
        const Picture& source = contents_.enlarged();
        const Rect area = std::exchange(wholeWindowDue_, false) ? source.bounds() : changed;
        if (area.empty()) {
            return;
        }
        const SDL_Rect due{area.left, area.top, area.width(), area.height()};
        const int offset = due.y * target->pitch + due.x * target->format->BytesPerPixel;
        SDL_ConvertPixels(due.w, due.h, SDL_PIXELFORMAT_RGB888, &source.at(area.topLeft()),
                          source.width * static_cast<int>(sizeof(TrueColour)), target->format->format,
                          static_cast<Uint8*>(target->pixels) + offset, target->pitch);
        SDL_UpdateWindowSurfaceRects(window_, &due, 1);
    }

private:
    /// SDL reports the corner of the contents, but a new window is placed by the corner of its frame.
    Rect place() const {
        SDL_Rect contents{};
        Point frame;
        SDL_GetWindowPosition(window_, &contents.x, &contents.y);
        SDL_GetWindowSize(window_, &contents.w, &contents.h);
        SDL_GetWindowBordersSize(window_, &frame.y, &frame.x, nullptr, nullptr);
        const Point corner{contents.x - frame.x, contents.y - frame.y};
        return {corner.x, corner.y, corner.x + contents.w - 1, corner.y + contents.h - 1};
    }

    SDL_Window* window_ = nullptr;
    WindowPicture contents_{smallestWindow};
    bool wholeWindowDue_ = true;
};

class WindowHost : public Host {
public:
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
    TimePoint nextDrawing() const { return stale_ ? lastDrawing_ + frameTime : nextBlink_; }
    void draw();
    void receiveEvents(TimePoint deadline);
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWindow(const SDL_WindowEvent& event);

    ShutdownSignals signals_;
    DesktopWindow window_;
    Speaker speaker_;
    DescriptorAlarm signalAlarm_{signals_.descriptor(), [] {
                                     SDL_Event quit{.type = SDL_QUIT};
                                     SDL_PushEvent(&quit);
                                 }};
    bool closed_ = false;

    WindowInput input_;
    Uint32 focusGainedAt_ = 0;

    Screen screen_;
    bool stale_ = true;
    TimePoint lastDrawing_;
    BlinkPhase phase_ = BlinkPhase::lit;
    TimePoint nextBlink_ = never;
};

void WindowHost::present(const Screen& screen) {
    if (screen != screen_) {
        if (screen.mode() != screen_.mode() && input_.pointer()) {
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
        cursorMarksPointer = screen_.mode() != ScreenMode::text && cursor.visible &&
                             cursor.confined(position) == position &&
                             window_.viewport().area().contains(*pointer);
    }
    SDL_ShowCursor(cursorMarksPointer ? SDL_DISABLE : SDL_ENABLE);
    window_.show(std::move(picture));
}

std::optional<InputEvent> WindowHost::nextEvent(TimePoint deadline) {
    for (bool lastLook = false; !closed_;) {
        if (std::optional<InputEvent> event = input_.take()) {
            event->position = window_.viewport().toScreen(event->position, mouseRange());
            return event;
        }
        if (lastLook) {
            return std::nullopt;
        }
        lastLook = now() >= deadline;
        if (!lastLook && now() >= nextDrawing()) {
            draw();
        }
        if (now() >= speaker_.closingTime()) {
            speaker_.close();
        }
        receiveEvents(std::min({deadline, nextDrawing(), speaker_.closingTime()}));
    }
    signals_.requested();  // takes the signal, if it was one, which would otherwise still end the process
    throw ShutdownRequest();
}

/// Sleeps until the deadline or the first event of any kind, and handles all that have arrived.
void WindowHost::receiveEvents(TimePoint deadline) {
    const TimePoint start = now();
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

void WindowHost::placeMouse(Point position) {
    const Rect pixel =
        window_.viewport().toWindow({position.x, position.y, position.x, position.y}, mouseRange());
    const Point target = pixel.topLeft() + Point{pixel.width() / 2, pixel.height() / 2};
    if (SDL_GetMouseFocus() == window_.handle() && SDL_GetKeyboardFocus() == window_.handle()) {
        SDL_WarpMouseInWindow(window_.handle(), target.x, target.y);
    }
    input_.pointerMoved(target);
    stale_ = true;
}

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

std::unique_ptr<Host> openWindowHost() {
    auto host = std::make_unique<WindowHost>();
    if (!host->isOpen()) {
        return nullptr;
    }
    return host;
}

}  // namespace orvantis
