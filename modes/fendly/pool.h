#pragma once

#include "hub/enums.h"
#include "modes/fendly/data/enums.h"
#include "modes/shared/effects/pooled_effect.h"
#include "modes/shared/pool/template_pool.h"

namespace Fendly {

class FyZibbit;
class NpcController;
class fyBotController;
class fyCollectionZibbitPanel;
class fyPlayerController;
class fyRebirthPanel;
class fySkinRewardOnMap;
class fySkinShopPanel;
class fyUpgradeSpeedPanel;

using fyEffect = Shared::PooledEffect;

/// Whatever was spawned goes back this way, and is detached as it goes.
using Shared::ReturnToPool;

/// The templates of everything that comes and goes on the map; content/scene.cpp fills it.
struct fyPool {
    Shared::TemplatePool<CharacterType, fyPlayerController> PlayerPrefabs;
    Shared::TemplatePool<int, NpcController> AllNpcs;  // by guard house
    Shared::TemplatePool<int, fyBotController> allBots;
    int botLookCount = 1;  // the keys of `allBots`
    Shared::TemplatePool<int, FyZibbit> allZibbits;
    Shared::TemplatePool<EffectType, fyEffect> effectDict;
    Shared::TemplatePool<CharacterType, fySkinRewardOnMap> CharacterSpawns;

    // Each gives nothing for a key without a template.
    Ref<fyPlayerController> SpawnPlayer(CharacterType type, Vec3 position);
    Ref<NpcController> SpawnNpc(int id, Vec3 position);
    Ref<fyBotController> SpawnBot(Vec3 position);
    Ref<FyZibbit> SpawnZibbit(int type, Vec3 position);
    Ref<fyEffect> SpawnEffect(EffectType type, Vec3 position);
};

/// The templates of the four large panels.
struct fyPoolUI {
    Template<fySkinShopPanel> skinPanel;
    Template<fyCollectionZibbitPanel> collectionPanel;
    Template<fyUpgradeSpeedPanel> upgradeSpeedPanel;
    Template<fyRebirthPanel> rebirthPanel;
};

}  // namespace Fendly
