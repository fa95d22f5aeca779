#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace Engine {

struct WindowSettings {
    std::string title;
    glm::ivec2 size{1280, 720};  // pixels
    bool offscreen = false;      // needs no display: for screenshots and tests
};

/// The surface that the game is drawn on, with an OpenGL ES 3 context that is current for as
/// long as it lives. Make it before the `Runtime`, whose GL objects must go first. One at a time.
class Window {
public:
    /// With no display or no GL, a `FatalFault` that says which.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// In pixels, as it is now.
    glm::ivec2 size() const;

    /// Hands what the system has reported to `Input`, `Screen` and `Application`. Closing the window and SIGTERM quit.
    void PumpEvents();

    /// Sleeps until there is something to pump.
    void WaitForEvent();

    /// Shows what was drawn.
    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace Engine
