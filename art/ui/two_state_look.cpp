/*
 * Paints the plate for the current state and slides the knob, if there is one, to match.
 */
#include "art/ui/two_state_look.h"

#include "engine/ui/image.h"

namespace Art {

void TwoStateLook::SetOn(bool isOn) {
    on = isOn;
    plate->SetColor(on ? onColor : offColor);
    if (!knob) return;
    // An unfinished slide would pull against the new one.
    KillTweens(*knob);
    LocalMoveTo(*knob, {on ? knobTravel : -knobTravel, 0, 0}, 0.12f).Unscaled();
}

}  // namespace Art
