/*
 * Draws and works one button of the HUD's item row. SetInfo rebuilds the button from the hub's
 * equipment and the item's table row, so it runs on enabling, on a weapon change, and after a tap
 * or a counted video has changed something. Equip changes what is worn, while WatchVideo counts
 * videos until the item is unlocked. Coils and slaps take the same path through different tables
 * and counters, and a coil change is followed by ApplyCoils so that the player's buffs match it.
 */
#include "modes/glastor/hud/item_bar.h"

#include "engine/platform/store.h"
#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/hud/widgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/weapons/player_weapon.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Glastor {

namespace {

const RawCoilData* CoilRow(CoilType type) {
    return Hub().rawCoilData.Find(type);
}

}  // namespace

bool OwnsItem(const SharedItem& item) {
    const bool held =
        item.buyType() != BuyType::Free && item.buyType() != BuyType::Video && item.buyType() != BuyType::Cash;
    // Once the item is unlocked this branch is skipped, so repeated calls do not save the profile
    // again.
    if (held && !item.IsUnlocked()) {
        item.Unlock();
        SharedProfile().Save();
    }
    // Asked anew, because the branch above may just have unlocked the item.
    return item.IsUnlocked();
}

void Glas_ItemBar::OnEnable() {
    // The base class does its own work on enabling, which this override would otherwise cut out.
    ItemButton::OnEnable();
    Listen<EquipChangeWeaponEvent>(this, [this] { SetInfo(); });
    SetInfo();
}

Shared::ItemButton::Kind Glas_ItemBar::kind() const {
    switch (role) {
        case ItemRole::Coil: return Kind::Coil;
        case ItemRole::DeselectSlap: return Kind::DeselectSlap;
        default: return Kind::Slap;  // the hook is a slap of the bar's that equips nothing
    }
}

std::string Glas_ItemBar::ModeName() const {
    return CurrentModeName();
}

void Glas_ItemBar::ApplyCoils() {
    // Without a player there is nothing to put the buffs on, and the equipment keeps the change
    // all the same.
    if (const auto player = ThePlayer()) player->coilController->ApplyCoilBuffs();
}

void Glas_ItemBar::PlayClick() {
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
}

void Glas_ItemBar::SetInfo() {
    if (!slot) return;
    const bool owned = IsOwned();
    bool equipped = false;
    switch (role) {
        case ItemRole::DeselectSlap:
            slot->Show({}, "None");
            // NormalSlap stands for wearing no special slap, so this button shows as active while
            // it is the current one.
            equipped = EquipProfile().GetCurrentSlapID() == SlapType::NormalSlap;
            break;
        case ItemRole::Slap:
            slot->Show(Hub().commonSpriteCollection.GetSlapSprite(slapType), EnumName(slapType));
            equipped = EquipProfile().GetCurrentSlapID() == slapType;
            break;
        case ItemRole::Coil:
            slot->Show(Hub().commonSpriteCollection.GetCoilSprite(coilType), EnumName(coilType));
            equipped = EquipProfile().IsCoilEquipped(coilType);
            break;
        case ItemRole::Hook: break;  // its picture and name are the recipe's; it never shows as worn
    }
    slot->ShowActive(equipped);
    // An item that is not the player's yet is no switch.
    if (const auto onOff = object().Find<OnOffButton>()) onOff->SetOnOff(equipped || !owned);
    // These stay at 0 for an item not earned by video, and HideVideos is then called instead of
    // showing a count.
    int watched = 0, needed = 0;
    bool byVideo = false;
    if (role == ItemRole::Coil) {
        if (const auto* row = CoilRow(coilType); row && row->BuyType == BuyType::Video) {
            byVideo = true;
            watched = EquipProfile().GetCoilVideoWatchedCount(coilType);
            needed = row->VidCount;
        }
    } else if (role != ItemRole::DeselectSlap) {
        if (const auto* row = WeaponLogicHelper::GetData(slapType); row && row->BuyType == BuyType::Video) {
            byVideo = true;
            watched = EquipProfile().GetSlapVideoWatchedCount(slapType);
            needed = row->VidCount;
        }
    }
    // Ownership comes first: an item earned by video loses its counter once it is owned, though
    // its row still says Video.
    if (!owned && byVideo) {
        slot->ShowVideos(watched, needed);
    } else {
        slot->HideVideos();
    }
}

void Glas_ItemBar::Equip() {
    CommonEquipProfile& equipment = EquipProfile();
    switch (role) {
        case ItemRole::DeselectSlap: equipment.UseChange(SlapType::NormalSlap); break;
        case ItemRole::Slap:
            // A tap on the slap already worn takes it off by going back to NormalSlap; a tap on
            // another one replaces the current slap.
            equipment.UseChange(equipment.GetCurrentSlapID() == slapType ? SlapType::NormalSlap : slapType);
            break;
        case ItemRole::Coil:
            equipment.ToggleEquipCoil(coilType);
            // Must follow the toggle, so that the buffs are worked out from the new set of coils.
            ApplyCoils();
            break;
        case ItemRole::Hook: break;  // the bar holds the hook as a slap button: this kind equips nothing
    }
    SetInfo();
}

void Glas_ItemBar::WatchVideo() {
    const bool isCoil = role == ItemRole::Coil;
    std::string placement;
    if (isCoil) {
        const auto* row = CoilRow(coilType);
        // Nothing is played for a coil whose row is missing or is not earned by video; the slap
        // branch keeps the same rule.
        if (!row || row->BuyType != BuyType::Video) return;
        placement = fmt::format("coil_{}", coilType);
    } else {
        const auto* row = WeaponLogicHelper::GetData(slapType);
        if (!row || row->BuyType != BuyType::Video) return;
        placement = fmt::format("weapon_{}", slapType);
    }
    PlayVideo(placement,
              {this, [this, isCoil] {
                   const SharedItem item = isCoil ? SharedItem{coilType} : SharedItem{slapType};
                   // Counts this video and gives the total that the unlock check below compares.
                   // The flush comes straight after, so a watched video is kept even if the game
                   // stops.
                   const int watched = item.CountVideo();
                   Store::Flush();
                   TrackingManager::TrackEvent(ModeName() + (isCoil ? "buy_coil_With_ad" : "buy_slap_With_ad"),
                                               isCoil ? "type" : "id", item.name());
                   TrackShowReward();
                   // The last video makes the item the player's, before the progress panel hears of it; a tap then
                   // puts it on.
                   if (watched >= item.videosNeeded()) {
                       if (isCoil) {
                           EquipProfile().SetUnlockCoil(coilType);
                           ApplyCoils();
                       } else {
                           EquipProfile().SetUnlockSlap(slapType);
                       }
                       EquipProfile().Save();
                   }
                   Raise(FinishWatchingAd{item.rewardType(), item.row(), item.icon(), watched, item.videosNeeded()});
                   SetInfo();
               }});
}

}  // namespace Glastor
