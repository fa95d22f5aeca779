#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/hud/fall_panel.h"

namespace Dravik {

/// Offers the revive again, after a video that brought none. By the end of its countdown a new video may be shown.
class DiePanel : public Shared::FallPanel {
public:
    Ref<Object> btnStartAgain;  // shown once the countdown has run out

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
