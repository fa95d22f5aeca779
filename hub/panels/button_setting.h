#pragma once

#include "art/ui/two_state_look.h"
#include "engine/ui/image.h"
#include "hub/hub.h"

namespace Common {

/// A toggle whose handle slides along its track, even while the game is paused.
class CommonButtonSetting : public Component {
public:
    Ref<Rect> rectButton;
    Ref<Rect> rectHandle;
    Ref<Object> textOn;  // this and the rest are optional
    Ref<Object> textOff;
    Ref<Image> imageButton;
    Ref<Art::TwoStateLook> track;

    void ChangeButton(bool isOn, bool isInstant);
    void UpdateVisuals(bool isOn);
};

}  // namespace Common
