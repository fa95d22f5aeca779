#pragma once

#include <functional>
#include <optional>

#include "engine/async/task.h"
#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/interface/zibbit_model.h"
#include "modes/lunvik/lunvik.h"
#include "modes/shared/display/zibbit_model.h"

namespace Lunvik {

class SkinOnMap;

/// The pedestal by the base upgrade: one zibbit model at a time, and a timer that the model's last video and each
/// new base level start again. An empty pedestal puts up the scene's kind at the start and at each round.
class SpawnZibbitForUpgrade : public Shared::ModelPedestal<ZibbitModel, ZibbitType> {
public:
    std::function<std::optional<ZibbitType>()> nextKind;  // what an empty pedestal shows; none leaves it empty

    void SetInfo();
    void SpawnZibbit(ZibbitType zibbitType);

    /// A new base level: the pedestal shows the kind that the new level asks for, and its timer starts again.
    void SpawnNewZibbitForLevelUpgrade();

private:
    void OnStart() override;
    void PutUpNext();
    Ref<ZibbitModel> TakeModel(ZibbitType type, Vec3 position) override;
    void GiveBackModel(ZibbitType type, const Ref<ZibbitModel>& model) override;
    void FillModel(ZibbitModel& model, ZibbitType zibbitType) override;
    void OnRound() override { PutUpNext(); }
};

/// A turntable with one zibbit model on it, that a finger turns by swiping on the left half of the screen.
class RenderModelManager : public Shared::ModelTurntable<ZibbitModel, ZibbitType> {
private:
    Ref<ZibbitModel> TakeModel(ZibbitType type, Vec3 position) override;
    void GiveBackModel(ZibbitType type, const Ref<ZibbitModel>& model) override;
    void OnUpdate() override { FollowSwipe(); }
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
