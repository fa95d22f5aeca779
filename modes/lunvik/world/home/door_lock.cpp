#include "modes/lunvik/world/home/door_lock.h"

#include "hub/analytics.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/rivals/bot_home.h"
#include "services/services.h"

namespace Lunvik {

Ref<DoorLock>& DoorLock::CurrentActiveLock() const {
    return LVHouseManager->currentActiveLock;
}

void DoorLock::OnWake() {
    defaultText = txtCooldown->text().empty() ? std::string(Ready) : txtCooldown->text();
}

void DoorLock::OnStart() {
    door->SetActive(false);
    txtCooldown->SetText(defaultText);
    txtCooldown->object().SetActive(true);
}

void DoorLock::OnEnable() {
    txtCooldown->object().SetActive(true);
    if (CurrentActiveLock() != this) txtCooldown->SetText(defaultText);
}

void DoorLock::ActivateDoorLock(Ref<DoorLock> newLock, float seconds) {
    auto& running = CurrentActiveLock();
    if (running && running != newLock && running->isCountingDown) {
        if (seconds <= running->timeLeft) return;
        running->isCountingDown = false;
        running->txtCooldown->SetText(running->defaultText);
    }
    running = newLock;
    auto& lock = *newLock;
    lock.door->SetActive(true);
    LVHouseManager->houseTriggerPlayer->ShowCollider();
    LVHouseManager->isOpen = false;
    lock.timeLeft = seconds;
    lock.isCountingDown = true;
    lock.txtCooldown->SetText(fmt::format("{}s", static_cast<int>(seconds)));
    lock.sphereCollider->SetEnabled(false);
    if (lock.lockVfx) lock.lockVfx->SetActive(false);
}

void DoorLock::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player) || !object().IsActive()) return;
    if (!isAds) return ActivateDoorLock(this, static_cast<float>(time));
    ShowRewarded("", {this, [this] {
                          ActivateDoorLock(this, static_cast<float>(time));
                          if (g_lockDefault) {
                              Object& free = g_lockDefault->object().parent() ? *g_lockDefault->object().parent()
                                                                              : g_lockDefault->object();
                              free.SetActive(false);
                              hiddenParent = free;
                          }
                          if (video) video->SetActive(false);
                          RewardGranted();
                      }});
}

void DoorLock::OnUpdate() {
    if (isCountingDown && CurrentActiveLock() == this) {
        timeLeft -= Time::Delta();
        txtCooldown->SetText(fmt::format("{}s", static_cast<int>(std::ceil(timeLeft))));
        if (timeLeft <= 0) EndLock();
        return;
    }
    if (txtCooldown->text() != defaultText) txtCooldown->SetText(defaultText);
}

void DoorLock::EndLock() {
    isCountingDown = false;
    door->SetActive(false);
    LVHouseManager->houseTriggerPlayer->HideCollier();
    LVHouseManager->isOpen = true;
    txtCooldown->SetText(defaultText);
    if (lockVfx) lockVfx->SetActive(true);
    sphereCollider->SetEnabled(true);
    if (video) video->SetActive(true);
    if (hiddenParent) {
        hiddenParent->SetActive(true);
        hiddenParent = nullptr;
        if (g_lockDefault) g_lockDefault->sphereCollider->SetEnabled(true);
    } else if (g_lockDefault) {
        g_lockDefault->object().SetActive(true);
        g_lockDefault->txtCooldown->SetText(g_lockDefault->defaultText);
        g_lockDefault->sphereCollider->SetEnabled(true);
    }
    CurrentActiveLock() = nullptr;
}

}  // namespace Lunvik
