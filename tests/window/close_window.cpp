// Asks an X window to close, as a window manager does when its close button is clicked. xdotool can only destroy one.
#include <cstdlib>

#include <X11/Xlib.h>

int main(int count, char** arguments) {
    Display* display = count == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return 1;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::strtoul(arguments[1], nullptr, 0);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}
