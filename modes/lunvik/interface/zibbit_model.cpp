#include "modes/lunvik/interface/zibbit_model.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "hub/kit/progress_reward.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/display_models.h"
#include "modes/lunvik/world/game_controller.h"
#include "services/ads/ad_manager.h"

namespace Lunvik {
namespace {

constexpr int InterfaceLayer = 5;  // drawn with the panels, out of reach of the world's triggers

}  // namespace

void ZibbitModel::OnWake() {
    animators = object().FindAllInChildren<Engine::MeshRenderer>(Engine::Inactive::Include);
    for (const auto& mesh : animators) mesh->object().SetLayer(InterfaceLayer);
}

void ZibbitModel::OnEnable() {
    if (progressReward) progressReward->action.Add(this, &ZibbitModel::Action);
}

void ZibbitModel::OnDisable() {
    if (progressReward) progressReward->action.Remove(this);
}

// Anyone tagged as the player fills it, hit or not.
void ZibbitModel::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player) && progressReward && progressReward->object().IsActive()) {
        progressReward->StartFillAsync();
    }
}

void ZibbitModel::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player) && progressReward) progressReward->StopFillAsync();
}

void ZibbitModel::SetInfo() {
    currentReward = 0;
    transform().SetLocalScale(2);
    if (progressReward) progressReward->object().SetActive(true);
    transform().SetLocalPosition({});
    transform().SetLocalRotation({});
    WriteCount();
    object().SetActive(true);
}

void ZibbitModel::Action() {
    Orl::Ads::ShowRewarded(Placement(type), {this, &ZibbitModel::OnRewardComplete});
}

void ZibbitModel::OnRewardComplete() {
    if (progressReward) progressReward->ResetProcess();
    if (++currentReward >= rawZibbit.Reward) {
        currentReward = 0;
        const auto controller = GameControllerZibbit::Instance();
        if (controller && controller->_spawnZibbitForUpgrade) {
            auto& spawner = *controller->_spawnZibbitForUpgrade;
            spawner.RemoveModel(type);
            spawner.SpawnZibbit(type);
        }
    }
    WriteCount();
    RewardGranted();
}

void ZibbitModel::WriteCount() {
    if (progressReward) progressReward->SetTextInfoReward(currentReward, rawZibbit.Reward);
}

}  // namespace Lunvik
