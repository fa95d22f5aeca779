#pragma once

#include "engine/async/task.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/display/zibbit_model.h"
#include "modes/shared/houses/tables.h"

namespace Ormund {

/// The offer by the house upgrade point, and the preview of the zibbit book. Its last video starts the count again
/// and gives nothing.
class ZibbitModel : public Shared::ZibbitModelBase<ZibbitType, RawZibbit> {
public:
    void OnRewardComplete() override;
};

/// The turntable of the zibbit book: one model on it, which a finger turns by swiping on the left half of the screen
/// while the book is open.
class RenderModelManager : public Shared::ModelTurntable<ZibbitModel, ZibbitType, TickableBehaviour> {
public:
    Ref<Object> collectionPanel;  // the swipe turns the model only while this is active
    Ref<Object> cameraModel;      // its own view of the model, for the book's close-up

private:
    Ref<ZibbitModel> TakeModel(ZibbitType type, Vec3 position) override;
    void GiveBackModel(ZibbitType type, const Ref<ZibbitModel>& model) override;
    void OnTickableUpdated(float dt) override;
};

/// The player's house upgrade point: it can stand a zibbit offer there, take it away, and hand the player a zibbit
/// for free. Its timer starts again with each of those.
class SpawnZibbitForUpgrade : public Shared::ModelPedestal<ZibbitModel, ZibbitType> {
public:
    void SetInfo();
    void SpawnZibbit(ZibbitType zibbitType);

private:
    Ref<ZibbitModel> TakeModel(ZibbitType type, Vec3 position) override;
    void GiveBackModel(ZibbitType type, const Ref<ZibbitModel>& model) override;
    void FillModel(ZibbitModel& model, ZibbitType zibbitType) override;
    float RoundTime() const override { return std::max(_wait, 1.0f); }  // a bad setting cannot make it spin
    Task UniSpawnZibbit(ZibbitType zibbitType);
};

}  // namespace Ormund
