#include "engine/platform/window.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>
#include <sched.h>

#include "engine/base/fault.h"

// Present only in a program that is linked with LeakSanitizer.
extern "C" __attribute__((weak)) void __lsan_do_leak_check();

// SDL asks the desktop about screen savers through D-Bus, which leaks when there is no session.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

namespace Engine {
namespace {

constexpr glm::ivec2 SmallestSize{480, 270};

/// A software rasteriser starts a thread for every core that the game may run on, and the one that shares the game's
/// own core evicts its data from that core's caches every frame. With one thread fewer, the game's thread can have a
/// core to itself. A count that the player has set is kept.
void LeaveTheGameACore() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return;
    const int count = CPU_COUNT(&cores);
    if (count > 2) setenv("LP_NUM_THREADS", std::to_string(count - 1).c_str(), /*overwrite=*/0);
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer has targets of its own
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                            settings.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
    LeaveTheGameACore();  // before the driver is loaded
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event that they post
    }
    // The event pump makes a finger of the mouse itself: neither may be reported as the other too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through GLX, a missing driver would end the program with a dump of an X error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalFault(fmt::format("no display: {}", SDL_GetError()));

    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_Quit();
        throw FatalFault("no display: the game needs a desktop to open its window on");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(const WindowSettings& settings)
    : video(settings.offscreen),
      window(OpenWindow(settings), &SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, &SDL_GL_DeleteContext) {
    if (!context) throw FatalFault(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
    if (settings.offscreen) return;
    SDL_SetWindowMinimumSize(window.get(), SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();  // or an input method would take the movement keys
}

Window::~Window() {
    // The run is over, so look for its leaks now rather than at exit: once unloaded, the driver's memory looks leaked.
    if (__lsan_do_leak_check) __lsan_do_leak_check();
}

glm::ivec2 Window::size() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    return pixels;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace Engine

#if __has_feature(address_sanitizer)
// The graphics driver is never unloaded, or the leak check would find its globals' memory with nothing pointing to it.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
