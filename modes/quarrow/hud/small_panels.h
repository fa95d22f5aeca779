#pragma once

#include "engine/async/tween.h"
#include "engine/ui/rect.h"
#include "hub/panels/network_error_panel.h"
#include "modes/quarrow/quarrow.h"
#include "modes/shared/rating/star_rating.h"

namespace Quarrow {

/// Says that the device is offline. While the hub's own notice is there it speaks for the mode, so this one only
/// shows when the mode runs without it.
class NetworkErrorPanel : public Common::NetworkErrorPanel {};

/// Five stars to rate the game with, opened from the level-complete panel. Once five were given it never opens again.
class RatingPanel : public Shared::StarRatingPanel {};

/// A notice that comes for two seconds.
class NotEnoughMoneyPanel : public BaseUI {
public:
    void SetInfo() override;
    void SetHide();

private:
    Task HideLater();
    bool timing = false;
};

/// A two-state switch: its handle starts from the far end and slides to its own, and then the label changes.
class ButtonSetting : public Component {
public:
    Ref<Object> textOn;
    Ref<Object> textOff;
    Ref<Rect> rectButton;
    Ref<Rect> rectHandle;

    void ChangeButton(bool isOn);
};

namespace UI {
/// The root of the mode's own widgets; it does nothing by itself.
class QW_BaseUI : public Component {};
}  // namespace UI

}  // namespace Quarrow
