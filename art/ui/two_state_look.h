#pragma once

#include "art/art.h"

namespace Engine {
class Image;
}

namespace Art {

/// Shows whether a tab is the chosen one, or a toggle is on.
class TwoStateLook : public Component {
public:
    Ref<Image> plate;
    Color onColor, offColor;
    Ref<Transform> knob;   // optional: slides right for on
    float knobTravel = 0;  // units from the middle

    bool isOn() const { return on; }
    void SetOn(bool isOn);

private:
    void OnWake() override { SetOn(on); }

    bool on = false;
};

}  // namespace Art
