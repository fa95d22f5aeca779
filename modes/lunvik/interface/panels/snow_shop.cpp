/*
 * Sells table offers for snow, one set at a time, at the winter's tree. The panel picks the rows
 * whose ID matches the current set and hands them to its slots. Each slot draws its offer,
 * delivers it at a tap and only then takes the snow. SnowEvent ties them together: it updates the
 * count on the panel and the buttons and sold marks on the slots. A later winter moves the panel
 * on to the next set.
 */
#include "modes/lunvik/interface/panels/snow_shop.h"

#include "art/characters/character.h"
#include "art/items/item.h"
#include "art/ui/sprites.h"
#include "art/zibbits/zibbit.h"
#include "engine/render/portrait.h"
#include "hub/game_manager.h"
#include "hub/profile/shared_item.h"
#include "hub/sound/audio_manager.h"
#include "hub/tables/weapon_type.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/winter/winter_event.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/shared/houses/items.h"
#include "modes/shared/names.h"

namespace Lunvik {
// An offer

void SlotChristmas::OnWake() {
    ListenAlways(this, &SlotChristmas::CheckButtonBuy);
}

void SlotChristmas::SetInfo(const RawChristmasShop& row) {
    // A slot is used again for each set, so the sale of the last offer must not carry over. The
    // button and the sold mark follow at the next SnowEvent.
    isPurchased = false;
    rawChristmasShop = row;
    hasRow = true;
    SetIcon();
    textPrice->SetText(fmt::format("{}", row.Price));
    textName->SetText(NameOf(row));
}

std::string SlotChristmas::NameOf(const RawChristmasShop& row) {
    switch (row.ShopChristmasType) {
        case ShopChristmasType::Zibbit:
            // A zibbit's name comes from its own table row; the other kinds build theirs from the
            // enum's name.
            return GameManager02::Instance()->GetRawLVZibbit(static_cast<int>(row.LVZibbitType)).Name;
        case ShopChristmasType::Skin: return Shared::Spaced(EnumName(row.CharacterType)) + " skin";
        case ShopChristmasType::Pet: return Shared::Spaced(EnumName(row.PetType)) + " pet";
        case ShopChristmasType::Weapon: return Shared::Spaced(EnumName(row.WeaponType)) + " x100";
    }
    return "";
}

void SlotChristmas::SetIcon() {
    const auto& row = rawChristmasShop;
    switch (row.ShopChristmasType) {
        case ShopChristmasType::Zibbit:
            iconItem->SetSprite(Art::ZibbitIcon(Art::ZibbitLook::Parse(EnumName(row.LVZibbitType))));
            break;
        case ShopChristmasType::Skin: iconItem->SetSprite(Art::SkinIcon(fmt::format("{}", row.CharacterType))); break;
        case ShopChristmasType::Pet: {
            // A picture of the pet itself, painted once for each kind the offer shows.
            const PetType pet = row.PetType;
            // Painted again only when the kind changes. An offer of another type in between leaves
            // the portrait here for the next pet.
            if (!petIcon || petIconType != pet) {
                petIcon = Portrait([pet](Object& root) { Ormund::PetPrize(root, pet); }, {.width = 200, .height = 200});
                petIconType = pet;
            }
            iconItem->SetSprite(petIcon);
            break;
        }
        case ShopChristmasType::Weapon: iconItem->SetSprite(Art::ItemIcon(fmt::format("{}", row.WeaponType))); break;
    }
}

void SlotChristmas::CheckButtonBuy(const SnowEvent& event) {
    // Snow can change before the slot has a row, and the price would then mean nothing.
    if (!hasRow) return;
    // The exact price is enough: at a price of 50, 50 snow enables the button and 49 does not. A
    // sold offer stays off at any balance.
    buyButton->SetInteractable(event.Snow >= rawChristmasShop.Price && !isPurchased);
    CheckPurchased();
}

void SlotChristmas::ClickButtonBuy() {
    if (!hasRow || isPurchased || Profile().snow < rawChristmasShop.Price) return;
    // Delivery comes before payment, so a purchase that cannot be handed over costs nothing and
    // stays on sale.
    if (!Deliver()) return;
    // Set before the snow changes, so that a SnowEvent sent by the payment already finds the offer
    // sold.
    isPurchased = true;
    Profile().AddSnow(-rawChristmasShop.Price);
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::upgrade);
}

// A zibbit goes straight into the player's hands, as if carried out of the zone: only for free hands.
bool SlotChristmas::Deliver() {
    auto& controller = Controller();
    const auto& row = rawChristmasShop;
    switch (row.ShopChristmasType) {
        case ShopChristmasType::Zibbit: {
            auto& action = controller.PlayerAction();
            // Checked before the pool is asked, so a refusal leaves no stray zibbit in the world.
            if (!action.CanInteract()) return false;
            const auto zibbit = Pool().InstantiateZibbitChar(row.LVZibbitType, action._zibbitPoint->position());
            if (!zibbit) return false;
            zibbit->object().SetName(EnumName(row.LVZibbitType));
            // From here the player's state and the zibbit's must agree: the action is marked as
            // carrying and points to the zibbit, and the zibbit is marked as carried and no longer
            // wild.
            action.stealing = action.StealedNotDrop = true;
            action.SetPlayerAnimationType(pThirdPersonAction::CarryPose);
            zibbit->OffOutlineText();
            zibbit->isBeingCarried = true;
            zibbit->MarkWild(false);
            zibbit->object().SetParent(action._zibbitPoint);
            // After SetParent, since the empty pose is relative to the carrying point.
            zibbit->transform().SetLocalPose({});
            action.zibbitChar = zibbit;
            return true;
        }
        case ShopChristmasType::Skin: controller.GetSkin(row.CharacterType); return true;
        case ShopChristmasType::Pet:
            controller.UnlockPet(row.PetType);
            controller.EquipPet(row.PetType);
            // Last, so that the slots are drawn with the pet already unlocked and equipped.
            Ui().inventoryPanel->RefreshPetSlots();
            return true;
        case ShopChristmasType::Weapon: {
            controller.GetWeapon(row.WeaponType);
            // Held in this mode's inventory: its slot asks for no videos, and nothing is written in the hub's profile.
            Ui().inventoryPanel->UnlockSlotWeapon(row.WeaponType);
            return true;
        }
    }
    // A type outside the cases delivers nothing, and false keeps ClickButtonBuy from charging for
    // it.
    return false;
}

