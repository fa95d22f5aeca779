#include "hub/flow/start_up.h"

#include <utility>

#include "art/characters/character.h"
#include "art/items/item.h"
#include "art/ui/flags.h"
#include "art/ui/sprites.h"
#include "art/zibbits/zibbit.h"
#include "engine/platform/application.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/services.h"

namespace Common {
namespace {

constexpr int StartUpSceneIndex = 0;  // the catalogue's first scene, loaded as the game launches
constexpr float Patience = 12;        // seconds from the first frame, for all outside services together
constexpr int SpritesPerFrame = 2;    // about a millisecond of painting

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
    Run(PaintSpritesAhead());
    co_await Seconds(1);

    co_await FetchConfiguration();
    BuildFirstModeAhead();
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

// The first mode is built behind the start-up screen while the advertising is prepared, a few pieces a frame, so that
// no frame of start-up stalls on it. The start-up scene's end and the hub's load are asked for first and held, so that
// they come before the mode; the mode wakes when it used to be loaded in one frame, so the game starts as before.
void CommonLoadScene::BuildFirstModeAhead() {
    const ModeRecord* mode = Hub().StartUpMode();
    const SceneRecord* startUp = Scenes::Lookup(StartUpSceneIndex);
    if (const Ref<Scene> scene = startUp ? Scenes::Named(startUp->name) : nullptr) {
        startUpGone = Scenes::Unload(scene).Hold();
    }
    hubLoad = Scenes::Load(HubSceneIndex, LoadMode::Additive).Hold();
    if (mode && !mode->loader) firstMode = Scenes::Load(mode->scene.name, LoadMode::Beside).Hold();
}

Task CommonLoadScene::EnterFirstMode() {
    // In place of a load of the hub that ends every other scene.
    startUpGone.Hold(false);
    co_await hubLoad.Hold(false);
    co_await NextFrame();
    const ModeRecord* mode = Hub().StartUpMode();
    if (!mode) co_return;
    co_await HubUI().commonLoadingPanel->UniLoadSilent(mode->id, std::exchange(firstMode, {}));
}

// The interface's surfaces and icons are painted, the zibbits', the characters' and the items' meshes built, and the
// leaderboards' flags painted, a few a frame while start-up waits on the outside services. The hub and every mode then
// find them ready: no frame that builds a scene or wakes a mode's houses makes dozens at once, and the first bots to
// come out with their slaps do not build the slaps there. The first frame, which builds the title screen, paints
// none; the next makes the hub's sprite collection, which nothing shows before the hub.
Task CommonLoadScene::PaintSpritesAhead() {
    co_await NextFrame();
    if (collectHubSprites) collectHubSprites();
    co_await NextFrame();
    int painted = 0;
    const auto breathe = [&] { return ++painted % SpritesPerFrame == 0; };
    for (int surface = 0; surface <= static_cast<int>(Art::Surface::Rays); ++surface) {
        Art::SurfaceSprite(static_cast<Art::Surface>(surface));
        if (breathe()) co_await NextFrame();
    }
    for (const std::string& name : Art::IconNames()) {
        Art::Icon(name);
        if (breathe()) co_await NextFrame();
    }
    for (const std::string& name : Art::ZibbitNames()) {
        Art::ZibbitMeshes(name);
        if (breathe()) co_await NextFrame();
    }
    while (Art::BuildNextSkin()) {
        if (breathe()) co_await NextFrame();
    }
    // An item's model takes about as long to build as two sprites to paint: one a frame.
    for (const std::string& name : Art::ItemNames()) {
        Art::PrepareItem(name);
        co_await NextFrame();
    }
    while (Art::PaintNextFlag()) {
        if (breathe()) co_await NextFrame();
    }
}

bool CommonLoadScene::IsOutOfPatience() const {
    return time_count > Patience;
}

}  // namespace Common
