/*
 * Lets the player lock the home by stepping on a pad, at once or after a video. Either way leads
 * to ActivateDoorLock, which weighs the new lock against the one the home holds as active and
 * starts it or leaves things as they are. When a lock ends, the home clears that shared reference
 * and calls EndLock, which makes the pads ready again. The idle label is read on wake, before a
 * countdown can write over it.
 */
#include "modes/lunvik/world/home/door_lock.h"

#include "modes/lunvik/world/home/house.h"

namespace Lunvik {

Ref<DoorLock>& DoorLock::CurrentActiveLock() const {
    return LVHouseManager->currentActiveLock;
}

void DoorLock::OnWake() {
    defaultText = lockHouseTimerTxt->text().empty() ? std::string(Ready) : lockHouseTimerTxt->text();
    // Rounds up, so 0.2 seconds left still reads 1s and 0s shows only at zero.
    lockText = [](float seconds) { return fmt::format("{}s", static_cast<int>(std::ceil(seconds))); };
    house = LVHouseManager;
    onRewardLocked = {this, &DoorLock::OnVideoWatched};
}

void DoorLock::OnStart() {
    door->SetActive(false);
    txtCooldown().SetText(defaultText);
    txtCooldown().object().SetActive(true);
}

void DoorLock::OnEnable() {
    txtCooldown().object().SetActive(true);
    if (CurrentActiveLock() != this) txtCooldown().SetText(defaultText);
}

void DoorLock::ActivateDoorLock(Ref<DoorLock> newLock) {
    auto& running = CurrentActiveLock();
    if (running && running != newLock && running->isLocked) {
        // A tie keeps the running lock: against 30 seconds left, a 30-second pad is refused and a
        // 60-second one takes over.
        if (newLock->time() <= running->timeLeft()) return;
        running->StopLock();
        running->isLocked = false;
        running->txtCooldown().SetText(running->defaultText);
    }
    running = newLock;
    newLock->sphereCollider->SetEnabled(false);
    newLock->LockDoor();
}

void DoorLock::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player) || !object().IsActive()) return;
    if (isAds()) return ActionReward();
    ActivateDoorLock(this);
}

void DoorLock::OnVideoWatched() {
    ActivateDoorLock(this);
    if (g_lockDefault) {
        // The parent goes when there is one; hiddenParent remembers which object it was, so
        // EndLock shows the same one again.
        Object& free = g_lockDefault->object().parent() ? *g_lockDefault->object().parent() : g_lockDefault->object();
        free.SetActive(false);
        hiddenParent = free;
    }
    if (video) video->SetActive(false);
    onVideoWatched();
}

void DoorLock::OnUpdate() {
    if (!isLocked && txtCooldown().text() != defaultText) txtCooldown().SetText(defaultText);
}

void DoorLock::EndLock() {
    isLocked = false;
    txtCooldown().SetText(defaultText);
    if (keyObject) keyObject->SetActive(true);
    sphereCollider->SetEnabled(true);
    if (video) video->SetActive(true);
    if (hiddenParent) {
        hiddenParent->SetActive(true);
        hiddenParent = nullptr;
        if (g_lockDefault) g_lockDefault->sphereCollider->SetEnabled(true);
    } else if (g_lockDefault) {
        g_lockDefault->object().SetActive(true);
        g_lockDefault->txtCooldown().SetText(g_lockDefault->defaultText);
        g_lockDefault->sphereCollider->SetEnabled(true);
    }
}

}  // namespace Lunvik
