#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "engine/anim/animator.h"
#include "engine/render/texture.h"

namespace Art {

/// The state machines that a character can move by (data/art/characters/moves/).
///
/// `Walker`: the bools "IsMove", "IsJump", "isClimb", "IsHit", "IsHook", "IsFly" and "IsAttack" or "IsAttack2" (a held
///   one swings again and again); the floats "Blend_Idle_ID" and "Blend_Move_ID" (1 and 2 carry overhead, 3 sits at
///   a wheel, 4 sits astride). Events: "TakeDamage" and "OnEndAttack" in a swing, "OnEndHit" in a hit, "OnStartFly"
///   in a hook shot. "IsDead" lays it down dead until it is cleared.
/// `Guard`: the bools "idle", "run", "attack" and "sleep". Events: "StartAttack" and "EndAttack".
/// `Runner`: the bools "IsMove", "IsJump", "IsLadder" and "IsHoldzibBit"; the triggers "IsJump", "SlapAttack",
///   "GotHit", "Dead" and "Idle" (which ends a death or a hit). Events: "AnimEvent_EnableHitBox" and
///   "AnimEvent_DisableHitBox".
/// `Rider`: a runner that also rides. The bools "IsMove", "IsJump", "IsLadder", "IsHoldingBall", "IsFly" (pulled along
///   a rope), "IsJetpack", "IsHook" (aiming) and "SlapAttack"; the triggers "SlapAttack", "SwordAttack", "GOT_HIT",
///   "Die", and "SitDown", "Driving" and "PushRongRoc" (hanging from a pulley), each of which holds until "Idle".
///   Events as the runner's.
///
/// An event that ends something always comes, even when its clip is cut short.
NAMED_ENUM(Moves, std::uint8_t, Walker, Guard, Runner, Rider);

/// A dressed, animated figure: feet at its origin, facing +Z. Its object is "the model": hide that to hide the figure,
/// and add a `ClipListener` to it to hear the clips' events.
class Character final : public Component {
public:
    static constexpr float Height = 1.9f;  // metres, without hat or hair

    Ref<Animator> animator;
    Ref<Object> rightHand, leftHand;  // an item added here with `AddItem` is held by its grip
    Ref<Object> back;                 // between the shoulder blades
    Ref<Object> headTop;              // nods with the head
    Ref<Object> carryPoint;           // just over the head, between the raised hands; no clip moves it

    /// Changes its look in place; pose, sockets and held items stay. An unknown name is a fault.
    void Dress(std::string_view skin);
    const std::string& skin() const { return skinName; }

private:
    std::string skinName;
};

/// Adds a child called "Model". `skin` is one of `SkinNames` or a `GuardSkin`.
Character& AddCharacter(Object& parent, std::string_view skin, Moves moves = Moves::Walker);

/// What a player can wear, in the order of the shop.
const std::vector<std::string>& SkinNames();

/// Builds the meshes of every skin and guard ahead of their first wearers, one a call; false once all are built.
bool BuildNextSkin();

/// The look of a guard: ranks 0 to 14 grow ever grander, and others count as the nearest of them.
std::string GuardSkin(int rank);
inline constexpr int GuardRanks = 15;
inline constexpr std::string_view SpecialGuardSkin = "GuardSpecial";

/// The whole figure, waving. Painted when first shown, and kept.
Sprite SkinIcon(std::string_view skin);

}  // namespace Art
