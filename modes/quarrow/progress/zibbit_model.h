#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/ui/world_text.h"
#include "modes/quarrow/data/zibbits.h"

namespace Engine {
class MeshRenderer;
}

namespace Quarrow {

using Engine::WorldText;

/// A zibbit shown in the world with a line over it: the one just found, as it hops up over the player.
class ZibbitModel : public Component {
public:
    ZibbitType type{};
    Ref<WorldText> txtInfoReward;
    int currentReward = 0;
    std::optional<RawQWZibbit> rawZibbit;
    std::vector<Ref<MeshRenderer>> animators;
};

/// Shows the zibbit just found over the finder's head, with its name, and takes it back to the pool.
void RevealFoundZibbit(ZibbitType type, Ref<Transform> finder);

/// A stand that would show the next zibbit of an upgrade; on the courses nothing upgrades, so it shows none.
class SpawnZibbitForUpgrade : public Component {
public:
    Ref<ZibbitModel> _currentModel;
    Ref<Transform> posSpawn;
    float _wait = 0;  // seconds
    std::vector<ZibbitType> listZibbitType;
    ZibbitType type{};

    void SetInfo() {}
    void InitModel(ZibbitType) {}
    void RemoveModel(ZibbitType zibbitType);
    void ResetCoroutineSpawn();
    void SpawnNewZibbitForLevelUpgrade();
    void SpawnZibbit(ZibbitType) {}

private:
    Task SpawnRoutine();
    Task Restart(bool onlyWithModel);

    TaskHandle _coroutineSpawnZibbit;
};

/// Flags by name, with a plain one for a name that has none.
struct FlagDataCollection {
    std::map<std::string, Sprite> FlagDictionary;
    Sprite whiteFlag;

    void GetData() { FlagDictionary = {}; }
};

/// A component of the mode's that does nothing by itself.
class QW_Base : public Component {};

}  // namespace Quarrow
