#include "modes/ormund/hud/outfit_panel.h"

#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/shared/offers/item_rewards.h"

namespace Ormund {

void SlotOutfit::OnOwnedTap() {
    SkinProfile().ToggleEquipSkin(type);
    Raise(SelectCharacterEvent{type});
    SetInfo();
}

std::string SlotOutfit::Placement() const {
    return "shop_buy_Skin";
}

void SlotOutfit::OnWatchVideoSuccess() {
    if (!Shared::CountVideoAndAnnounce(item())) return SetInfo();
    Shared::UnlockAndEquip(item());
    // The mode keeps the skins bought in it, and their cups.
    OutfitProfiles& outfits = Profile().outfitProfile;
    if (std::ranges::find(outfits.skinUnlocked, type) == outfits.skinUnlocked.end()) {
        outfits.skinUnlocked.push_back(type);
        if (const RawOutfit* row = Manager().tables.rawOutfitData.Find(type)) Profile().SetCup(row->Cup);
    }
    outfits.skinEquip = type;
    Raise(SelectCharacterEvent{type});
    SetInfo();
}

void OutfitPanel::SetInfo() {
    if (const auto hud = Root()._inGamePanel) hud->Hide();
    Show();
    RefreshUI();
}

void OutfitPanel::Close() {
    Hide();
    if (const auto hud = Root()._inGamePanel) hud->Show();
}

}  // namespace Ormund
