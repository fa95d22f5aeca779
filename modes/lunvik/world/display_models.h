#pragma once

#include <functional>
#include <optional>

#include "engine/async/task.h"
#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

class SkinOnMap;
class ZibbitModel;

/// The pedestal by the base upgrade: one zibbit model at a time, and a timer that the model's last video and each
/// new base level start again. An empty pedestal puts up the scene's kind at the start and at each round.
class SpawnZibbitForUpgrade : public Component {
public:
    Ref<ZibbitModel> _currentModel;
    Ref<Transform> posSpawn;
    float _wait = 0;  // seconds; none built waits a frame
    std::vector<ZibbitType> listZibbitType;
    ZibbitType type{};
    std::function<std::optional<ZibbitType>()> nextKind;  // what an empty pedestal shows; none leaves it empty

    void SetInfo();
    /// That kind's model on the pedestal, counting its videos from 0.
    void InitModel(ZibbitType zibbitType);
    /// Back to the pool at its own size.
    void RemoveModel(ZibbitType zibbitType);
    void SpawnZibbit(ZibbitType zibbitType);
    void SpawnNewZibbitForLevelUpgrade();

    bool IsTimerRunning() const { return _coroutineSpawnZibbit.IsRunning(); }

private:
    void OnStart() override;
    void PutUpNext();
    Task TimerRoutine();
    Task Restart(bool onlyWithModel);

    TaskHandle _coroutineSpawnZibbit;
};

/// A turntable with one zibbit model on it, that a finger turns by swiping on the left half of the screen.
class RenderModelManager : public Component {
public:
    Ref<ZibbitModel> _currentModel;
    Ref<Transform> modelParent;
    Vec2 swipeStartPos{};
    bool isSwiping = false;

    static constexpr float DegreesPerPixel = -0.3f;

    void InitModel(ZibbitType zibbitType);
    void RemoveModel(ZibbitType zibbitType);
    void SetRotateModel();

private:
    void OnUpdate() override;
};

/// The map's pads of the mode's own outfits: a pad stands only while its outfit is not owned.
class SkinManager : public Component {
public:
    std::vector<Ref<SkinOnMap>> skinOnMaps;

    /// At the start, and after every outfit reward.
    void Init();

private:
    void OnStart() override { Init(); }
};

}  // namespace Lunvik
