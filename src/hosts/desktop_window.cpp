#include "hosts/desktop_window.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include <X11/Xlib.h>

#include "hosts/window_place.h"
#include "product/version.h"

namespace orvantis {
namespace {

/// Xlib would end the program. But SDL wakes itself through a second connection, and on a busy machine
/// such a message can reach the server after the window has gone.
int reportX11Error(Display* /*display*/, XErrorEvent* error) {
    if (error->error_code != BadWindow) {
        std::fprintf(stderr, "ORVANTIS: X11-Fehler %d bei Anfrage %d\n", error->error_code,
                     error->request_code);
    }
    return 0;
}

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

Rect rectOf(const SDL_Rect& rect) {
    return {rect.x, rect.y, rect.x + rect.w - 1, rect.y + rect.h - 1};
}

/// All the screens together, which may leave gaps.
Rect allScreens() {
    SDL_Rect all{};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(display, &screen) == 0) {
            SDL_UnionRect(&all, &screen, &all);
        }
    }
    return rectOf(all);
}

}  // namespace

DesktopWindow::DesktopWindow() {
    if (!connectToDesktop()) {
        return;
    }
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Rect place = initialWindowPlace(rectOf(usable), allScreens());
    window_ = SDL_CreateWindow(productTitle.data(), place.left, place.top, place.width(), place.height(),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window_ != nullptr) {
        SDL_SetWindowMinimumSize(window_, smallestWindow.width, smallestWindow.height);
        SDL_ShowWindow(window_);
    }
}

DesktopWindow::~DesktopWindow() {
    if (window_ != nullptr) {
        handOnWindowPlace(place());
        SDL_DestroyWindow(window_);
    }
    SDL_Quit();
}

void DesktopWindow::show(Picture picture) {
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

/// SDL reports the corner of the contents, but a new window is placed by the corner of its frame.
Rect DesktopWindow::place() const {
    SDL_Rect contents{};
    Point frame;
    SDL_GetWindowPosition(window_, &contents.x, &contents.y);
    SDL_GetWindowSize(window_, &contents.w, &contents.h);
    SDL_GetWindowBordersSize(window_, &frame.y, &frame.x, nullptr, nullptr);
    const Point corner{contents.x - frame.x, contents.y - frame.y};
    return {corner.x, corner.y, corner.x + contents.w - 1, corner.y + contents.h - 1};
}

}  // namespace orvantis
