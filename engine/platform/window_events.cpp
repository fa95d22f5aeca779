/*
 * Turns SDL's events into calls on the input, screen and application state. `PumpEvents` first
 * brings the screen size up to date, then sends each queued event to the handler for its kind.
 * Touches and the left mouse button end up as the same finger reports, in pixels from the bottom
 * left, the mouse under an id of its own.
 */
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

/// No touch screen gives a finger this id.
constexpr int MouseFinger = 1'000'000;

/// By place on the keyboard, so that WASD is the same four keys in every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // Relies on `Key` listing its letters, and its digits from 1 to 9, in the order of SDL's
    // codes. D is three steps after A in both.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        // SDL puts 0 after 9, so it falls outside the range above.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

/// From shares of the window, measured from its top left.
Vec2 ToPixel(Vec2 share) {
    // On a 1280 by 720 screen, (0.25, 0.25) gives (320, 540): y is turned over to count from the
    // bottom.
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

void OnTouch(const SDL_TouchFingerEvent& event) {
    // SDL's ids are 64 bits wide. The remainder fits an int and stays below `MouseFinger`:
    // 1'000'003 becomes 3.
    const int finger = static_cast<int>(event.fingerId % MouseFinger);
    const Vec2 pixel = ToPixel({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) Input::Device::FingerDown(finger, pixel);
    if (event.type == SDL_FINGERMOTION) Input::Device::FingerMove(finger, pixel);
    if (event.type == SDL_FINGERUP) Input::Device::FingerUp(finger, pixel);
}

void OnMouse(const SDL_Event& event, SDL_Window* window) {
    glm::ivec2 size;  // not in pixels on a dense display
    SDL_GetWindowSize(window, &size.x, &size.y);
    // Mouse positions come in the window's own units, so dividing by its size gives a share. In a
    // window 1280 wide with 2560 pixels, x = 640 is 0.5, which is pixel 1280.
    const auto at = [size](int x, int y) { return ToPixel(Vec2(x, y) / Vec2(size)); };

    if (event.type == SDL_MOUSEWHEEL) {
        Input::Device::TurnWheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        // Motion without the left button held is no finger on the screen, so it is not reported.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::Device::FingerMove(MouseFinger, at(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const auto report = event.type == SDL_MOUSEBUTTONDOWN ? Input::Device::FingerDown : Input::Device::FingerUp;
        report(MouseFinger, at(event.button.x, event.button.y));
    }
}

void OnKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyAt(event.keysym.scancode);
    // A held key sends repeated presses; the first one alone counts.
    if (key && !event.repeat) Input::Device::SetKey(*key, event.type == SDL_KEYDOWN);
}

void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The key releases may go to another window once focus is lost, so what is held would
            // stay down. It is let go before the focus handlers run.
            Input::Device::ReleaseAll();
            Application::SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Application::SetInBackground(false); break;
    }
}

}  // namespace

void Window::PumpEvents() {
    // Pumped before the size is read, so that a resize already counts when `ToPixel` converts the
    // events below.
    SDL_PumpEvents();
    const glm::ivec2 pixels = size();
    if (Vec2(pixels) != Screen::Size()) {
        Screen::SetSize(pixels.x, pixels.y);
        if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
    }

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnTouch(event.tfinger); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEWHEEL: OnMouse(event, window.get()); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_WINDOWEVENT: OnWindow(event.window); break;
            case SDL_APP_WILLENTERBACKGROUND: Application::SetInBackground(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Application::SetInBackground(false); break;
            case SDL_APP_TERMINATING:
            case SDL_QUIT: Application::Quit(); break;
        }
    }
}

void Window::WaitForEvent() {
    // With null the event stays in the queue, where `PumpEvents` finds it.
    SDL_WaitEvent(nullptr);
}

}  // namespace Engine
