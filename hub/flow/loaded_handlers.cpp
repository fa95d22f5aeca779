/*
 * Takes the player from the loading panel into a mode whose scene has loaded. OnModeLoaded reads
 * the mode's Arrival record and from it sets the banner, hides the hub and the panel, starts the
 * mode and offers an interstitial, in that order.
 */
#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/panels/select_mode_panel.h"
#include "services/services.h"

namespace Common {
namespace {

void HideMREC() {
    AdManager::Instance()->Hide(AdsType::MREC);
}

/// All of the hub but its loading panel.
void HideHub(bool camera = true) {
    HideMREC();
    if (camera) HubUI().SetActionCamera(false);
    HubUI().slectModePanel->Hide();
}

}  // namespace

Task CommonLoadingPanel::OnSceneLoadedAsync() {
    co_await NextFrame();
    HideHub();
    Hide();
}

Task CommonLoadingPanel::HideAfter(float seconds) {
    co_await Seconds(seconds);
    // The player may have begun to leave during the wait, and then the panel is in use again and
    // must stay.
    if (!leaving) Hide();
}

void CommonLoadingPanel::OnModeLoaded(MiniGameID game) {
    const ModeRecord* mode = Hub().FindMode(game);
    if (!mode) Log::CannotHappen("{} has loaded, but this build has no such mode", game);
    OnModeLoaded(*mode);
}

void CommonLoadingPanel::OnModeLoaded(const ModeRecord& mode) {
    const Arrival& arrival = mode.arrival;
    if (!arrival.announce.empty()) Log::Info("{}", arrival.announce);
    if (arrival.logsActiveScene) Log::Info("Active scene hiện tại: {}", Scenes::Current().name());

    if (arrival.banner == Arrival::Banner::Hidden) AdManager::Instance()->Hide(AdsType::Banner);
    if (arrival.banner == Arrival::Banner::AtBottom) {
        AdManager::Instance()->UpdatePositionBanner(BannerPosition::BottomCenter);
    }

    if (arrival.hidesNextFrame) {
        Run(OnSceneLoadedAsync());
    } else {
        HideHub(!arrival.modeTurnsCameraOff);
        // There are three cases: 0 hides the panel at once, a value such as 1.5 hides it after
        // that many seconds, and no value leaves it up for the mode to hide.
        if (arrival.panelLingers == 0.0f) {
            Hide();
        } else if (arrival.panelLingers) {
            Run(HideAfter(*arrival.panelLingers));
        }
    }
    // Repeated here because with hidesNextFrame the call inside HideHub comes only a frame later.
    HideMREC();

    if (arrival.start) arrival.start();
    if (!arrival.placement.empty()) OfferInterstitial(arrival.placement);
}

}  // namespace Common
