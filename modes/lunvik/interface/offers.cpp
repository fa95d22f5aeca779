#include "modes/lunvik/interface/offers.h"

#include "hub/game_manager.h"
#include "hub/tables/weapon_type.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/offers/item_rewards.h"

namespace Lunvik {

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

void SkinOnMap::OnWatchVideoSuccess() {
    RewardGranted();
    if (!Shared::CountVideoAndAnnounce(item)) return;
    Shared::UnlockAndEquip(item);
    object().SetActive(false);
    ApplyEquipped(item);
}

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

}  // namespace Lunvik
