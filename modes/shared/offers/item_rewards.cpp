/*
 * Turns watched videos and claims into changes of the player's profile, and raises the events that
 * tell listeners of them. Counting and handing over are separate steps: CountVideoAndAnnounce only
 * answers whether enough videos are in, and its caller then decides to call UnlockAndEquip.
 */
#include "modes/shared/offers/item_rewards.h"

#include "engine/platform/store.h"
#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "services/services.h"

namespace Shared {
using namespace Common;

namespace {

void Equip(CharacterType skin) {
    SkinProfile().SetChoosedSkin(skin);
}

void Equip(SlapType slap) {
    EquipProfile().slapEquip = slap;
}

void Equip(CoilType coil) {
    // A slap replaces the one before it, but coils add up, so this check keeps a coil from being
    // listed twice.
    if (!EquipProfile().IsCoilEquipped(coil)) EquipProfile().equippedCoils.push_back(coil);
}

}  // namespace

bool IsOwned(const SharedItem& item) {
    return item == SharedItem{CharacterType::Default} || item == SharedItem{CharacterType::GirlDefault} ||
           item.buyType() == BuyType::Granted || item.IsUnlocked();
}

bool IsForShow(CharacterType skin) {
    const RawCharacterType* row = Hub().rawCharacterTypeData.Find(skin);
    // A skin without a row counts as not for show.
    return row && row->ShowInShop;
}

std::string VideoCountText(int watched, int needed) {
    return fmt::format("{}/{}", watched, needed);
}

bool CountVideoAndAnnounce(const SharedItem& item) {
    const int watched = item.CountVideo();
    Store::Flush();
    Raise(FinishWatchingAd{item.rewardType(), item.row(), item.icon(), watched, item.videosNeeded()});
    return watched >= item.videosNeeded();
}

void UnlockAndEquip(const SharedItem& item) {
    item.Unlock();
    std::visit([](auto type) { Equip(type); }, item.type());
    SharedProfile().Save();
    // Comes after the save, and for slaps only.
    if (item.rewardType() == RewardType::Slap) Raise(EquipChangeWeaponEvent{});
}

void TrackItem(std::string_view event, const SharedItem& item) {
    TrackingManager::TrackEvent(event, TrackingParamater::TYPE, item.name(), TrackingParamater::MODE,
                                CurrentModeName());
}

}  // namespace Shared
