/*
 * Runs one lock pad of a house. LockDoor starts a countdown task that raises the barriers through
 * the owner, and at zero has the owner open the floors and reset the pads. The video pad takes a
 * longer way: the player's step fills the ring, the full ring asks for a video, and its end only
 * calls onRewardLocked, whose listener has to do the locking.
 */
#include "modes/shared/house_lock/lock_base.h"

#include "core/utils/time_utils.h"
#include "services/ads/ad_manager.h"

namespace Ormund {

using namespace Common;

namespace {

std::string FormatSeconds(float seconds) {
    return TessarGame::Core::Runtime::Utils::TimeUtils::FormatTime(static_cast<std::int64_t>(seconds));
}

}  // namespace

ILockOwner* LockBase::Owner() const {
    // The cast goes sideways from Component to ILockOwner, so a house that does not implement the
    // interface counts as no owner.
    return house ? dynamic_cast<ILockOwner*>(house.Get()) : nullptr;
}

void LockBase::OnEnable() {
    if (progressReward) progressReward->action.Add(this, &LockBase::ActionReward);
}

void LockBase::OnDisable() {
    if (progressReward) progressReward->action.Remove(this);
}

void LockBase::SetInfo() {
    const ILockOwner* owner = Owner();
    if (keyObject) keyObject->SetActive(true);
    if (progressReward) progressReward->object().SetActive(isLockReward);
    if (textFree) textFree->SetActive(!isLockReward);
    TextTimeLock();
    if (attentionAnimation && owner && !owner->IsPlayerHouse()) attentionAnimation->SetActive(false);
}

void LockBase::TextTimeLock() {
    if (const ILockOwner* owner = Owner(); owner && owner->IsPlayerHouse()) deltaLockDuration = owner->BonusLockTime();
    if (lockHouseTimerTxt) lockHouseTimerTxt->SetText(FormatSeconds(Duration()));
}

void LockBase::UpdateLockText(float timeLeft) {
    if (!lockHouseTimerTxt) return;
    lockHouseTimerTxt->SetText(lockText ? lockText(timeLeft) : "Locked: " + FormatSeconds(timeLeft));
}

void LockBase::LockDoor() {
    ILockOwner* owner = Owner();
    if (isLocked || !owner) return;
    owner->ThrowOutIntruders();
    if (owner->IsPlayerHouse()) deltaLockDuration = owner->BonusLockTime();
    isLocked = true;
    if (keyObject) keyObject->SetActive(false);
    if (textFree) textFree->SetActive(false);
    timer.Stop();
    // Must follow the refresh of the bonus: with 10 bonus seconds and the default settings a video
    // lock runs (10 + 60) * 5 = 350 seconds.
    lockDuration = Duration();
    timer = Run(LockTimerAsync());
}

void LockBase::StopLock() {
    // Ends the countdown alone: isLocked and the barriers stay as they are, and the owner's
    // closing calls are not made.
    timer.Stop();
}

Task LockBase::LockTimerAsync() {
    UpdateLockText(lockDuration);
    if (ILockOwner* owner = Owner()) owner->SetLockFloor(true);
    while (lockDuration > 0) {
        co_await Seconds(1);
        // The house may go away during a wait, so the owner is looked up again after each one and
        // never held across it.
        if (!Owner()) co_return;
        lockDuration -= 1;
        UpdateLockText(lockDuration);
    }
    ILockOwner* owner = Owner();
    if (!owner) co_return;
    owner->SetLockFloor(false);
    owner->SetUpHouseUnlock();
    co_await NextFrame();
    if (ILockOwner* still = Owner()) still->OnLockEnded();
}

void LockBase::ActionReward() {
    // A pad whose lock runs has nothing to offer: the ring is hidden, and a video would buy nothing.
    if (isLocked) return;
    Orl::Ads::ShowRewarded(placement, {this, &LockBase::OnRewardComplete});
}

void LockBase::OnRewardComplete() {
    if (progressReward) progressReward->ResetProcess();
    onRewardLocked();
}

void LockBase::OnPlayerEnter() {
    if (!isLockReward || !progressReward || isLocked) return;
    progressReward->StartFillAsync();
}

void LockBase::OnPlayerExit() {
    if (isLockReward && progressReward) progressReward->StopFillAsync();
}

}  // namespace Ormund
