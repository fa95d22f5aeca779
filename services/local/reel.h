#pragma once

#include "core/namespaces.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Core {

struct ReelSettings {
    float seconds = 3;
    float closesAfter = Infinity;  // seconds until it closes as if by the viewer
    bool rewards = true;           // the countdown promises a reward
};

/// The short full-screen film that stands in for an advertisement. The game is paused under it.
class Reel : public Component {
public:
    /// `onEnded` hears, once the game runs again, whether it was watched to its end.
    static void Play(const ReelSettings& settings, Callback<bool> onEnded);

private:
    void AddCountdown();
    void OnUpdate() override;
    void Draw();
    void End(bool watched);

    ReelSettings settings;
    Callback<bool> onEnded;
    float elapsed = 0;
    Ref<Text> countdown;
    Ref<Image> progress;
};

}  // namespace Core
