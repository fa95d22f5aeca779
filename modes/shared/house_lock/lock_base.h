#pragma once

#include <functional>
#include <string>

#include "engine/ui/world_text.h"
#include "hub/kit/progress_reward.h"
#include "modes/shared/shared.h"

namespace Ormund {
using Engine::Callback;
using Engine::Component;
using Engine::Object;
using Engine::Ref;
using Engine::Task;
using Engine::TaskHandle;
using Engine::WorldText;

/// What a lock asks of the house that it closes.
class ILockOwner {
public:
    virtual bool IsPlayerHouse() const = 0;

    /// Seconds added to each lock of the house.
    virtual float BonusLockTime() const = 0;

    /// A lock begins: at home the rivals inside are thrown out, elsewhere the player is.
    virtual void ThrowOutIntruders() = 0;

    /// The barriers of its open floors go up or down.
    virtual void SetLockFloor(bool isLocked) = 0;

    /// Every lock of the house back to idle.
    virtual void SetUpHouseUnlock() = 0;

    /// A frame after a countdown ended and the house opened.
    virtual void OnLockEnded() {}

protected:
    ~ILockOwner() = default;
};

/// How long a lock lasts: (bonus + `lockDurationSeconds`) times the rate of its kind.
struct LockSettings {
    int lockDurationSeconds = 60;
    int rateLockNormal = 1;
    int rateLockReward = 5;

    float Duration(float bonus, bool isLockReward) const {
        return (bonus + static_cast<float>(lockDurationSeconds)) *
               static_cast<float>(isLockReward ? rateLockReward : rateLockNormal);
    }
};

/// One lock pad of a house floor: the free one locks at once, the video one after its ring and a video. While the
/// lock runs its label counts down whole seconds; when it runs out the whole house opens again.
class LockBase : public Component {
public:
    Ref<WorldText> lockHouseTimerTxt;
    Ref<Object> lockBaseButton;                  // the pad; rivals walk to it
    Ref<Component> house;                        // an `ILockOwner`
    Ref<Object> keyObject;                       // shown while idle
    Ref<Lunvik::ProgressReward> progressReward;  // the video pad's ring
    Ref<Object> textFree;                        // the free pad's mark
    Ref<Object> attentionAnimation;              // at the player's house only
    LockSettings settings;
    bool isLockReward = false;
    bool isLocked = false;
    float lockDuration = 60;      // seconds left
    float deltaLockDuration = 0;  // seconds added
    std::string placement = "watch_ads_lock_house";

    /// The countdown's words for the seconds left; "Locked: " and the time when empty.
    std::function<std::string(float)> lockText;

    /// The video was watched to the end: the house takes its video locks.
    Callback<> onRewardLocked;

    bool IsLocked() const { return isLocked; }
    float Duration() const { return settings.Duration(deltaLockDuration, isLockReward); }

    void SetInfo();
    void TextTimeLock();
    void LockDoor();
    void StopLock();
    void UpdateLockText(float timeLeft);

    /// The video pad's ring is full.
    void ActionReward();
    void OnRewardComplete();

    /// The player stepped on the pad or off it.
    void OnPlayerEnter();
    void OnPlayerExit();

private:
    void OnEnable() override;
    void OnDisable() override;
    Task LockTimerAsync();
    ILockOwner* Owner() const;

    TaskHandle timer;
};

}  // namespace Ormund
