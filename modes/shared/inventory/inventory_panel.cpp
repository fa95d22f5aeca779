/*
 * Keeps a slot for each item on the weapon, vehicle and pet boards and turns taps into equipping,
 * putting away or a rewarded video. A slot holds a copy of its table row, but asks the panel what
 * is owned, equipped and watched, and the panel asks the mode through virtual methods. The chosen
 * weapon is the exception: it is the panel's own `weaponTypeChoose`, changed by taps through
 * `Choose`. Set up makes or reuses the slots, and the refresh methods redraw them after a change.
 * A slot must have its `panel` before it is filled or tapped.
 */
#include "modes/shared/inventory/inventory_panel.h"

#include "art/ui/hues.h"
#include "modes/shared/inventory/inventory_camera.h"
#include "modes/shared/inventory/use_weapon_button.h"
#include "services/services.h"

namespace Shared {

using Ormund::WeaponType;

Color RarityColor(int rarity) {
    namespace Hue = Art::Hue;
    // Common, Rare, Epic, Legend, Mythic, and the three rarest.
    static const Color Colors[] = {Hue::Gray, Hue::Blue,   Hue::Purple, Hue::Orange,
                                   Hue::Red,  Hue::Yellow, Hue::Teal,   Hue::Pink};
    // A rarity outside the table takes the nearest end: of the eight colours, 9 gets the last,
    // pink, and -1 the first, gray.
    return Colors[std::clamp(rarity, 0, static_cast<int>(std::size(Colors)) - 1)];
}

bool IsAttackWeapon(WeaponType type) {
    return UseWeaponButton::IsAttackWeapon(type);
}

bool IsTrap(WeaponType type) {
    return type == WeaponType::BearTrap || type == WeaponType::GunTurret || type == WeaponType::SpikeTrap;
}

namespace {

// The count is not capped at the price: 6 watched of 5 reads "6/5".
std::string Progress(int watched, int needed) {
    return fmt::format("{}/{}", watched, needed);
}

/// "+5%", "+2.5%": the shortest form of the figure.
std::string Bonus(float percent) {
    return fmt::format("+{}%", percent);
}

}  // namespace

// The slots.

void InventorySlot::SetSiblingIndex(int index) {
    object().SetSiblingIndex(index);
}

// Runs at each enabling, so the old handler is cleared first; otherwise a slot hidden and shown
// again would answer one tap twice.
void InventorySlot::OnEnable() {
    if (!slotButton) return;
    slotButton->onClick.Clear();
    slotButton->onClick.Add(this, &InventorySlot::OnClick);
}

void SlotWeapon::OnEnable() {
    InventorySlot::OnEnable();
    // A new slot can be enabled while it is being instantiated, before `TakeWeaponSlot` has given
    // it a panel to ask. The count is then written when the slot is filled. On a later enabling
    // this brings it up to date.
    if (panel) ChangeTextQuantity();
}

// For what the player already holds, such as a trap or the sword: the video offer is hidden
// without asking the count. Weapons from the mode's initial list are filled by `SetInfo` instead.
void SlotWeapon::SetInfoSlot() {
    SetFrame(rawWeapon.rarity);
    imgWeapon->SetSprite(rawWeapon.icon);
    ChangeTextQuantity();
    videoRewardGo->SetActive(false);
}

void SlotWeapon::SetInfo(const InventoryItem& weaponData) {
    rawWeapon = weaponData;
    SetFrame(rawWeapon.rarity);
    imgWeapon->SetSprite(rawWeapon.icon);
    ChangeTextQuantity();
    WriteVideoText();
    // The price is a number of videos here. With a price of 3 the offer shows at 0, 1 and 2
    // watched and is gone from 3 on; with a price of 0 it never shows.
    unlockShown = IsVideoComplete();
    videoRewardGo->SetActive(!unlockShown);
}

void SlotWeapon::ChangeTextQuantity() {
    // Only traps come in numbers, so for other weapons the text is hidden and no count is asked
    // for.
    const bool isTrap = IsTrap(weaponType);
    txtQuantity->object().SetActive(isTrap);
    if (isTrap) txtQuantity->SetText(fmt::format("+{}", panel->TrapCount(weaponType)));
}

void SlotWeapon::WriteVideoText() {
    txtVideoReward->SetText(Progress(panel->WeaponVideosWatched(weaponType), rawWeapon.price));
}

bool SlotWeapon::IsVideoComplete() const {
    return panel->WeaponVideosWatched(weaponType) >= rawWeapon.price;
}

void SlotWeapon::OnClick() {
    // Looked up at each tap. A listed weapon may still want videos before it can be chosen; one
    // that is not listed has its slot because it is held, and is chosen at once.
    const auto listed = panel->WeaponInitInventory();
    if (std::ranges::find(listed, weaponType) != listed.end()) {
        ClickButtonSlot2();
    } else {
        ClickButtonSlot();
    }
}

void SlotWeapon::ClickButtonSlot() {
    InventoryPanel& inventory = *panel;
    inventory.PlayClick();
    // The dot and its flag go before `CheckDotRedInventory` is called, so that a look through the
    // slots finds this one already seen.
    dotRed->SetActive(false);
    hasNewWeapon = false;
    inventory.CheckDotRedInventory();
    // A tap on the chosen weapon puts it away. The answer is kept in a variable because `Choose`
    // overwrites `weaponTypeChoose`, and the log line after it still needs to know.
    const bool putAway = inventory.weaponTypeChoose == weaponType;
    if (putAway) Log::Info("UnEquip {}", EnumName(weaponType));
    inventory.Choose(putAway ? WeaponType::None : weaponType, rawWeapon.icon, IsTrap(weaponType));
    if (!putAway) Log::Info("Equip {}", EnumName(weaponType));
}

void SlotWeapon::ClickButtonSlot2() {
    Log::Info("rawWeapon.WeaponType: {}", EnumName(weaponType));
    // This tap only starts a video. The weapon is chosen from `OnRewardComplete` once enough have
    // been watched, or by a later tap.
    if (!IsVideoComplete()) {
        ShowRewarded("watch_ads_weapon_" + rawWeapon.name, {this, &SlotWeapon::OnRewardComplete});
        return;
    }
    const bool putAway = panel->weaponTypeChoose == weaponType;
    if (putAway) Log::Info("UnEquip {}", EnumName(weaponType));
    // A trap chosen before leaves its pose behind otherwise: the slap would be held as a trap is.
    panel->Choose(putAway ? WeaponType::None : weaponType, rawWeapon.icon, false);
}

void SlotWeapon::OnRewardComplete() {
    InventoryPanel& inventory = *panel;
    // Counted before anything else, since both the text and the test for completion read the count
    // back from the panel. `AfterWeaponVideo` comes last and runs whether or not this video
    // unlocked the weapon.
    inventory.CountWeaponVideo(*this);
    WriteVideoText();
    if (IsVideoComplete()) {
        ChooseUnlocked();
        inventory.OnWeaponUnlocked(*this);
    }
    inventory.AfterWeaponVideo();
}

// Chooses outright where a tap would toggle, so a weapon that is already chosen stays in the
// hands.
void SlotWeapon::ChooseUnlocked() {
    unlockShown = true;
    videoRewardGo->SetActive(false);
    panel->Choose(weaponType, rawWeapon.icon, false);
}

// The chosen weapon shows no dot, and its flag is left alone. For a trap, having any counts as
// new, so a dot cleared by a tap returns at the next check if some are left and another weapon is
// chosen. For the rest the flag stands as it was last set.
void SlotWeapon::CheckDotRed() {
    if (panel->weaponTypeChoose == weaponType) {
        dotRed->SetActive(false);
        return;
    }
    if (IsTrap(weaponType)) hasNewWeapon = panel->TrapCount(weaponType) > 0;
    dotRed->SetActive(hasNewWeapon);
}

void LockedSlot::CheckUnlock() {
    const Standing standing = Stand();
    isUnlock = standing.owned;
    iconLock->SetActive(!isUnlock);
    // Progress is shown only while the item is locked and unlocks by video; other locked items
    // show just the lock.
    const bool counts = !isUnlock && standing.byVideo;
    txtAds->object().SetActive(counts);
    if (counts) txtAds->SetText(Progress(standing.watched, standing.needed));
}

// Orders the list as in use, then owned, then locked. An item in use goes to the very front, and
// `ownedPlace` is the place behind those in use: with two pets equipped, at 0 and 1, another owned
// pet goes to 2.
void LockedSlot::SetSibling() {
    const Standing standing = Stand();
    isUnlock = standing.owned;
    if (standing.inUse) {
        SetSiblingIndex(0);
    } else if (isUnlock) {
        SetSiblingIndex(standing.ownedPlace);
    } else {
        object().SetAsLastSibling();
    }
}

void LockedSlot::ClickButtonSlot() {
    // Uses the standing last read by `CheckUnlock` or `SetSibling`. One of them has to run after
    // ownership changes, or a tap would offer a video for something already owned.
    if (isUnlock) return OnOwnedTap();
    // A locked one counts its videos whatever its unlock kind.
    ShowRewarded(Placement(), {this, &LockedSlot::OnRewardComplete});
}

void SlotVehicle::SetInfoSlot() {
    SetFrame(rawVehicle.rarity);
    imgVehicle->SetSprite(rawVehicle.icon);
    txtBonusSpeed->SetText(fmt::format("+{}%", rawVehicle.speedBonus));
    txtBonusGold->SetText(Bonus(rawVehicle.profitBonus));
    CheckUnlock();
    SetSibling();
}

LockedSlot::Standing SlotVehicle::Stand() const {
    const int type = rawVehicle.type;
    return {.owned = panel->IsVehicleUnlocked(type),
            .inUse = panel->EquippedVehicle() == type,
            .byVideo = rawVehicle.byVideo,
            .watched = panel->VehicleVideos(type),
            .needed = rawVehicle.price};
}

void SlotVehicle::OnOwnedTap() {
    using enum InventoryPanel::RootCall;
    InventoryPanel& inventory = *panel;
    if (inventory.EquippedVehicle() == rawVehicle.type) {
        inventory.PlayClick();
        inventory.CallRoot(ExitVehicle, rawVehicle.type);
    } else {
        // Only getting on is refused while the player is hit or stunned, and without a click or
        // any other change; getting off is possible at any time.
        if (inventory.IsPlayerHitOrStunned()) return;
        inventory.PlayClick();
        inventory.CallRoot(EquipVehicle, rawVehicle.type);
    }
    // Changing rides affects two slots, the one left and the one taken, so all frames are redrawn.
    // Only the tapped slot changes its place in the list.
    inventory.RefreshVehicleSlots();
    SetSibling();
}

void SlotVehicle::OnRewardComplete() {
    panel->CheckRewardVehicleComplete(rawVehicle.type);
    panel->AfterVehicleVideo();
}

void SlotPet::SetInfoSlot() {
    SetFrame(rawPet.rarity);
    imgPet->SetSprite(rawPet.icon);
    txtBonusGold->SetText(Bonus(rawPet.profitBonus));
    CheckUnlock();
    SetSibling();
}

LockedSlot::Standing SlotPet::Stand() const {
    // Several pets can be in use at once, so this looks for the type in a list where a vehicle
    // compares with a single one.
    const auto equipped = panel->EquippedPets();
    return {.owned = panel->IsPetUnlocked(rawPet.type),
            .inUse = std::ranges::find(equipped, rawPet.type) != equipped.end(),
            .byVideo = rawPet.byVideo,
            .watched = panel->PetVideos(rawPet.type),
            .needed = rawPet.price,
            .ownedPlace = static_cast<int>(equipped.size())};
}

void SlotPet::OnOwnedTap() {
    using enum InventoryPanel::RootCall;
    // With three pets following, a tap on a fourth owned one does nothing, not even a click: one
    // of the three has to be sent away first.
    constexpr std::size_t MostFollowers = 3;
    InventoryPanel& inventory = *panel;
    const auto equipped = inventory.EquippedPets();
    if (std::ranges::find(equipped, rawPet.type) != equipped.end()) {
        inventory.PlayClick();
        SetFrameChoose(false);
        inventory.CallRoot(UnequipPet, rawPet.type);
    } else if (equipped.size() < MostFollowers) {
        inventory.PlayClick();
        SetFrameChoose(true);
        inventory.CallRoot(EquipPet, rawPet.type);
    } else {
        return;
    }
    // Comes after the call to the root, so that the slot is placed by the pets equipped by then
    // and not by the list read above.
    SetSibling();
}

void SlotPet::OnRewardComplete() {
    panel->CheckRewardPetComplete(rawPet.type);
    panel->AfterPetVideo();
}

// The panel.

void InventoryPanel::SetInfo() {
    // Each button is cleared before it is bound, so that the panel can be set up again without a
    // tap running its handler twice.
    btnClose->onClick.Clear();
    btnClose->onClick.Add(this, &InventoryPanel::Close);
    btnWeapon->onClick.Clear();
    btnWeapon->onClick.Add(this, &InventoryPanel::ClickButtonWeapon);
    btnVehicle->onClick.Clear();
    btnVehicle->onClick.Add(this, &InventoryPanel::ClickButtonVehicle);
    btnPet->onClick.Clear();
    btnPet->onClick.Add(this, &InventoryPanel::ClickButtonPet);
    // `InitWeaponSlots` covers the listed weapons, a held InfinitySlap and the traps, so the sword
    // is asked for on its own. If the table has no row for it, no slot is made.
    GetSlotWeapon(WeaponType::Sword);
    InitWeaponSlots();
    InitPetSlots();
    InitVehicleSlots();
}

void InventoryPanel::OnInAnimationStart() {
    FocusShop(true);
    SwitchCameraShop();
}

void InventoryPanel::OnOutAnimationStart() {
    FocusShop(false);
    SwitchThirdPersionCamera();
}

void InventoryPanel::SwitchCameraShop() {
    const auto body = PlayerBody();
    // Without a body to look at the camera stays where it is, and the window opens all the same.
    if (!body) return;
    // Made at the first opening and kept for the later ones. The joystick callback is set before
    // `FocusOn`, so that the first flight can already report through it.
    if (!cameraFocus) {
        cameraFocus = AddInventoryCamera(CameraHolder());
        cameraFocus->showJoystick = {this, [this](bool isShown) { ShowJoystick(isShown); }};
    }
    cameraFocus->FocusOn(*body);
}

void InventoryPanel::SwitchThirdPersionCamera() {
    if (cameraFocus) cameraFocus->FocusOut();
}

// Starts on the weapon board whichever was open before. The click sound comes from
// `ClickButtonWeapon`, so none is played here.
void InventoryPanel::Open() {
    Show();
    ClickButtonWeapon();
}

void InventoryPanel::Close() {
    PlayClick();
    Hide();
    if (hidesTabsOnClose) UnActiveAllBoard();
}

void InventoryPanel::ClickButtonWeapon() {
    PlayClick();
    ActiveBoard(*boardWeapon);
    SetupButtonColor(*imgBtnWeapon);
}

void InventoryPanel::ClickButtonVehicle() {
    PlayClick();
    ActiveBoard(*boardVehicle);
    SetupButtonColor(*imgBtnVehicle);
}

void InventoryPanel::ClickButtonPet() {
    PlayClick();
    ActiveBoard(*boardPet);
    SetupButtonColor(*imgBtnPet);
}

// Switching all three off first keeps one board active at a time, without having to know which was
// open. `SetupButtonColor` treats the tab colours in the same way.
void InventoryPanel::ActiveBoard(Object& board) {
    UnActiveAllBoard();
    board.SetActive(true);
}

void InventoryPanel::UnActiveAllBoard() {
    for (const auto& board : {boardWeapon, boardVehicle, boardPet}) board->SetActive(false);
}

void InventoryPanel::SetupButtonColor(Image& button) {
    for (const auto& image : {imgBtnWeapon, imgBtnVehicle, imgBtnPet}) image->SetColor(colorDeactive);
    button.SetColor(colorActive);
}

// Switches the type's slot on again if it still exists, and makes a new one if there was none or
// it has been destroyed. It sets `panel` and `weaponType`, which filling the slot relies on, but
// leaves the row to the caller.
Ref<SlotWeapon> InventoryPanel::TakeWeaponSlot(WeaponType type) {
    if (const auto found = weaponSlots.find(type); found != weaponSlots.end() && found->second) {
        found->second->object().SetActive(true);
        return found->second;
    }
    SlotWeapon& slot = weaponSlotTemplate.Instantiate({.parent = *contentWeapon});
    slot.panel = Ref(*this);
    slot.weaponType = type;
    slot.object().SetName(fmt::format("Slot_{}", EnumName(type)));
    weaponSlots[type] = slot;
    return slot;
}

// The counterpart of `TakeWeaponSlot` for vehicles and pets. These slots know their type only from
// their row, so the caller must store the row before it uses the slot.
template <class Slot>
Ref<Slot> InventoryPanel::TakeSlot(std::map<int, Ref<Slot>>& slots, const Template<Slot>& source, Transform& parent,
                                   int type) {
    if (const auto found = slots.find(type); found != slots.end() && found->second) {
        found->second->object().SetActive(true);
        return found->second;
    }
    Slot& slot = source.Instantiate({.parent = parent});
    slot.panel = Ref(*this);
    slots[type] = slot;
    return slot;
}

void InventoryPanel::GetSlotWeapon(WeaponType type) {
    // A slot that is already showing needs only its count rewritten, as when a second trap joins
    // the first; this avoids building the rows of the whole table. A hidden slot goes on to be
    // switched on and filled again.
    if (const auto found = weaponSlots.find(type);
        found != weaponSlots.end() && found->second && found->second->object().activeSelf()) {
        found->second->ChangeTextQuantity();
        return;
    }
    for (const InventoryItem& row : WeaponRows()) {
        if (row.type != static_cast<int>(type)) continue;
        const auto slot = TakeWeaponSlot(type);
        slot->rawWeapon = row;
        slot->SetInfoSlot();
    }
}

void InventoryPanel::InitWeaponSlots() {
    InitWeaponSlot();
    UpdateWeaponSlot(WeaponType::BearTrap, TrapCount(WeaponType::BearTrap));
    UpdateWeaponSlot(WeaponType::SpikeTrap, TrapCount(WeaponType::SpikeTrap));
    UpdateWeaponSlot(WeaponType::GunTurret, TrapCount(WeaponType::GunTurret));
    RefreshWeaponChoose();
    weaponTypeChoose = WeaponType::Sword;
}

void InventoryPanel::InitWeaponSlot() {
    const auto listed = WeaponInitInventory();
    if (listed.empty()) {
        Log::Info("WeaponAdded is null or empty");
        return;
    }
    const auto rows = WeaponRows();
    const auto add = [&](const InventoryItem& row) {
        const auto type = static_cast<WeaponType>(row.type);
        Log::Info("Weapon already added: {}", EnumName(type));
        TakeWeaponSlot(type)->SetInfo(row);
    };
    // Goes through the table and not through the list, so new slots are made in the table's order
    // and a listed weapon without a row is passed over.
    for (const InventoryItem& row : rows)
        if (std::ranges::find(listed, static_cast<WeaponType>(row.type)) != listed.end()) add(row);
    // If it is both listed and held, `add` runs for it twice, but `TakeWeaponSlot` returns the
    // same slot, so no second one appears. Its video offer then stays as the count decides.
    if (!HoldsWeapon(WeaponType::InfinitySlap)) return;
    const auto infinity = std::ranges::find(rows, static_cast<int>(WeaponType::InfinitySlap), &InventoryItem::type);
    if (infinity == rows.end()) return;
    add(*infinity);
    // Held, so it wants no videos, whatever its row says.
    if (std::ranges::find(listed, WeaponType::InfinitySlap) == listed.end())
        weaponSlots[WeaponType::InfinitySlap]->videoRewardGo->SetActive(false);
}

// Brings a trap's slot in line with its count: above 0 it is shown with the new figure, at 0 it is
// hidden. It stays in the map, so `GetSlotWeapon` can bring the same slot back when the player
// gains another.
void InventoryPanel::UpdateWeaponSlot(WeaponType type, int quantity) {
    if (quantity > 0) return GetSlotWeapon(type);
    const auto found = weaponSlots.find(type);
    if (found == weaponSlots.end() || !found->second) return;
    found->second->object().SetActive(false);
    if (weaponTypeChoose == type) Choose(WeaponType::None, {}, false);  // the last of them was used
}

void InventoryPanel::RefreshWeaponChoose() {
    // Going through all the slots also takes the frame off the weapon chosen before, so callers
    // need not remember which it was.
    for (const auto& [type, slot] : weaponSlots)
        if (slot && slot->imgFrameChoose) slot->SetFrameChoose(type == weaponTypeChoose);
}

void InventoryPanel::CheckDotRed(WeaponType type) {
    const auto found = weaponSlots.find(type);
    if (found == weaponSlots.end() || !found->second) return;
    // The slot settles its own flag first, so that the check for the whole inventory sees the new
    // state.
    found->second->CheckDotRed();
    CheckDotRedInventory();
}

void InventoryPanel::Choose(WeaponType type, Sprite icon, bool isTrap) {
    // Written first, because `RefreshWeaponChoose` below frames the slots by it.
    weaponTypeChoose = type;
    if (type == WeaponType::None) {
        ResetWeaponButton();
    } else {
        ShowOnWeaponButton(type, std::move(icon), isTrap);
    }
    RefreshWeaponChoose();
    SetActiveWeapon(type);
    // `isTrap` may be true along with `None`: putting a trap away passes its kind with no weapon.
    // The second test makes that true && false = false, so the pose ends together with the trap.
    SetTrapPose(isTrap && type != WeaponType::None);
}

void InventoryPanel::InitVehicleSlots() {
    for (const InventoryItem& row : VehicleRows()) {
        if (!ListsVehicle(row)) continue;
        const auto slot = TakeSlot(vehicleSlots, vehicleSlotTemplate, *contentVehicle, row.type);
        // Stored before `SetInfoSlot`, which takes the type from it to ask what is owned, equipped
        // and watched.
        slot->rawVehicle = row;
        slot->object().SetName(fmt::format("Vehicle_{}", row.name));
        slot->SetInfoSlot();
        SetFrameChooseVehicle(*slot);
    }
}

// Redraws the locks, the video counts and the frames but moves nothing; the order of the list is
// left to `SetSibling`.
void InventoryPanel::RefreshVehicleSlots() {
    for (const auto& [type, slot] : vehicleSlots) {
        if (!slot) continue;
        slot->CheckUnlock();
        SetFrameChooseVehicle(*slot);
    }
}

void InventoryPanel::SetFrameChooseVehicle(SlotVehicle& slot) {
    slot.SetFrameChoose(EquippedVehicle() == slot.rawVehicle.type);
}

void InventoryPanel::CheckRewardVehicleComplete(int type) {
    const auto slot = VehicleSlot(type);
    const auto rows = VehicleRows();
    const auto row = std::ranges::find(rows, type, &InventoryItem::type);
    // For a type without a row there is no price to compare with, so the video is not counted at
    // all.
    if (row == rows.end()) return;
    int& watched = VehicleVideos(type);
    // Adds one, but stops at the largest int where a plain increment would overflow: there `min`
    // gives the largest less 1, and adding 1 leads back to the same value. `watched` is a
    // reference, so this writes to the mode's own count.
    watched = std::min(watched, std::numeric_limits<int>::max() - 1) + 1;
    // With a price of 3 the third video fetches the vehicle. The test for ownership keeps later
    // videos from fetching it again. The call comes before the refresh, so that the slots are
    // redrawn with the new standing.
    if (watched >= row->price && !IsVehicleUnlocked(type)) CallRoot(RootCall::GetVehicle, type);
    RefreshVehicleSlots();
    if (slot) slot->SetSibling();
    AfterRewardCounted();
}

void InventoryPanel::InitPetSlots() {
    const auto equipped = EquippedPets();
    for (const InventoryItem& row : PetRows()) {
        const auto slot = TakeSlot(petSlots, petSlotTemplate, *contentPet, row.type);
        slot->rawPet = row;
        slot->object().SetName(fmt::format("Pet_{}", row.name));
        slot->SetInfoSlot();
        slot->SetFrameChoose(std::ranges::find(equipped, row.type) != equipped.end());
    }
}

void InventoryPanel::RefreshPetSlots() {
    // Read once for the whole loop, since each call may build a new list.
    const auto equipped = EquippedPets();
    for (const auto& [type, slot] : petSlots) {
        if (!slot) continue;
        slot->CheckUnlock();
        slot->SetFrameChoose(std::ranges::find(equipped, type) != equipped.end());
    }
}

void InventoryPanel::CheckRewardPetComplete(int type) {
    const auto rows = PetRows();
    const auto row = std::ranges::find(rows, type, &InventoryItem::type);
    if (row == rows.end()) return;
    int& watched = PetVideos(type);
    watched = std::min(watched, std::numeric_limits<int>::max() - 1) + 1;
    // A pet goes one step further than a vehicle here: it is equipped as soon as it is unlocked,
    // and in that order.
    if (watched >= row->price && !IsPetUnlocked(type)) {
        CallRoot(RootCall::UnlockPet, type);
        CallRoot(RootCall::EquipPet, type);
    }
    RefreshPetSlots();
    if (const auto slot = PetSlot(type)) slot->SetSibling();
    AfterRewardCounted();
}

// Brings vehicles and pets up to date with the profile, first their looks and then their places.
// The maps run by rising type and each slot in use moves to the front, so with pets 2 and 5
// equipped, 5 ends up first.
void InventoryPanel::RefreshLists() {
    RefreshVehicleSlots();
    RefreshPetSlots();
    for (const auto& [type, slot] : vehicleSlots)
        if (slot) slot->SetSibling();
    for (const auto& [type, slot] : petSlots)
        if (slot) slot->SetSibling();
}

// Empty if no slot was made for the type, as for a vehicle that `ListsVehicle` turns down. A slot
// that was made may have been destroyed since, so the caller has to test the result in either
// case.
Ref<SlotVehicle> InventoryPanel::VehicleSlot(int type) const {
    const auto found = vehicleSlots.find(type);
    return found == vehicleSlots.end() ? Ref<SlotVehicle>{} : found->second;
}

Ref<SlotPet> InventoryPanel::PetSlot(int type) const {
    const auto found = petSlots.find(type);
    return found == petSlots.end() ? Ref<SlotPet>{} : found->second;
}

}  // namespace Shared
