#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/pool/template_pool.h"

namespace Glastor {

class Glas_PlayerSkin;
class ball;

/// The templates that the mode spawns while it runs, and their pools. The recipes fill it as the scene is built.
class Pooling {
public:
    Shared::TemplatePool<CharacterType, Glas_PlayerSkin> playerSkins;
    Template<Glastor::ball> ball;  // thrown from the hand

    /// A skin of that type, or nothing when it has no template.
    Ref<Glas_PlayerSkin> InstantiateSkin(CharacterType type);
    void DestroySkin(CharacterType type, Ref<Object> skin);

    Ref<Glastor::ball> InstantiateBall(Vec3 position);
    void DestroyBall(Ref<Object> copy) { Shared::ReturnToPool(copy); }
};

}  // namespace Glastor