// The panel

std::string ChristmasTreePanel::EndText(int seconds) {
    // Minutes are not carried into hours: 125 seconds read 02:05, and 3725 read 62:05.
    return fmt::format("End in: <color=#00FFFF>{:02}:{:02}</color>", seconds / 60, seconds % 60);
}

void ChristmasTreePanel::OnWake() {
    // SetInfo must come first, as it finds maxID. With maxID still 0, SetDataShop would put curId
    // back to 0 and show set 1 at every call.
    SetInfo();
    SetDataShop();
}

void ChristmasTreePanel::OnStart() {
    // Each winter after the first brings the next set.
    if (event)
        event->onWinterStarts.Add(this, [this] {
            // The exchange gives the old flag: false at the first winter, which keeps the set laid
            // out in OnWake, and true from the second on.
            if (std::exchange(seenWinter, true)) SetDataShop();
        });
}

void ChristmasTreePanel::SetInfo() {
    ListenAlways(this, &ChristmasTreePanel::ChangeTextSnow);
    for (const auto& row : GameManager02::Instance()->tables.rawChristmasShopData.rawChristmasShops) {
        maxID = std::max(maxID, row.ID);
    }
}

void ChristmasTreePanel::SetDataShop() {
    for (const auto& slot : slots) slot->object().SetActive(false);
    listCurrentData.clear();
    // Sets count from 1. With a maxID of 3 the calls show 1, 2, 3 and then 1 again. An ID that no
    // row has gives an empty shop for that turn.
    ++curId;
    for (const auto& row : GameManager02::Instance()->tables.rawChristmasShopData.rawChristmasShops) {
        if (row.ID == curId) listCurrentData.push_back(row);
    }
    // Back to 0 so that the next call starts over at 1. While the last set is on show, curId
    // therefore reads 0 and not that set's ID.
    if (curId >= maxID) curId = 0;
    // Stops at the shorter of the two lists: spare slots stay hidden, and rows beyond the slots
    // are not shown.
    for (int index = 0; index < std::ssize(listCurrentData) && index < std::ssize(slots); ++index) {
        slots[index]->SetInfo(listCurrentData[index]);
        slots[index]->object().SetActive(true);
    }
}

// The shop is the tree's: the great one while the winter map stands, else the small one by the path.
Ref<Object> ChristmasTreePanel::TreeInView() const {
    // An empty result is a normal answer, and Open then leaves the camera where it is.
    if (!event) return {};
    if (event->isEvent && event->winterMap && event->winterMap->activeSelf()) {
        if (const auto great = event->winterMap->FindChild("ChristmasTree")) return great;
    }
    return event->smallTree ? Ref<Object>(event->smallTree->object()) : Ref<Object>{};
}

void ChristmasTreePanel::Open() {
    Ui().joystick->Reset();
    if (const auto tree = TreeInView()) {
        // A viewpoint that frames the whole tree, above the window's lower edge.
        const float height = tree->name() == "ChristmasTree" ? 10.0f : 3.0f;
        // Both points are added once and found by name at later openings. For the great tree,
        // height 10, the viewpoint is 5.5 up and 16 out, looking at 5; for the small one, height
        // 3, it is 1.65 up and 4.8 out, looking at 1.5.
        if (!tree->FindChild("InventoryViewpoint"))
            tree->AddChild("InventoryViewpoint", {0, height * 0.55f, height * 1.6f});
        if (!tree->FindChild("InventoryLookAt")) tree->AddChild("InventoryLookAt", {0, height * 0.5f, 0});
        Ui().FocusShopCamera(*tree);
    }
    Show();
    txtSnow->SetText(fmt::format("{}", Profile().snow));
    Profile().AddSnow(0);
}

void ChristmasTreePanel::Close() {
    Ui().SwitchThirdPersionCamera();
    Hide();
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

void ChristmasTreePanel::ChangeTextTime(int seconds) {
    textTime->SetText(EndText(seconds));
}

void ChristmasTreePanel::ChangeTextSnow(const SnowEvent& event) {
    txtSnow->SetText(fmt::format("{}", event.Snow));
}

void ChristmasTreePanel::OnUpdate() {
    if (!event || !IsVisible()) return;
    // During the event the clock counts down to its end; outside it, the text is the one that the
    // small tree's class makes.
    if (event->isEvent) {
        ChangeTextTime(event->TimeLeft());
    } else {
        textTime->SetText(SmallChristmasTree::EventText(event->TimeLeft()));
    }
}

}  // namespace Lunvik
