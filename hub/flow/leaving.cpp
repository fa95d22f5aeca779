#include "core/ui/ui_panel.h"
#include "engine/physics/physics.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"

namespace Common {
namespace {

constexpr float FullBarTime = 0.5f;  // seconds that the panel stays once its bar is full

}  // namespace

TaskHandle CommonLoadingPanel::UnloadCurrentMiniGame(Callback<> onComplete, bool hidesPanel) {
    if (IsBusy()) return {};
    leaving = true;
    return Hub().Run(ReturnToHub(this, std::move(onComplete), hidesPanel));
}

Task CommonLoadingPanel::ReturnToHub(Ref<CommonLoadingPanel> oldPanel, Callback<> onComplete, bool hidesPanel) {
    const MiniGameID left = oldPanel->miniGame;
    co_await oldPanel->UnloadHeldScene();
    const SceneOperation hubLoad = Scenes::Load(HubSceneIndex, LoadMode::Single).Hold();
    co_await oldPanel->RunBar().Unscaled();
    co_await hubLoad.Hold(false);

    // The mode ran on behind the panel, and may have begun a loop or stopped the clock since it was left. What it set
    // for the whole world goes back to what the hub knows, whether or not its clean-up saw to it.
    AudioManager::Instance()->StopGameLoopSound();
    Time::SetScale(1);
    Physics::RestoreDefaults();

    // The new hub's panel takes over from the old one within the frame.
    const auto panel = HubUI().commonLoadingPanel;
    panel->UpdateGameInfoUI(left);
    panel->imgFill->SetFill(1);
    panel->UiElement().Show(true);
    onComplete();
    if (!hidesPanel) co_return;
    co_await Seconds(FullBarTime);
    if (panel) panel->Hide();
}

Task CommonLoadingPanel::UnloadHeldScene() {
    UpdateGameInfoUI(miniGame);
    Show();
    Time::SetScale(1);
    AudioManager::Instance()->StopGameLoopSound();
    if (!heldScene) co_return;
    co_await Scenes::Unload(std::exchange(heldScene, {}));  // should it fail, the load of the hub drops the scene
    Log::Info("Đã dọn dẹp bộ nhớ remote.");
}

Task CommonLoadingPanel::UniUnloadCurrentMiniGameRemote(Callback<> onUnloadComplete) {
    co_await Seconds(1);
    if (heldScene) {
        const SceneOperation unload = Scenes::Unload(heldScene);
        co_await unload;
        if (!unload.Succeeded()) co_return Log::Error("Gỡ scene thất bại!");
        Log::Info("<color=green>Đã gỡ scene thành công!</color>");
    } else {
        Log::Warning("Không có Scene nào đang được quản lý để Unload.");
    }
    onUnloadComplete();
}

Task CommonLoadingPanel::UniLoadingEffect(Callback<> onComplete) {
    Time::SetScale(1);
    Show();
    co_await RunBar();
    onComplete();
    co_await Seconds(FullBarTime);
    Hide();
}

}  // namespace Common
