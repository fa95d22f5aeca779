#pragma once

#include "engine/render/texture.h"
#include "hub/enums.h"
#include "hub/tables/item_row.h"

// An item that takes several videos goes the same way in the hub and in every mode:
//
//   the item      FinishWatchingAd            opens the video-progress panel
//   the panel     AdWatchedSuccessEvent       after each further video
//   the handler   RefreshUpgradeUIPanelEvent  once it has counted, and unlocked at the last
//   the panel     RequestClaimRewardEvent     from its claim button
//   the handler   CloseUpgradeUIPanelEvent    once it has equipped the item
namespace Common {

struct FinishWatchingAd {
    Common::RewardType RewardType{};
    ItemRow ItemData;
    Sprite Icon;
    int Watched = 0;
    int Total = 0;

    template <class Row>
    const Row* GetItemData() const {
        return ItemData.As<Row>();
    }
};

struct AdWatchedSuccessEvent {
    Common::RewardType RewardType{};
    ItemRow ItemData;
    mutable bool IsHandled = false;  // set by a listener that has counted the video
};

struct RefreshUpgradeUIPanelEvent {
    int WatchedAds = 0;
    int TotalAds = 0;
    bool IsUnlocked = false;
};

struct RequestClaimRewardEvent {
    Common::RewardType RewardType{};
    ItemRow ItemData;
};

struct CloseUpgradeUIPanelEvent {};

/// Opens the video-progress panel straight at its claim button.
struct ItemUnlockedSuccessEvent {
    Common::RewardType RewardType{};
    ItemRow ItemData;
    Sprite Icon;
};

struct RefreshSkinShopEvent {};
struct RefreshSlapShopEvent {};
struct RefreshCoilShopEvent {};

/// The equipped slap has changed.
struct EquipChangeWeaponEvent {};

/// A skin was tapped in a shop, or the first character was chosen. A mode that has a player dresses it in the
/// profile's worn skin, which after a tap on the worn one is not the event's.
struct SelectCharacterEvent {
    Common::CharacterType CharacterType{};
};

/// The settings panel has opened, and has closed. A mode that pauses for it listens to these.
struct ResumePanelOpenEvent {};
struct ResumeGameEvent {};

struct SelectTapEvent {
    BarType TapSelectType{};
};

/// A mode's reward handler sets this while it is enabled; the hub's own handler then stands aside.
struct RewardSystemStatus {
    bool IsGameplayHandlerActive = false;

    static RewardSystemStatus& Current() { return PerRun<RewardSystemStatus>(); }
};

}  // namespace Common

namespace Kelvora {

/// An outfit's video has completed.
struct OutfitSelect {};

}  // namespace Kelvora
