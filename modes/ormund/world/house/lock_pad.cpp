/*
 * Turns steps on and off a lock pad into calls on the lock or on its house. Both handlers find the
 * house through the lock and compare its id with the visitor's own, so a pad answers only to those
 * who live there.
 */
#include "modes/ormund/world/house/lock_pad.h"

#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house.h"
#include "modes/ormund/world/player/third_person_controller.h"

namespace Ormund {

namespace {

// Null for a lock without a house, and also for one whose house is of another type.
House* HouseOf(const LockBase& lock) {
    return lock.house ? dynamic_cast<House*>(lock.house.Get()) : nullptr;
}

}  // namespace

void LockBaseButton::OnTriggerEnter(Collider& other) {
    House* house = lockBase ? HouseOf(*lockBase) : nullptr;
    if (!house) return;
    if (const auto player = PlayerOf(other)) {
        if (player->_houseId != house->houseID) return;
        lockBase->isLockReward ? lockBase->OnPlayerEnter() : house->SetLockDoor();
    } else if (const auto bot = BotOf(other); bot && bot->_houseId == house->houseID && !lockBase->isLockReward) {
        // The rival's errand ends here: once its house is locked, the flag of its way back is
        // cleared.
        house->SetLockDoor();
        bot->_isReturningToLock = false;
    }
}

void LockBaseButton::OnTriggerExit(Collider& other) {
    House* house = lockBase ? HouseOf(*lockBase) : nullptr;
    if (const auto player = PlayerOf(other); house && player && player->_houseId == house->houseID)
        lockBase->OnPlayerExit();
}

}  // namespace Ormund
