/*
 * Shows zibbit models on the upgrade pedestal and on the turntable, and sets up the outfit pads.
 * The base classes run the stands, while the overrides here take a model from the pool and give it
 * back under its kind. The pedestal asks nextKind what to show and leaves a standing model alone
 * unless the kind changes.
 */
#include "modes/lunvik/world/display_models.h"

#include "hub/kit/progress_reward.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/offers.h"
#include "modes/lunvik/interface/zibbit_model.h"
#include "modes/lunvik/world/pool.h"

namespace Lunvik {

// The pedestal by the base upgrade

void SpawnZibbitForUpgrade::OnStart() {
    if (!nextKind) return;
    SetInfo();
    PutUpNext();
}

void SpawnZibbitForUpgrade::PutUpNext() {
    // Rounds come here too, so a model that already stands is kept. An unset nextKind must not be
    // called, as an empty std::function throws.
    if (_currentModel || !nextKind) return;
    if (const auto kind = nextKind()) InitModel(*kind);
}

void SpawnZibbitForUpgrade::SetInfo() {
    _wait = GameManager02::Instance()->gameConfig.timeSpawnZibbitUpgrade;
    StartTimer();
}

Ref<ZibbitModel> SpawnZibbitForUpgrade::TakeModel(ZibbitType type, Vec3 position) {
    return Pool().InstantiateZibbitModel(type, position);
}

void SpawnZibbitForUpgrade::GiveBackModel(ZibbitType type, const Ref<ZibbitModel>& model) {
    Pool().DestroyZibbitModel(type, model);
}

void SpawnZibbitForUpgrade::FillModel(ZibbitModel& model, ZibbitType zibbitType) {
    if (const RawZibbit* row = GameManager02::Instance()->tables.rawZibbitData.Find(zibbitType)) model.rawZibbit = *row;
}

void SpawnZibbitForUpgrade::SpawnNewZibbitForLevelUpgrade() {
    const auto kind = nextKind ? nextKind() : std::nullopt;
    // Only a standing model is swapped here, and one of the right kind stays. With no kind to
    // show, the old model goes and the pedestal is left empty.
    if (_currentModel && (!kind || _currentModel->type != *kind)) {
        RemoveModel(_currentModel->type);
        if (kind) InitModel(*kind);
    }
    ModelPedestal::SpawnNewZibbitForLevelUpgrade();
}

void SpawnZibbitForUpgrade::SpawnZibbit(ZibbitType /*zibbitType*/) {
    ResetCoroutineSpawn();
}

// The turntable

Ref<ZibbitModel> RenderModelManager::TakeModel(ZibbitType type, Vec3 position) {
    return Pool().InstantiateZibbitModel(type, position);
}

void RenderModelManager::GiveBackModel(ZibbitType type, const Ref<ZibbitModel>& model) {
    Pool().DestroyZibbitModel(type, model);
}

// The outfit pads

// Each pad hides itself once its outfit is owned, and otherwise shows its count.
void SkinManager::Init() {
    for (const auto& skin : skinOnMaps) {
        if (skin) skin->Init();
    }
}

}  // namespace Lunvik
