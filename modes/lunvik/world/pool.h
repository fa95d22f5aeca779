#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/shared/pool/template_pool.h"

namespace Lunvik {

class BossController;
class Effect;
class LvBotController;
class LvModelZibbit;
class OutfitOnMap;
}  // namespace Lunvik

namespace Ormund {
class PetController;
class VehicleController;
}  // namespace Ormund

namespace Lunvik {
class StealDetectingRange;
class ZibbitChar;
class ZibbitModel;
class ZibbitMonster;
class pThirdPersonController;

/// The mode's templates: everything that it spawns comes from here, and goes back here.
class ObjectPool : public Component {
public:
    Shared::TemplatePool<EffectType, Effect> effects;
    Shared::TemplatePool<CharacterType, pThirdPersonController> players;
    Shared::TemplatePool<LVZibbitType, ZibbitChar> zibbits;
    Template<StealDetectingRange> stealDetect;
    Shared::TemplatePool<int, LvBotController> bots;
    Shared::TemplatePool<LVZibbitType, LvModelZibbit> models;
    Shared::TemplatePool<CharacterType, OutfitOnMap> skinOffers;
    Shared::TemplatePool<PetType, Ormund::PetController> pets;
    Shared::TemplatePool<VehicleType, Ormund::VehicleController> vehicles;
    Shared::TemplatePool<ZibbitType, ZibbitModel> _ZibbitModels;     // the pedestals' and turntables' models
    Shared::TemplatePool<ZibbitType, ZibbitMonster> zibbitMonsters;  // the road mode's, for houses of its kind
    int botLookCount = 0;

    /// A one-shot effect that puts itself back when it is over.
    Ref<Effect> InstantiateEffect(EffectType type, Vec3 position);
    void DestroyEffect(EffectType type, Ref<Effect> effect);

    Ref<pThirdPersonController> InstantiatePlayer(CharacterType type, Vec3 position, Quat rotation,
                                                  Ref<Transform> parent);
    void DestroyPlayer(Ref<pThirdPersonController> player);

    /// Wild, whole and in reach, whatever it was when it went back.
    Ref<ZibbitChar> InstantiateZibbitChar(LVZibbitType type, Vec3 position, Ref<Transform> parent = {});
    void DestroyZibbitChar(Ref<ZibbitChar> zibbit);

    Ref<StealDetectingRange> InstantiateStealDetect(Vec3 position);

    /// One of the rivals' looks, at random.
    Ref<LvBotController> InstantiateLvBot(Vec3 position);
    void DestroyLvBot(Ref<LvBotController> bot);

    /// A display model of the index, facing the viewer on its holder.
    Ref<LvModelZibbit> InstantiateLvModelZibbit(LVZibbitType type, Ref<Transform> holder);
    void DestroyLvModelZibbit(Ref<LvModelZibbit> model);
    void DestroyStealDetect(Ref<StealDetectingRange> ring);

    /// A zibbit model of the road mode's kinds, standing free.
    Ref<ZibbitModel> InstantiateZibbitModel(ZibbitType type, Vec3 position);
    void DestroyZibbitModel(ZibbitType type, Ref<ZibbitModel> model);
};

ObjectPool& Pool();

}  // namespace Lunvik
