#pragma once

#include "modes/quarrow/quarrow.h"
#include "modes/shared/book/zibbit_grades.h"

namespace Quarrow {

using Shared::RarityType;
using Shared::VariantType;

/// How the player moves: free, or strafing behind the aim while the hook is held.
NAMED_ENUM(PlayerMode, std::uint8_t, Free, Strafe);
NAMED_ENUM(PlayerMovementMode, std::uint8_t, Free, Strafe);
NAMED_ENUM(JumpSubstate, std::uint8_t, None, FirstJump, SecondJump, ThirdJump);
NAMED_ENUM(GameMode, std::uint8_t, Normal, Cubeland, Season1);
NAMED_ENUM(CameraMode, std::uint8_t, FollowTarget, StrafeTarget, OrbitTarget, Dialogue);

/// One member for each course, named as its scene.
NAMED_ENUM(Maplevel, std::uint8_t, None, Scn_Q0_Level01, Scn_Q0_Level02, Scn_Q0_Level03, Scn_Q0_Level04, Scn_Q0_Level05,
           Scn_Q0_Level06, Scn_Q0_Level07, Scn_Q0_Level08, Scn_Q0_Level09, Scn_Q0_Level10, Scn_Q0_Level11);

/// A zibbit and its variant. The number is the creature's bit in the saved collection, so it never changes: the rule
/// that gives it is in data/zibbits.cpp, and its name is in its row.
enum class ZibbitType : std::uint16_t { None = 0 };

/// The items of the equipment bar, as the equipment table knows them.
NAMED_ENUM(CashShopItemType, std::uint8_t, None, SpeedCoil, GravityCoil, FusionCoil, GrapplingHook, NormalSlap,
           CosmicSlap, InfinitySlap);

NAMED_ENUM(SoundType, std::int32_t, buttonClick, attack, move, jump, getHit, moneyCollect, collectZibbit, victory,
           flashStartRun, hookFire, springJump);

/// A hit and the burst that follows it: each hit is followed by its explosion (hit + 1).
NAMED_ENUM(DamageEffectType, std::uint8_t, None, Normal, FreezeHit, FreezeExplosive, RootHit, RootExplosive, EnergyPull,
           EnergyExplosive, BlackHolePull, BlackHoleExplosive, NukeStun);

NAMED_ENUM(PetType, std::uint8_t, None, FlamingCorgy, NightwindDeer, UnicornPirazel, CelestialDragon, EmpyreanDragon,
           DeerBig, Bunny, Fox, PoliceDog, WhiteDragon, FourHead, FairyButterfly, FireAnt, Capuchino, Boneca);

/// What the player and the runners are doing, as their animators hear it.
NAMED_ENUM(CharacterState, std::uint8_t, None, Idle, Run, Jump, Hit, SlidingGrapplingHook, LadderClimb, VictoryDance);
NAMED_ENUM(CharacterAction, std::uint8_t, None, Attack, ThrowGrapplingHook);
NAMED_ENUM(WeaponType, std::int32_t, Melee, Range);

/// What a node of the graph would be; no node is told which.
NAMED_ENUM(NodeType, std::uint8_t, Safe, Death);

/// How a runner travels along a link of the course's graph.
NAMED_ENUM(NodeTraversalType, std::uint8_t, Walk, Jump, JumpToTarget, SpringJump, DynamicJump);
NAMED_ENUM(AgentState, std::uint8_t, Idle, Moving, Jumping, Falling, Stunned);

/// The courses, in the order in which they are played.
inline int LevelCount() {
    return EnumCount<Maplevel>() - 1;
}

}  // namespace Quarrow
