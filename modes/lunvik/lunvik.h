#pragma once

#include "hub/enums.h"
#include "hub/hub.h"
#include "modes/shared/home/house_events.h"
#include "modes/shared/houses/enums.h"
#include "modes/shared/shared.h"

namespace Shared {
class ParticleImageController;
}

/// The mode of the sleeping boss: carry zibbits out of its zone before the noise wakes it, and seat them at home.
/// It shares the road mode's vocabulary and most of its save.
namespace Lunvik {

using namespace Common;
using Shared::ParticleImageController;

// The mode's own, where the hub has one of the same name: the hub's is written out in full.
class AudioManager;
class NetworkErrorPanel;
class Rating;
class SettingPanel;
enum class ButtonSettingType : std::uint8_t;
enum class EffectType : std::uint8_t;
enum class RewardType : std::uint8_t;

// The mode's own, where the road mode has one of the same name outside its namespace.
class ObjectPool;

// The mode's own events, where the road mode has some of the same names outside its namespace.
struct EventsTag;
using Events = Shared::HouseEvents<EventsTag>;
using AddCupEvent = Events::AddCupEvent;
using BearTrapEvent = Events::BearTrapEvent;
using CancleFreezeBoosterEvent = Events::CancleFreezeBoosterEvent;
using CupChangeEvent = Events::CupChangeEvent;
using GunTurretEvent = Events::GunTurretEvent;
using MagicKeyEvent = Events::MagicKeyEvent;
using SelectPlayerEvent = Events::SelectPlayerEvent;
using ShieldEvent = Events::ShieldEvent;
using SpikeTrapEvent = Events::SpikeTrapEvent;
using UseFreezeBoosterEvent = Events::UseFreezeBoosterEvent;
using WatchedAdsEvent = Events::WatchedAdsEvent;

namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Rival = "LvBotAi";  // the rivals that steal, catch and lock
inline constexpr const char* Boss = "Boss";
inline constexpr const char* TreeRival = "Enemy";
inline constexpr const char* Zibbit = "Zibbit";  // one that is not in the wild
}  // namespace Tags

}  // namespace Lunvik
