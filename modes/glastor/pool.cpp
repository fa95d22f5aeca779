#include "modes/glastor/pool.h"

#include "modes/glastor/player/player.h"

namespace Glastor {

Ref<Glas_PlayerSkin> Pooling::InstantiateSkin(CharacterType type) {
    if (!playerSkins.Has(type)) return {};
    return playerSkins.Take(type, {});
}

void Pooling::DestroySkin(CharacterType, Ref<Object> skin) {
    Shared::ReturnToPool(skin);
}

}  // namespace Glastor
