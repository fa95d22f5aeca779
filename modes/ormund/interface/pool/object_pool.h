#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/pool/template_pool.h"

namespace Ormund {
class BearTrap;
class BotController;
class GunTurret;
class OrmundShopPanel;
class PetController;
class RewardStand;
class SpikeTrap;
class VehicleController;
class VehicleForBot;
class pThirdPersonController;
class ZibbitModel;
class ZibbitMonster;
}  // namespace Ormund

/// Everything that the mode spawns. The normal world's zibbits and the second world's are kept apart, so that a
/// zibbit goes back to the pool of the world it was taken in.
class ObjectPool : public Engine::Component {
public:
    Shared::TemplatePool<Ormund::ZibbitType, Ormund::ZibbitMonster> zibbitMonsters;
    Shared::TemplatePool<Ormund::ZibbitType, Ormund::ZibbitMonster> zibbitCubelandMonsters;
    Shared::TemplatePool<Ormund::CharacterType, Ormund::pThirdPersonController> characters;
    std::vector<Engine::Template<Ormund::pThirdPersonController>> _Characters;  // by character type, as loaded

    /// Empty for a type that the loaded list does not reach.
    Engine::Template<Ormund::pThirdPersonController> CharacterTemplate(Ormund::CharacterType type) const;
    Shared::TemplatePool<int, Ormund::BotController> bots;  // by the rival's look, 0 and up
    Shared::TemplatePool<Ormund::EffectType, Engine::Component> effects;
    Shared::TemplatePool<int, Ormund::BearTrap> bearTraps;
    Shared::TemplatePool<int, Ormund::SpikeTrap> spikeTraps;
    Shared::TemplatePool<int, Ormund::GunTurret> turrets;
    Shared::TemplatePool<Ormund::WeaponType, Ormund::RewardStand> trapStands;
    Shared::TemplatePool<Ormund::BoosterType, Ormund::RewardStand> boosterStands;
    Shared::TemplatePool<Ormund::PetType, Ormund::PetController> pets;
    Shared::TemplatePool<Ormund::VehicleType, Ormund::VehicleController> vehicles;
    Shared::TemplatePool<Ormund::VehicleType, Ormund::VehicleForBot> botVehicles;

    /// Zibbits standing still: offers at the upgrade point, and the book's turntable.
    Shared::TemplatePool<Ormund::ZibbitType, Ormund::ZibbitModel> zibbitModels;
    Engine::Ref<Ormund::ZibbitModel> InstantiateZibbitModel(Ormund::ZibbitType type, Engine::Vec3 position);
    /// Back to the pool, at its own size.
    void DestroyZibbitModel(Ormund::ZibbitType type, Engine::Ref<Ormund::ZibbitModel> model);

    // The panels that are made on first use.
    Engine::Template<Ormund::OrmundShopPanel> shopPanel;

    Engine::Ref<Ormund::ZibbitMonster> InstantiateZibbitMonster(Ormund::ZibbitType type, Engine::Vec3 position);
    Engine::Ref<Ormund::ZibbitMonster> InstantiateZibbitCubelandMonster(Ormund::ZibbitType type, Engine::Vec3 position);

    /// The pool of the world that the player is in.
    Engine::Ref<Ormund::ZibbitMonster> InstantiateZibbit(Ormund::GameMode world, Ormund::ZibbitType type,
                                                         Engine::Vec3 position);

    /// Back to whichever pool it came from, in any world. A zibbit leaves as nobody's.
    void DestroyZibbit(Engine::Ref<Ormund::ZibbitMonster> zibbit);

    Engine::Ref<Ormund::pThirdPersonController> InstantiateCharacter(Ormund::CharacterType type, Engine::Vec3 position);

    /// A one-shot effect there, at that size, under that parent while it plays. It puts itself back.
    void PlayEffect(Ormund::EffectType type, Engine::Vec3 position, float scale = 1,
                    Engine::Ref<Engine::Transform> parent = {});

    static ObjectPool& Instance();
};
