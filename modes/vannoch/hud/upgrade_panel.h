#pragma once

#include "hub/shop/upgrade_panel.h"
#include "modes/vannoch/events.h"

namespace Vannoch {

/// A video-progress panel that counts its videos and equips its item itself. The scene uses the hub's instead.
class Vh_UpgradeBasePanel : public VideoProgressPanel {
public:
    void OnShowProgress(const EventHolder::FinishWatchingAd& progress);
    void OnClickWatchAd() override;
    void OnClickClaim() override;
    void Close() override;

private:
    void OnWake() override { Listen(this, &Vh_UpgradeBasePanel::OnShowProgress); }
    void HandleAdSuccess();
};

}  // namespace Vannoch
