#pragma once

#include <optional>
#include <string>

#include "hub/profile/shared_item.h"
#include "modes/shared/item_bar/item_slot.h"

namespace Shared {

/// What the buttons of every mode's item bar have in common: a coil, a slap or taking the slap off, which a tap
/// equips or unequips when owned and plays a video towards when not. A mode's own class says which of those a button
/// stands for, what its boosts are, and what a change of equipment sets off in its race.
class ItemButton : public Component {
public:
    Common::CoilType coilType{};
    Common::SlapType slapType{};
    Ref<ItemSlot> slot;

    virtual void SetInfo();
    void OnClick();
    bool IsOwned() const;

protected:
    enum class Kind { Boost, Coil, Slap, DeselectSlap };

    struct VideoProgress {
        int watched;
        int needed;
    };

    virtual Kind kind() const = 0;

    /// A boost's picture and name, whether it is held, the videos towards it and what the one that completes them
    /// does. A mode without boosts keeps these.
    virtual void ShowBoost() {}
    virtual bool IsBoostHeld() const { return false; }
    virtual std::optional<VideoProgress> BoostVideos() const { return std::nullopt; }
    virtual std::string BoostPlacement() const { return {}; }
    virtual void OnBoostVideo() {}

    /// A row of a buy kind past those that the game knows: held from the start where a mode says so.
    virtual bool IsHeldFromStart(const Common::SharedItem&) const { return false; }

    /// The coils' bonuses on the mode's player, when there is one.
    virtual void ApplyCoils() = 0;
    virtual void RefreshRow() = 0;
    virtual void PlayClick() = 0;

    /// As the analytics parameter "mode" spells it.
    virtual std::string ModeName() const = 0;

    /// What a tap does to an owned item, and to one that is not: by default the item bar's equip and unequip, and a
    /// video towards it.
    virtual void Equip() { ExecuteEquipLogic(); }
    virtual void WatchVideo();

    /// After each video towards a coil or a slap, and after the one that unlocks it.
    virtual void OnItemVideoWatched(const Common::SharedItem&) {}
    virtual void OnItemUnlocked(const Common::SharedItem&) {}

    /// Nothing unless it stands for a coil or a slap.
    std::optional<Common::SharedItem> item() const;

    /// Nothing unless its row offers it for videos.
    std::optional<VideoProgress> videos() const;

    /// Sets the busy flag until the video ends, however it ends.
    void PlayVideo(const std::string& placement, Callback<> onReward);

    void Track(std::string_view event, const std::string& type) const;

    /// Redraws it after every video.
    void OnEnable() override;

private:
    void ExecuteEquipLogic();
    void UnlockAndEquip();
    void ApplyEquipment();
    void OnItemVideo();

    bool _isPurchasing = false;  // taps are ignored while its own video plays
};

}  // namespace Shared
