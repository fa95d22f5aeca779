#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/lunvik.h"
#include "modes/ormund/interface/data/tables.h"

namespace Engine {
class MeshRenderer;
class WorldText;
}  // namespace Engine

namespace Lunvik {

class ProgressReward;

/// A zibbit on a pedestal with a ring at its feet. Each video watched in the ring counts, on the model only; the
/// count that the row asks for takes the model away, and the pedestal waits for the next one. Nothing is granted.
/// The same model, ring hidden, turns on a turntable as a preview.
class ZibbitModel : public Component {
public:
    ZibbitType type{};
    Ref<ProgressReward> progressReward;
    Ref<Engine::WorldText> txtInfoReward;
    int currentReward = 0;
    RawZibbit rawZibbit;
    std::vector<Ref<Engine::MeshRenderer>> animators;

    static std::string Placement(ZibbitType type) { return "watch_ads_zibbit" + EnumName(type); }

    /// On its pedestal, counting from 0, at twice its size.
    void SetInfo();
    void Action();
    void OnRewardComplete();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void WriteCount();
};

}  // namespace Lunvik
