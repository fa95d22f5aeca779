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
    if (_currentModel || !nextKind) return;
    if (const auto kind = nextKind()) InitModel(*kind);
}

void SpawnZibbitForUpgrade::SetInfo() {
    _wait = GameManager02::Instance()->gameConfig.timeSpawnZibbitUpgrade;
    _coroutineSpawnZibbit.Stop();
    _coroutineSpawnZibbit = Run(TimerRoutine());
}

Task SpawnZibbitForUpgrade::TimerRoutine() {
    // It goes round for as long as the pedestal stands, or until it is started again.
    while (true) {
        if (_wait > 0) {
            co_await Seconds(_wait);
        } else {
            co_await NextFrame();
        }
        listZibbitType.clear();
        PutUpNext();
    }
}

void SpawnZibbitForUpgrade::InitModel(ZibbitType zibbitType) {
    if (!posSpawn) return;
    const auto model = Pool().InstantiateZibbitModel(zibbitType, posSpawn->position());
    if (!model) return;
    if (const RawZibbit* row = GameManager02::Instance()->tables.rawZibbitData.Find(zibbitType)) {
        model->rawZibbit = *row;
    }
    model->object().SetParent(posSpawn);
    model->SetInfo();
    _currentModel = model;
}

void SpawnZibbitForUpgrade::RemoveModel(ZibbitType zibbitType) {
    if (!_currentModel) return;
    _currentModel->transform().SetLocalScale(1);
    Pool().DestroyZibbitModel(zibbitType, _currentModel);
    _currentModel = {};
}

Task SpawnZibbitForUpgrade::Restart(bool onlyWithModel) {
    _coroutineSpawnZibbit.Stop();
    co_await NextFrame();
    if (onlyWithModel) listZibbitType.clear();
    _coroutineSpawnZibbit = Run(TimerRoutine());
}

void SpawnZibbitForUpgrade::SpawnZibbit(ZibbitType /*zibbitType*/) {
    Run(Restart(false));
}

void SpawnZibbitForUpgrade::SpawnNewZibbitForLevelUpgrade() {
    if (_currentModel) Run(Restart(true));
}

// The turntable

void RenderModelManager::InitModel(ZibbitType zibbitType) {
    if (!modelParent) return;
    const auto model = Pool().InstantiateZibbitModel(zibbitType, modelParent->position());
    if (!model) return;
    Shared::StandOnTurntable(*model, *modelParent);
    _currentModel = model;
}

void RenderModelManager::RemoveModel(ZibbitType zibbitType) {
    if (!_currentModel) return;
    Pool().DestroyZibbitModel(zibbitType, _currentModel);
    _currentModel = {};
}

void RenderModelManager::SetRotateModel() {
    if (modelParent) modelParent->SetRotation(Yaw(180));
}

void RenderModelManager::OnUpdate() {
    if (modelParent) Shared::TurnBySwipe(*modelParent, DegreesPerPixel, isSwiping, swipeStartPos);
}

// The outfit pads

// Each pad hides itself once its outfit is owned, and otherwise shows its count.
void SkinManager::Init() {
    for (const auto& skin : skinOnMaps) {
        if (skin) skin->Init();
    }
}

}  // namespace Lunvik
