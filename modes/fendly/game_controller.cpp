/*
 * Puts the player on the map at the start and hands out pooled creatures and effects. A draw first
 * picks a row from the tables, then spawns its type, and a draw without a row spawns nothing.
 */
#include "modes/fendly/game_controller.h"

#include "hub/sound/audio_manager.h"
#include "modes/fendly/game_manager.h"

namespace Fendly {

void fyGameController::OnStart() {
    SpawnPlayer();
    SetInfo();
    AudioManager::Instance()->LoadGameProfile(Manager().AudioProfile);
}

Ref<FyZibbit> fyGameController::SpawnZibbitByHouseId(int houseId, Vec3 position) {
    const auto* row = Tables().Draw(houseId);
    return row ? Pools().SpawnZibbit(static_cast<int>(row->ZibbitType), position) : nullptr;
}

Ref<fyEffect> fyGameController::ShowEffect(EffectType type, Vec3 position, float scale) {
    const auto effect = Pools().SpawnEffect(type, position);
    effect->object().SetParent(object());
    // Set after the parent, since a local scale is relative to it.
    effect->transform().SetLocalScale(scale);
    return effect;
}

}  // namespace Fendly
