#pragma once

#include "engine/async/tween.h"
#include "engine/ui/canvas.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

/// The fade of a cover over the screen: each time its object comes on, it fades from one opacity to the other, and
/// tells its two moments to whatever rides on it.
class OverlayFade : public Component {
public:
    Ref<Group> group;
    float from = 0, to = 1;
    float duration = 0.5f;  // seconds of play
    Callback<> onStart, onComplete;

private:
    void OnEnable() override;
    void OnDisable() override { fading.Kill(); }

    Tween fading;
};

/// Rides on the cover that clears the screen after a change of server: as it starts to clear, the cover that darkened
/// the screen goes; once it is clear, so does this one.
class FadeOUT : public Component {
public:
    /// Also the first frame of the clearing cover, which is the start of its first clearing.
    void OnStart() override;
    void OnComplete() { object().SetActive(false); }
};

}  // namespace Lunvik
