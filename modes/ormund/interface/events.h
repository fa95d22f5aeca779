#pragma once

#include "modes/ormund/ormund.h"
#include "modes/shared/home/house_events.h"

// What the mode's profile and actors say over the event bus. Most of them stand outside the mode's namespace; the
// gold and the ad break's are the mode's own.
namespace Ormund {
struct EventsTag;
using Events = Shared::HouseEvents<EventsTag>;
}  // namespace Ormund

using ShieldEvent = Ormund::Events::ShieldEvent;
using MagicKeyEvent = Ormund::Events::MagicKeyEvent;
using BearTrapEvent = Ormund::Events::BearTrapEvent;
using SpikeTrapEvent = Ormund::Events::SpikeTrapEvent;
using GunTurretEvent = Ormund::Events::GunTurretEvent;
using WatchedAdsEvent = Ormund::Events::WatchedAdsEvent;
using AddCupEvent = Ormund::Events::AddCupEvent;
using CupChangeEvent = Ormund::Events::CupChangeEvent;
using SelectPlayerEvent = Ormund::Events::SelectPlayerEvent;
using UseFreezeBoosterEvent = Ormund::Events::UseFreezeBoosterEvent;
using CancleFreezeBoosterEvent = Ormund::Events::CancleFreezeBoosterEvent;

namespace Ormund {
using GoldEvent = Events::GoldEvent;
using OpenInterAdsEvent = Events::OpenInterAdsEvent;
using CloseInterAdsEvent = Events::CloseInterAdsEvent;
}  // namespace Ormund
