#include "modes/glastor/pool.h"

#include "modes/glastor/player/player.h"
#include "modes/glastor/world/props.h"

namespace Glastor {

Ref<Glas_PlayerSkin> Pooling::InstantiateSkin(CharacterType type) {
    if (!playerSkins.Has(type)) return {};
    return playerSkins.Take(type, {});
}

void Pooling::DestroySkin(CharacterType, Ref<Object> skin) {
    Shared::ReturnToPool(skin);
}

Ref<Glastor::ball> Pooling::InstantiateBall(Vec3 position) {
    if (!ball) return {};
    return Shared::TakeFromPool(ball, position).Find<Glastor::ball>();
}

}  // namespace Glastor
