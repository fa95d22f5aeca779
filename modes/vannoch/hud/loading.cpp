/*
 * Runs the loading screen: it fills a bar while waiting in turn for the remote config and the
 * opening ad, and toggles the network error panel every frame.
 */
#include "modes/vannoch/hud/loading.h"

#include "engine/platform/application.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/services.h"

namespace Vannoch {

void Loading::OnUpdate() {
    time_count += Time::Delta();
    networkErrorPanel2->object().SetActive(!Application::IsNetworkReachable());
}

Task Loading::Load() {
    constexpr float Patience = 10;  // seconds, for all outside services together
    Application::SetTargetFrameRate(60);
    imgFill->SetFill(0);
    texts->ShowFirst();
    const Tween bar = FillTo(*imgFill, 0.66f, timeProgress).SetEase(Ease::OutCubic);
    co_await Seconds(1);

    remoteConfigManager->SetActive(true);
    // Both waits share one clock that started with the screen. If the config arrives at 7 seconds,
    // the ad has about 3 left.
    co_await Until([this] {
        const auto remote = RemoteConfigManager::Instance();
        return (remote && remote->isFetchSuccess) || time_count > Patience;
    });
    co_await EndOfFrame();

    Log::SetThreshold(Log::Level::Error);
    TrackingManager::TrackUserProperty("is_developer", "false");
    const auto ads = AdManager::Instance();
    co_await Until([&] { return ads->IsLoaded(AdsType::AppOpen) || time_count > Patience; });
    ads->ShowAdsOpenFirt();
    co_await Seconds(0.2);

    ads->InitAdsInGame(false);
    // The first tween is stopped so that two don't drive the same fill.
    bar.Kill();
    co_await FillTo(*imgFill, 1, 0.5f);
}

}  // namespace Vannoch
