/*
 * Puts won skins and slaps on the player and runs the pads that offer them for videos. A hub
 * item's pad counts its video, and on the last one calls OnRewardCompleteShip, which hides the pad
 * and ends in ApplyEquipped; the slap pad overrides that step to give ownership too. SkinOnMap
 * works apart from this: its stand's grant callback goes to the outfit panel and counts in the
 * mode's own save. GuardStand supplies the rules for who may fill a stand's ring.
 */
#include "modes/lunvik/interface/offers.h"

#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "hub/tables/weapon_type.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/offers/item_rewards.h"
#include "modes/shared/pickup/reward_stand.h"

namespace Lunvik {
// A skin goes on the body, a slap becomes its weapon and is chosen through the inventory; an item
// of another type changes nothing. Without a player the call is dropped, not kept for later.
void ApplyEquipped(const SharedItem& item) {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController) return;
    auto& player = controller->Player();
    if (const auto* skin = std::get_if<CharacterType>(&item.type())) {
        player.Wear(*skin);
    } else if (const auto* slap = std::get_if<SlapType>(&item.type())) {
        ChooseWeapon(Kelvora::WeaponSlapMapper::ToWeaponType(*slap));
    }
}

// A hub item's stand only reports its video: the ad break's wait goes on as it was.
void OutfitOnMap::OnWatchVideoSuccess() {
    // The reward step runs when the count reaches its target, but the report below goes out for
    // every video.
    if (Shared::CountVideoAndAnnounce(item)) OnRewardCompleteShip();
    ReportShowReward();
}

// Worn, not owned: the shared profile keeps it as the chosen skin when it is next saved.
void OutfitOnMap::OnRewardCompleteShip() {
    object().SetActive(false);
    if (const auto* skin = std::get_if<CharacterType>(&item.type())) SkinProfile().SetChoosedSkin(*skin);
    ApplyEquipped(item);
    SetInfo();
}

// Owned and worn in memory; the shared profile writes it at its next save.
void SlapRewardOnMap::OnRewardCompleteShip() {
    item.Unlock();
    if (const auto* slap = std::get_if<SlapType>(&item.type())) EquipProfile().slapEquip = *slap;
    SetInfo();
    object().SetActive(false);
    ApplyEquipped(item);
}

// Leaves out the default skin and those already unlocked. The list is empty once the player owns
// them all.
std::vector<CharacterType> SkinOfferManager::Candidates() const {
    std::vector<CharacterType> skins;
    for (const CharacterType skin : EnumValues<CharacterType>()) {
        if (skin != CharacterType::Default && !SharedItem{skin}.IsUnlocked()) skins.push_back(skin);
    }
    return skins;
}

Ref<Shared::MapOffer> SkinOfferManager::TakeOffer(CharacterType type, Vec3 position, Quat rotation) {
    return pool ? Ref<Shared::MapOffer>(pool->Take(type, position, rotation, transform())) : Ref<Shared::MapOffer>{};
}

// Both rules look at the state when the stand asks, not when it is set up, so the stand may be
// guarded before the player exists. With no player found, entry is not refused.
void GuardStand(Ormund::RewardStand& stand) {
    stand.isPlayer = [](Collider& other) { return other.HasTag(Tags::Player); };
    stand.refusesEntry = [] {
        const auto controller = GameControllerZibbit::Instance();
        if (!controller || !controller->_pThirdPersonController) return false;
        const auto& action = controller->PlayerAction();
        return action.IsHit || action.IsStunned;
    };
}

// The mode's outfit on a pad

void SkinOnMap::OnStart() {
    GuardStand(*stand);
    stand->onGranted = {this, [this](Ormund::RewardStand&) { OnRewardComplete(); }};
}

// Can be called again after any change of ownership: it sets the pad's visibility both ways and
// rewrites the label while the outfit is still to be won.
void SkinOnMap::Init() {
    const auto& owned = Profile().outfitProfile.skinUnlocked;
    const bool held = std::ranges::find(owned, characterType) != owned.end();
    stand->object().SetActive(!held);
    if (!held) SetInfoReward();
}

void SkinOnMap::SetInfoReward() {
    const auto* row = GameManager02::Instance()->tables.rawOutfitData.Find(characterType);
    if (stand->label && row) {
        // The name stands over the count: with 2 videos watched of a price of 5, the second line
        // reads 2/5.
        stand->label->SetText(fmt::format("{}\n{}/{}", EnumName(characterType),
                                          Profile().outfitProfile.Watched(characterType), row->Price));
    }
}

// The outfit panel must deal with the video before Init, which reads the owned list and the count;
// the other way round the pad would show the state from before this video.
void SkinOnMap::OnRewardComplete() {
    const auto* row = GameManager02::Instance()->tables.rawOutfitData.Find(characterType);
    if (row) Ui().outfitPanel->CheckRewardOutfitComplete(*row);
    Init();
    ReportShowReward();
}

}  // namespace Lunvik
