#pragma once

#include "engine/ui/text.h"
#include "modes/dravik/dravik.h"

namespace Dravik {

/// Offers the revive again, after a video that brought none.
class DiePanel : public BaseUI {
public:
    static constexpr float CountdownTime = 10;  // seconds: by then a new video may be shown

    Ref<Text> cooldown;
    Ref<Object> btnStartAgain;  // shown once the countdown has run out
    float time = CountdownTime;
    bool isCounting = false;
    bool canSpawn = false;

    void Open(bool canSpawn);
    void Close();

    /// Asks for the revive video. Also once the countdown has ended, or a player whose video was refused would have
    /// no way back.
    void OnGoBack();
    /// Back to the start without a video, once the countdown has run out: a video that cannot play locks no one.
    void OnSpawnDefault();

private:
    void OnUpdate() override;
};

/// Hidden at first.
DiePanel& AddDiePanel(Object& parent, int sortingOrder);

}  // namespace Dravik
