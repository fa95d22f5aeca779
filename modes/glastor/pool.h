#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/pool/template_pool.h"

namespace Glastor {

class Glas_PlayerSkin;

/// The templates that the mode spawns while it runs, and their pools. The recipes fill it as the scene is built.
class Pooling {
public:
    Shared::TemplatePool<CharacterType, Glas_PlayerSkin> playerSkins;

    /// A skin of that type, or nothing when it has no template.
    Ref<Glas_PlayerSkin> InstantiateSkin(CharacterType type);
    void DestroySkin(CharacterType type, Ref<Object> skin);
};

}  // namespace Glastor
