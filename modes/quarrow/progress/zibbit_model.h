#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/ui/world_text.h"
#include "modes/quarrow/data/zibbits.h"
#include "modes/shared/display/zibbit_model.h"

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
class SpawnZibbitForUpgrade : public Shared::ModelPedestal<ZibbitModel, ZibbitType> {
public:
    void SetInfo() {}
    void InitModel(ZibbitType) {}
    void SpawnZibbit(ZibbitType) {}

private:
    Ref<ZibbitModel> TakeModel(ZibbitType type, Vec3 position) override;
    void GiveBackModel(ZibbitType type, const Ref<ZibbitModel>& model) override;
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
