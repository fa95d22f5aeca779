#pragma once

#include "art/characters/character.h"
#include "engine/physics/body.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class PlayerAction;
class PlayerCarryController;
class Vh_PlayerMove;

/// The player's character.
class Player : public Component {
public:
    Ref<Vh_PlayerMove> playerMove;
    Ref<PlayerCarryController> carryController;
    Ref<PlayerAction> playerAction;
    Ref<Transform> pointLookAt;
    Ref<Animator> animator;
    Ref<Body> rb;
    int _houseId = PlayerHouseId;
    bool isDie = false;
    bool isCannotMove = false;

    void SetInfo();
    void DieByTsunami();
};

/// The player that a collider belongs to, if any.
inline Ref<Player> PlayerOf(Collider& collider) {
    return collider.HasTag(Tags::Player) ? collider.object().Find<Player>() : nullptr;
}

}  // namespace Vannoch
