#include "modes/ormund/interface/loading_scene.h"

#include "hub/flow/loading_panel.h"
#include "hub/flow/ui_manager.h"
#include "modes/ormund/interface/game_manager.h"

namespace Ormund {

Task LoadingScene::Begin() {
    // On the first entry the manager comes with the scene, and reads the profile itself.
    if (const auto manager = GameManager::Instance()) manager->InitPlayerProfile();
    co_await NextFrame();
    LoadScene();
}

void LoadingScene::LoadScene() {
    const auto hub = CommonUIManager::Instance();
    if (!hub || !hub->commonLoadingPanel) return;
    hub->commonLoadingPanel->LoadMiniGame(std::string(Address), 0, {this, &LoadingScene::OrmundNormal});
}

void LoadingScene::OrmundNormal() {
    // The panel's unloading step would free the scene that has just come in, which is the mode itself: it is left
    // loaded, and the hub makes way after the same second.
    After(1, [this] { OnUnloaded(); });
}

void LoadingScene::OnUnloaded() {
    if (const auto hub = CommonUIManager::Instance()) {
        hub->SetActionCamera(false);
        if (hub->commonLoadingPanel) hub->commonLoadingPanel->Hide();
    }
    object().Destroy();
}

}  // namespace Ormund
