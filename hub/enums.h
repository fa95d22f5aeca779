#pragma once

#include <cstdint>

#include "hub/hub.h"

// The numbers and the member names are in saves, placements and analytics: neither may change.
namespace Common {

NAMED_ENUM(MiniGameID, std::uint8_t, Ormund, LunvikZibbit, Dravik, Sellith, Pavrel, Tavesh, Kelvora, Vannoch = 8,
           Glastor, Fendly, Ruskel);

/// The skins. `Default` and `GirlDefault` are everyone's.
NAMED_ENUM(CharacterType, std::uint8_t, Default, Adventurer, DevilClown, DivineSentinel, HyperNova, KeyboardHero,
           RGBMusic, ThunderPumkin, GirlDefault, BlackAngel, Butterfly, CatGodess, CutePink, CuteUnicorn, Kitty,
           AnimeFighter, Boy_Cubeland_Default_1, Boy_Cubeland_Default_2, Boy_Cubeland_Angel, Boy_Cubeland_Demon,
           Boy_Cubeland_NeonFork, Boy_Cubeland_Vampire, Girl_Cubeland_Default_1, Girl_Cubeland_Default_2,
           Girl_Cubeland_DragonEnder, Girl_Cubeland_MothFairy, Girl_Cubeland_Pirate, Girl_Cubeland_seraph,
           Flash_Valentine, Flash_Cosmic, Flash_Evil, CockRoach, StarCadet, NeonKitty, WickedPrincess, Wick,
           ErrorGreenBoy, ErrorPinkGirl, ErrorOrangeGirl, FrostKnight, SirToast, Kid67, Tralaledon, Mecha_Noob,
           MuscleBoy, BlackHood, NeonBoy, NeonDemon, NeonWarrior, PumkinHead, RainbowHead);

NAMED_ENUM(SlapType, std::uint8_t, None, NormalSlap, IceSlap, VineSlap, InfinitySlap, CosmicSlap, Hook, Sword, Lava);
NAMED_ENUM(CoilType, std::uint8_t, None, SpeedCoil, GravityCoil, FusionCoil);

/// What a rewarded video or a claim is for. The hub handles the first three.
NAMED_ENUM(RewardType, std::int32_t, Coil, Slap, Skin, HideSpot, DoubleCash, DoubleHealth, DoubleSpeed);

/// How something is obtained. `Granted` is held from the start.
NAMED_ENUM(BuyType, std::uint8_t, Free, Video, Cash, Granted);

/// The tabs of the mode list.
NAMED_ENUM(BarType, std::uint8_t, GameTab, SkinTab, ItemTab);
NAMED_ENUM(SexType, std::uint8_t, Man, Woman);

NAMED_ENUM(ButtonSettingType, std::uint8_t, None, Gray, Gray_two, Green, Green_two, Yellow, Red, SettingOn, SettingOff,
           SlowMode);

/// What a slap does to its victim, and the key of its hit effect.
NAMED_ENUM(EffectType, std::uint8_t, None, Normal, FreezeHit, FreezeExplosive, RootHit, RootExplosive, EnergyPull,
           EnergyExplosive, BlackHolePull, BlackHoleExplosive, NukeStun, Hit_White);

}  // namespace Common
