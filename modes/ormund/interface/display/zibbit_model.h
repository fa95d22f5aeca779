#pragma once

#include "engine/async/task.h"
#include "modes/ormund/interface/data/tables.h"
#include "modes/ormund/ormund.h"
#include "modes/shared/display/zibbit_model.h"

namespace Ormund {

/// The offer by the house upgrade point, and the preview of the zibbit book. Its last video starts the count again
/// and gives nothing.
class ZibbitModel : public Shared::ZibbitModelBase<ZibbitType, RawZibbit> {
public:
    void OnRewardComplete() override;
};

/// The turntable of the zibbit book: one model on it, which a finger turns by swiping on the left half of the screen
/// while the book is open.
class RenderModelManager : public TickableBehaviour {
public:
    Ref<ZibbitModel> _currentModel;
    Ref<Transform> modelParent;
    Vec2 swipeStartPos{};
    bool isSwiping = false;
    Ref<Object> collectionPanel;  // the swipe turns the model only while this is active
    Ref<Object> cameraModel;      // its own view of the model, for the book's close-up

    static constexpr float DegreesPerPixel = -0.3f;

    /// Does not take off a model already shown: the caller removes that first.
    void InitModel(ZibbitType type);
    /// `type` is that of the model shown.
    void RemoveModel(ZibbitType type);
    void SetRotateModel();

private:
    void OnTickableUpdated(float dt) override;
};

/// The player's house upgrade point: it can stand a zibbit offer there, take it away, and hand the player a zibbit
/// for free. Its timer starts again with each of those.
class SpawnZibbitForUpgrade : public Component {
public:
    Ref<ZibbitModel> _currentModel;
    Ref<Transform> posSpawn;
    float _wait = 0;  // seconds
    std::vector<ZibbitType> listZibbitType;
    ZibbitType type{};

    void SetInfo();
    void InitModel(ZibbitType zibbitType);
    void RemoveModel(ZibbitType zibbitType);
    void ResetCoroutineSpawn();
    void SpawnNewZibbitForLevelUpgrade();
    void SpawnZibbit(ZibbitType zibbitType);

    bool IsTimerRunning() const { return _coroutineSpawnZibbit.IsRunning(); }

private:
    Task TimerRoutine();
    Task Restart(bool clearsList);
    Task UniSpawnZibbit(ZibbitType zibbitType);

    TaskHandle _coroutineSpawnZibbit;
};

}  // namespace Ormund
