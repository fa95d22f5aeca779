#pragma once

#include "engine/ui/world_text.h"
#include "modes/fendly/rivals/bot.h"
#include "modes/shared/rivals/slap_reaction.h"

namespace Fendly {

class HouseNpc;

/// What happens to a rival: the ride, carrying its prize home, and being slapped.
class fyBotAction : public Component, public ITarget {
public:
    Ref<fyBotController> controller;
    Ref<WorldText> txtName;
    Ref<Object> boxObject;
    Shared::SlapEffects slapEffects;
    float knockbackDistance = 13;    // metres
    float knockbackDuration = 0.4f;  // seconds
    float timeIniSlap = 0;           // seconds of stun from the infinity slap
    float timeCosmicSlap = 0;        // and from the cosmic slap
    float minBoxMoveTime = 3;        // seconds of a ride
    float maxBoxMoveTime = 10;
    float botBoxMoveSpeed = 12;  // metres a second

    bool isDisabled = false;  // a ride or a hit has it, and its states wait
    bool isBoxMoving = false;

    bool IsHitAttack() const override { return isHit; }
    void SetHitAttack(bool hit) override { isHit = hit; }

    /// It reacts to the weapon on the player's button, whoever swung.
    void TakeDamage(Ref<Transform> attacker, bool isFromPlayer) override;

    Task TransformToBoxAndMove();
    void BringZibbitToZone() { Show(Look::Self); }

    /// With a full house it goes on carrying.
    void PutZibbitToBotHouse();

private:
    enum class Look { Self, Box, Zibbit };

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void SetRandomWeapon();
    void AssignRandomName();
    void Show(Look look);
    void TeleportBotToPlaceBot(const HouseNpc& house);
    void TakePrize(const HouseNpc& house);
    Task ApplyEffectAndKnockback(Ref<Transform> attacker, float stunSeconds);
    Task Knockback2(Vec3 direction);

    bool isHit = false;
    Vec3 overhead;  // where the carry point is while the model shows
};

}  // namespace Fendly
