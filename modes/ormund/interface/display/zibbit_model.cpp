/*
 * Puts zibbits on show and hands them out, with ObjectPool as the source of the models and
 * monsters. The turntable and the upgrade point each supply the take and give-back steps for their
 * shared bases, so a model returns to the pool it was taken from. SpawnZibbit is the other path:
 * it starts a coroutine that prepares a live monster and passes it to the player's buying action.
 */
#include "modes/ormund/interface/display/zibbit_model.h"

#include "engine/physics/collider.h"
#include "hub/analytics.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/zibbit_monster.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/tracking_manager.h"

namespace Ormund {

// The offer counts and starts over; it gives nothing.
void ZibbitModel::OnRewardComplete() {
    if (progressReward) progressReward->ResetProcess();
    // With a Reward of 3 the count goes 1, 2, then 0 again.
    if (++currentReward >= rawZibbit.Reward) currentReward = 0;
    AdsBonusRewardPanel::ResetShowInter();
    WriteCount();
    TessarGame::Tracking::TrackingManager::TrackEvent("show_reward", "mode", Common::CurrentModeName());
}

// The turntable

Ref<ZibbitModel> RenderModelManager::TakeModel(ZibbitType type, Vec3 position) {
    return ObjectPool::Instance().InstantiateZibbitModel(type, position);
}

void RenderModelManager::GiveBackModel(ZibbitType type, const Ref<ZibbitModel>& model) {
    ObjectPool::Instance().DestroyZibbitModel(type, model);
}

void RenderModelManager::OnTickableUpdated(float /*dt*/) {
    // A turntable without a collectionPanel keeps following the swipe; only a panel that is set
    // and inactive stops it.
    if (collectionPanel && !collectionPanel->IsActive()) return;
    FollowSwipe();
}

// The upgrade point

void SpawnZibbitForUpgrade::SetInfo() {
    // RoundTime answers from _wait, so the setting goes in before the timer starts.
    _wait = Manager().gameConfig.timeSpawnZibbitUpgrade;
    StartTimer();
    posSpawn = Root().PlayerHouse().zibbitUpgradePoint;
}

Ref<ZibbitModel> SpawnZibbitForUpgrade::TakeModel(ZibbitType type, Vec3 position) {
    return ObjectPool::Instance().InstantiateZibbitModel(type, position);
}

void SpawnZibbitForUpgrade::GiveBackModel(ZibbitType type, const Ref<ZibbitModel>& model) {
    ObjectPool::Instance().DestroyZibbitModel(type, model);
}

void SpawnZibbitForUpgrade::FillModel(ZibbitModel& model, ZibbitType zibbitType) {
    model.rawZibbit = Manager().GetRawZibbit(zibbitType);
}

void SpawnZibbitForUpgrade::SpawnZibbit(ZibbitType zibbitType) {
    Run(UniSpawnZibbit(zibbitType));
}

// A free zibbit, bought by the player's own action: it walks to a free slot, or the player hears that none is.
Task SpawnZibbitForUpgrade::UniSpawnZibbit(ZibbitType zibbitType) {
    ResetCoroutineSpawn();
    if (!posSpawn) co_return;
    const auto zibbit = ObjectPool::Instance().InstantiateZibbitMonster(zibbitType, posSpawn->position());
    if (!zibbit) co_return;
    // A copy, so the row stays good across the wait below.
    const RawZibbit row = Manager().GetRawZibbit(zibbitType);
    if (zibbit->agent) zibbit->agent->SetEnabled(false);
    zibbit->object().SetActive(false);
    co_await Frames(3);
    // Either may be gone after three frames, so both are checked again before use.
    if (!zibbit || !posSpawn) co_return;
    zibbit->transform().SetPose(posSpawn->position(), posSpawn->rotation());
    zibbit->object().SetActive(true);
    zibbit->SetInfo(row);
    // The agent comes back on only after the zibbit stands at its final pose.
    if (zibbit->agent) zibbit->agent->SetEnabled(true);
    if (zibbit->triggerCollider) zibbit->triggerCollider->SetEnabled(true);
    if (zibbit->infoTxt) zibbit->infoTxt->object().SetActive(true);
    zibbit->isFree = true;
    const auto player = Root()._pThirdPersonController;
    if (!player || !player->_pThirdPersonAction) co_return;
    // The action must hold the zibbit before it is told to buy.
    player->_pThirdPersonAction->SetBuyZibbitMonster(zibbit);
    player->_pThirdPersonAction->OnBuyZibbitMonster();
}

}  // namespace Ormund
