#pragma once

#include "hub/enums.h"
#include "modes/quarrow/data/enums.h"
#include "modes/shared/pool/template_pool.h"

namespace Quarrow {

class AgentController;
class Effect;
class PlayerController;
class ZibbitModel;

/// The templates of the mode: a player and a runner for every skin, and the effects that slaps leave on runners.
class ObjectPool {
public:
    Shared::TemplatePool<CharacterType, PlayerController> Players;
    Shared::TemplatePool<CharacterType, AgentController> Agents;
    Shared::TemplatePool<DamageEffectType, Effect> effects;
    std::vector<CharacterType> agentTypes;  // the keys of `Agents`
    Shared::TemplatePool<ZibbitType, ZibbitModel> _ZibbitModels;

    bool TryGetPlayerPrefab(CharacterType type);
    Ref<PlayerController> InstantiatePlayerController(CharacterType type, Vec3 position, Quat rotation);
    void DestroyPlayerController(CharacterType type, Ref<PlayerController> player);

    /// The burst where the player appears.
    void InstantiatePlayerSpawnEffect(Vec3 position);

    Ref<ZibbitModel> InstantiateZibbitModel(ZibbitType type, Vec3 position);
    void DestroyZibbitModel(ZibbitType type, Ref<ZibbitModel> model);

    /// One unit above `parent` when there is one, and never attached to it. It goes back by itself.
    Ref<Effect> InstantiateEffect(DamageEffectType type, Vec3 position, Ref<Transform> parent = {});

    /// The hit now, and its burst after `delay` seconds: over the parent if it is still there, else where the hit was.
    void SpawnEffectSequence(DamageEffectType hit, DamageEffectType explosion, Vec3 position, float delay,
                             Ref<Transform> parent);
};

}  // namespace Quarrow
