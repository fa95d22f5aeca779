/*
 * Runs a timed start sequence as a coroutine while the frame update turns the loading texts and
 * shows or hides the network panel. Both waits for outside services poll against time_count, which
 * isn't reset between them, so they share one span from the first frame: if the settings use it
 * up, the wait for advertising ends at its first check.
 */
#include "modes/lunvik/interface/startup/loading_scene.h"

#include "engine/async/tweens.h"
#include "engine/platform/application.h"
#include "hub/flow/loading_panel.h"
#include "modes/lunvik/interface/game_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/services.h"

namespace Lunvik {

void LoadingScene::OnUpdate() {
    time_count += Time::Delta();
    timer += Time::Delta();
    if (timer > TextInterval && !loadings.empty()) {
        timer = 0;
        loadingTxt->SetText(loadings[c]);
        // Wraps to the first text. An empty list never gets here, so the division is by at least
        // 1.
        c = (c + 1) % static_cast<int>(loadings.size());
    }
    if (!networkErrorPanel2) return;
    Application::IsNetworkReachable() ? networkErrorPanel2->SetHide() : networkErrorPanel2->SetShow();
}

Task LoadingScene::StartUp() {
    Application::SetTargetFrameRate(60);
    imgFill->SetFill(0);
    if (!loadings.empty()) loadingTxt->SetText(loadings.front());

    co_await Seconds(1);
    if (remoteConfigManager) remoteConfigManager->SetActive(true);
    co_await Until([this] {
        const auto remote = RemoteConfigManager::Instance();
        return (remote && remote->isFetchSuccess) || time_count > Patience;
    });
    co_await NextFrame();
    Log::SetThreshold(Log::Level::Error);
    TrackingManager::TrackUserProperty("is_developer", "false");
    if (const auto root = GameManager02::Instance()) root->GetRemoteConfig();
    // The bar runs on time alone and doesn't measure the waits.
    const Tween bar = FillTo(*imgFill, 1, timeProgress).SetEase(Ease::Linear);

    co_await Seconds(2);
    const auto ads = AdManager::Instance();
    co_await Until([&] { return (ads && ads->IsLoaded(AdsType::AppOpen)) || time_count > Patience; });
    // The app-open advertisement stays unshown: the player holds the ad-free state.
    co_await Seconds(0.2f);
    if (ads) ads->InitAdsInGame(false);
    // Stopped before the scene is replaced, since timeProgress may be longer than the waits were.
    bar.Kill();
    co_await Scenes::Load(HubSceneIndex, LoadMode::Single);
}

}  // namespace Lunvik
