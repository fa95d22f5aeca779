#pragma once

#include "modes/vannoch/vannoch.h"

// The mode's own versions of three of the hub's screens. Its scene has the hub, and so uses none of them.
namespace Vannoch {

class Loading;
class Vh_SettingPanel;
class Vh_UpgradeBasePanel;

Loading& AddLoadingScreen(Object& parent, Object& remoteConfigManager);
Vh_SettingPanel& AddOwnSettings(Object& parent);
Vh_UpgradeBasePanel& AddOwnVideoProgress(Object& parent);

}  // namespace Vannoch
