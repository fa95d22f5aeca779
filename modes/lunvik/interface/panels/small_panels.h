#pragma once

#include <vector>

#include "core/ui/base_ui.h"
#include "engine/async/tween.h"
#include "engine/ui/button.h"
#include "hub/panels/network_error_panel.h"
#include "modes/lunvik/lunvik.h"
#include "modes/shared/houses/setting_data.h"
#include "modes/shared/hud/setting_switches.h"
#include "modes/shared/rating/star_rating.h"

namespace Lunvik {

/// A short notice that goes by itself two seconds after it came. Asking again while it stands changes nothing: it
/// still goes at the time of the first asking.
class TimedNotice : public BaseUI {
public:
    static constexpr float ShowTime = 2;  // seconds of play

    void SetInfo() override;

private:
    Task SetHide();
};

/// The home has no free slot for one more zibbit.
class NoEmptySlotPanel : public TimedNotice {};

/// A purchase with gold that the player cannot pay.
class NotEnoughMoneyPanel : public TimedNotice {};

/// The device has no connection. It shows once each time the connection goes, and a tap puts it away.
class NetworkErrorPanel : public Common::NetworkErrorPanel {};

/// The switch of one setting, shared with the road mode, whose flags these are too.
using ButtonSetting = Shared::ButtonSetting;

/// The mode's own switches for sound, music and vibration, beside the hub's settings (which hold the way home): the
/// road mode's panel, over this mode's settings, stick and click.
class SettingPanel : public Shared::HouseSettingPanel {
private:
    Ormund::Scripts::SettingData& Settings() override;
    void FreeStick() override;
    void PlayClickSound() override;
};

/// Asks for five stars. Once they were given, it never opens again, here or in the hub.
class Rating : public Shared::StarRatingPanel {
public:
    /// Zibbits carried out of the zone in one visit before it asks.
    static constexpr int StealsBeforeAsking = 3;

    int selectedStars = 0;

private:
    void OnWake() override;
    void OnShown() override;
    void OnRated() override;

    int steals = 0;
};

}  // namespace Lunvik
