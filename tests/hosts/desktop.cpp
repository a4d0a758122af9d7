// What xdotool cannot do on an X display:
//   desktop close <window>    asks a window to close, as its close button does
//   desktop grab              takes the keyboard for a moment, as a window switcher does
//   desktop pixel <x> <y>     prints the colour of a pixel as RRGGBB

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return EXIT_FAILURE;
    }
    const Window root = DefaultRootWindow(display);
    if (arguments.at(0) == "close") {
        XEvent event{.xclient = {.type = ClientMessage,
                                 .window = std::stoul(arguments.at(1)),
                                 .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                                 .format = 32}};
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    } else if (arguments.at(0) == "grab") {
        XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    } else {
        XImage* const image = XGetImage(display, root, std::stoi(arguments.at(1)), std::stoi(arguments.at(2)),
                                        1, 1, AllPlanes, ZPixmap);
        std::printf("%06lX\n", XGetPixel(image, 0, 0) & 0xFFFFFFU);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
}
