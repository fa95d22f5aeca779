#include "hub/flow/start_up.h"

#include "engine/platform/application.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/services.h"

namespace Common {
namespace {

constexpr float Patience = 12;  // seconds from the first frame, for all outside services together
constexpr MiniGameID FirstMode = MiniGameID::Fendly;

}  // namespace

void CommonLoadScene::OnUpdate() {
    time_count += Time::Delta();
    Application::IsNetworkReachable() ? networkErrorPanel2->SetHide() : networkErrorPanel2->SetShow();
}

Task CommonLoadScene::StartUp() {
    object().root().KeepAcrossLoads();
    if (remoteConfigManager) remoteConfigManager->SetActive(false);
    Application::SetTargetFrameRate(60);
    imgFill->SetFill(0);
    texts->ShowFirst();
    co_await Seconds(1);

    co_await FetchConfiguration();
    const Tween bar = FillTo(*imgFill, 0.9f, timeProgress);
    co_await PrepareAdvertising();
    bar.Kill();

    co_await EnterFirstMode();
    imgFill->SetFill(1);
    co_await Seconds(0.2);
    object().root().Destroy();
}

Task CommonLoadScene::FetchConfiguration() {
    if (remoteConfigManager) remoteConfigManager->SetActive(true);
    const auto remote = RemoteConfigManager::Instance();
    co_await Until([&] { return (remote && remote->isFetchSuccess) || IsOutOfPatience(); });
    co_await NextFrame();
    Log::SetThreshold(Log::Level::Error);
    TrackingManager::TrackUserProperty("is_developer", "false");
    Hub().GetRemoteConfig();
}

Task CommonLoadScene::PrepareAdvertising() {
    const auto ads = AdManager::Instance();
    co_await Seconds(2);
    co_await Until([&] { return ads->IsLoaded(AdsType::AppOpen) || IsOutOfPatience(); });
    co_await Seconds(2);
    ads->InitAdsInGame(false);
    ads->OnFake(true, true, true, false);  // only rewarded videos stay live
}

Task CommonLoadScene::EnterFirstMode() {
    co_await Scenes::Load(HubSceneIndex, LoadMode::Single);
    co_await NextFrame();
    co_await HubUI().commonLoadingPanel->UniLoadSilent(FirstMode);
}

bool CommonLoadScene::IsOutOfPatience() const {
    return time_count > Patience;
}

}  // namespace Common
