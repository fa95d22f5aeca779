/*
 * A tap only raises an event, and every listening button compares that event's tab with its own to
 * switch its look, so the buttons hold no links to one another.
 */
#pragma once

#include "art/ui/two_state_look.h"
#include "hub/events.h"
#include "hub/sound/audio_manager.h"

namespace Common {

/// A tab button of the mode list.
class BarItem : public Component {
public:
    Ref<Art::TwoStateLook> look;

    void SetInfo(BarType tab) {
        barType = tab;
        ShowChosen(BarType::GameTab);
    }

    void OnSelect() {
        Raise(SelectTapEvent{barType});
        PlayClick();
    }

private:
    void OnEnable() override {
        Listen(this, [this](const SelectTapEvent& event) { ShowChosen(event.TapSelectType); });
        ShowChosen(BarType::GameTab);
    }

    void ShowChosen(BarType tab) { look->SetOn(tab == barType); }

    BarType barType = BarType::GameTab;
};

}  // namespace Common
