#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/panels/select_mode_panel.h"
#include "services/services.h"

namespace Common {
namespace {

void HideMREC() {
    AdManager::Instance()->Hide(AdsType::MREC);
}

/// All of the hub but its loading panel.
void HideHub() {
    HideMREC();
    HubUI().SetActionCamera(false);
    HubUI().slectModePanel->Hide();
}

void LogActiveScene() {
    Log::Info("Active scene hiện tại: {}", Scenes::Current().name());
}

void HideHubNextFrame(CommonLoadingPanel& panel, const std::string& placement) {
    panel.Run(panel.OnSceneLoadedAsync());
    HideMREC();
    OfferInterstitial(placement);
}

}  // namespace

Task CommonLoadingPanel::OnSceneLoadedAsync() {
    co_await NextFrame();
    HideHub();
    Hide();
}

Task CommonLoadingPanel::UniWaitDisiableLoading() {
    co_await Seconds(1);
    if (!leaving) Hide();
}

void CommonLoadingPanel::FendlyLoaded() {
    HideHubNextFrame(*this, "select_fendly_mode");
}

void CommonLoadingPanel::KelvoraLoaded() {
    HideHubNextFrame(*this, "select_kelvorar_mode");
}

void CommonLoadingPanel::DravikLoaded() {
    HideHubNextFrame(*this, "select_dravik_mode");
}

void CommonLoadingPanel::LunvikLoaded() {
    AdManager::Instance()->UpdatePositionBanner(BannerPosition::BottomCenter);
    HideHubNextFrame(*this, "select_lunvik_mode");
}

void CommonLoadingPanel::OrmundLoaded() {
    Log::Info("<color>Load Ormund mode complete!</color>");
    AdManager::Instance()->Hide(AdsType::Banner);
    HideHub();
    Hide();
    OfferInterstitial("select_zibbit_mode");
}

void CommonLoadingPanel::OnPavrelLoaded() {
    LogActiveScene();
    HideHub();
    Hide();
    OfferInterstitial("select_pavrel_mode");
}

void CommonLoadingPanel::OnVannochLoaded() {
    LogActiveScene();
    HideHub();
    Run(UniWaitDisiableLoading());
    OfferInterstitial("select_vannoch_mode");
}

void CommonLoadingPanel::OnGlastorLoaded(const std::function<void()>& playChapter) {
    LogActiveScene();
    HideHub();
    playChapter();
    OfferInterstitial("select_glastor_mode");
}

void CommonLoadingPanel::OnRuskelLoaded(const std::function<void()>& playChapter) {
    LogActiveScene();
    HideMREC();
    HubUI().slectModePanel->Hide();
    playChapter();
    OfferInterstitial("select_ruskel_mode");
}

}  // namespace Common
