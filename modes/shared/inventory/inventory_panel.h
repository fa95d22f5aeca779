#pragma once

#include <map>

#include "core/ui/base_ui.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/tables/weapon_type.h"
#include "modes/shared/shared.h"

namespace Shared {

/// A row of the weapon, vehicle or pet table, as its slot in the inventory shows it.
struct InventoryItem {
    int type = 0;          // the item's enumeration value
    std::string name;      // its member name, which ends its video's placement
    int rarity = 0;        // Common 0 to Cursed 7: the slot's frame
    bool byVideo = false;  // unlocked by videos, `price` of them
    int price = 0;
    float profitBonus = 0;  // percent of gold
    int speedBonus = 0;     // percent of speed
    Sprite icon;
};

/// The frame colour of a rarity.
Color RarityColor(int rarity);

class InventoryPanel;
class InventoryCamera;

/// What every slot of the three lists has: a button, a frame by rarity, a picture and the mark of the chosen one.
class InventorySlot : public Component {
public:
    Ref<Button> slotButton;
    Ref<Image> frameSlot;
    Ref<Object> imgFrameChoose;
    Ref<InventoryPanel> panel;  // set when the panel takes the slot

    void SetFrame(int rarity) { frameSlot->SetColor(RarityColor(rarity)); }
    void SetFrameChoose(bool isChoose) { imgFrameChoose->SetActive(isChoose); }

    /// Moves the slot to that place of its list; a place past the end is the last.
    void SetSiblingIndex(int index);

protected:
    /// Each time the slot comes into view its button is bound afresh.
    void OnEnable() override;
    virtual void OnClick() = 0;
};

/// A weapon or trap of the first tab.
class SlotWeapon : public InventorySlot {
public:
    Ref<Image> imgWeapon;
    Ref<Text> txtQuantity;     // the traps held
    Ref<Text> txtVideoReward;  // videos watched of those needed
    Ref<Object> dotRed;        // a weapon newly obtained
    bool hasNewWeapon = false;
    Ref<Object> videoRewardGo;
    InventoryItem rawWeapon;
    Ormund::WeaponType weaponType = Ormund::WeaponType::None;
    bool unlockShown = false;  // enough videos were seen here, and the weapon was chosen for them (or owned before)

    /// Frame, picture and trap count; the video badge hidden.
    void SetInfoSlot();

    /// A weapon that videos unlock: frame, picture, its count of videos, the badge gone once enough were watched.
    void SetInfo(const InventoryItem& weaponData);

    void ChangeTextQuantity();
    void WriteVideoText();
    bool IsVideoComplete() const;

    /// A weapon that needs no videos: chosen, or put away when it was the chosen one.
    void ClickButtonSlot();

    /// A weapon that videos unlock: a video while it lacks some, else as above, with no sound.
    void ClickButtonSlot2();

    /// One more video watched toward it; enough of them choose it.
    void OnRewardComplete();

    /// The dot shows a trap that was just obtained, unless it is the chosen weapon.
    void CheckDotRed();

protected:
    /// In view again: the trap count is brought up to date.
    void OnEnable() override;

    /// Whether the weapon takes videos is decided at the tap, from its row, never before the row is known.
    void OnClick() override;

    /// The weapon becomes the chosen one, on the button and in the hands.
    void ChooseUnlocked();
};

/// A slot of an item that videos unlock: locked, it shows its count of videos and a tap plays one more; owned, a tap
/// uses it. The one in use leads the list, the others owned come next and the locked ones last.
class LockedSlot : public InventorySlot {
public:
    Ref<Text> txtAds;  // videos watched of those needed, while locked
    Ref<Object> iconLock;
    bool isUnlock = false;

    /// Whether it is the player's now; the lock, and the count of a row that videos unlock.
    void CheckUnlock();
    void SetSibling();
    void ClickButtonSlot();
    virtual void OnRewardComplete() = 0;

protected:
    /// Where the item stands with the player.
    struct Standing {
        bool owned = false;
        bool inUse = false;
        bool byVideo = false;  // its row is unlocked by videos, `needed` of them
        int watched = 0;
        int needed = 0;
        int ownedPlace = 1;  // the place of one owned and not in use
    };

    virtual Standing Stand() const = 0;
    virtual std::string Placement() const = 0;

    /// A tap on one that is the player's.
    virtual void OnOwnedTap() = 0;

private:
    void OnClick() override { ClickButtonSlot(); }
};

/// A vehicle of the second tab: a tap rides it or gets off it.
class SlotVehicle : public LockedSlot {
public:
    Ref<Image> imgVehicle;
    Ref<Text> txtBonusSpeed, txtBonusGold;
    InventoryItem rawVehicle;

    void SetInfoSlot();
    void OnRewardComplete() override;

private:
    Standing Stand() const override;
    std::string Placement() const override { return "watch_ads_vehicle_" + rawVehicle.name; }
    void OnOwnedTap() override;
};

/// A pet of the third tab: a tap takes it along or leaves it. A fourth follower is refused without a word.
class SlotPet : public LockedSlot {
public:
    Ref<Image> imgPet;
    Ref<Text> txtBonusGold;
    InventoryItem rawPet;

    void SetInfoSlot();
    void OnRewardComplete() override;

private:
    Standing Stand() const override;
    std::string Placement() const override { return "watch_ads_pet_" + rawPet.name; }
    void OnOwnedTap() override;
};

/// Where the player picks the weapon of the use-weapon button, and unlocks and equips weapons, vehicles and pets.
/// Three tabs, each a list with one slot for each kind of item. The panel is made once and keeps its slots; the
/// mode's class says what is held and what the player's choices do.
class InventoryPanel : public BaseUI {
public:
    Ref<Button> btnClose, btnWeapon, btnVehicle, btnPet;
    Ref<Object> boardWeapon, boardVehicle, boardPet;
    Ref<Image> imgBtnWeapon, imgBtnVehicle, imgBtnPet;
    Color colorActive = Colors::White, colorDeactive = Colors::White;
    Ref<Transform> contentWeapon, contentVehicle, contentPet;
    Ormund::WeaponType weaponTypeChoose = Ormund::WeaponType::None;

    /// The slots, one for each type, made as they are first needed.
    Template<SlotWeapon> weaponSlotTemplate;
    Template<SlotVehicle> vehicleSlotTemplate;
    Template<SlotPet> petSlotTemplate;
    std::map<Ormund::WeaponType, Ref<SlotWeapon>> weaponSlots;
    std::map<int, Ref<SlotVehicle>> vehicleSlots;
    std::map<int, Ref<SlotPet>> petSlots;
    Ref<InventoryCamera> cameraFocus;  // made at the first opening

    /// Binds the buttons and fills the three lists. Filling again makes nothing twice.
    void SetInfo() override;

    /// Shows the panel on its weapons tab.
    void Open();
    void Close();

    void ClickButtonWeapon();
    void ClickButtonVehicle();
    void ClickButtonPet();
    void ActiveBoard(Object& board);
    void UnActiveAllBoard();
    void SetupButtonColor(Image& button);

    // Weapons.
    void GetSlotWeapon(Ormund::WeaponType type);
    void InitWeaponSlots();
    void InitWeaponSlot();

    /// A trap's slot is there while the player holds one.
    void UpdateWeaponSlot(Ormund::WeaponType type, int quantity);
    void RefreshWeaponChoose();

    /// A trap was just obtained: its slot and the HUD's inventory button say so.
    void CheckDotRed(Ormund::WeaponType type);

    /// The weapon on the use-weapon button, in the hands and marked here. None puts everything away.
    void Choose(Ormund::WeaponType type, Sprite icon, bool isTrap);

    // Vehicles and pets.
    void InitVehicleSlots();
    void RefreshVehicleSlots();
    void SetFrameChooseVehicle(SlotVehicle& slot);

    /// One more video toward the ride; the last one it needs gives it and rides it.
    void CheckRewardVehicleComplete(int type);
    void InitPetSlots();
    void RefreshPetSlots();

    /// One more video toward the pet; the last one it needs gives it, and it follows while fewer than three do.
    void CheckRewardPetComplete(int type);

    /// What the stands on the map unlocked, or a ride left on the road, shows at once: each slot's lock and mark, and
    /// its place in its list.
    void RefreshLists();

    /// The slot of that type, if the panel has made it; the mode root reorders it as it equips and unlocks.
    Ref<SlotVehicle> VehicleSlot(int type) const;
    Ref<SlotPet> PetSlot(int type) const;

    // What the mode holds. Rows are in table order.
    virtual std::vector<InventoryItem> WeaponRows() const = 0;
    virtual std::vector<InventoryItem> VehicleRows() const = 0;
    virtual std::vector<InventoryItem> PetRows() const = 0;
    virtual std::vector<Ormund::WeaponType> WeaponInitInventory() const = 0;  // the weapons that videos unlock
    virtual int TrapCount(Ormund::WeaponType type) const = 0;
    virtual bool HoldsWeapon(Ormund::WeaponType type) const = 0;
    virtual int WeaponVideosWatched(Ormund::WeaponType type) const = 0;
    virtual bool IsVehicleUnlocked(int type) const = 0;
    virtual int EquippedVehicle() const = 0;
    virtual int& VehicleVideos(int type) = 0;
    virtual bool IsPetUnlocked(int type) const = 0;
    virtual std::vector<int> EquippedPets() const = 0;
    virtual int& PetVideos(int type) = 0;

    /// Whether the vehicle has a slot: by default every row.
    virtual bool ListsVehicle(const InventoryItem&) const { return true; }

    /// What the mode's root does with rides and pets.
    enum class RootCall { EquipVehicle, ExitVehicle, GetVehicle, EquipPet, UnequipPet, UnlockPet };
    virtual void CallRoot(RootCall call, int type) = 0;

    // What the player's choices do.
    virtual void PlayClick() = 0;
    virtual bool IsPlayerHitOrStunned() const = 0;
    virtual void ShowOnWeaponButton(Ormund::WeaponType type, Sprite icon, bool hasQuantity) = 0;
    virtual void ResetWeaponButton() = 0;
    virtual void SetActiveWeapon(Ormund::WeaponType type) = 0;
    virtual void SetTrapPose(bool isTrap) = 0;
    virtual void CheckDotRedInventory() = 0;

    /// One more video toward the weapon; what it then holds. Enough of them call `OnWeaponUnlocked`.
    virtual int CountWeaponVideo(SlotWeapon& slot) = 0;
    virtual void OnWeaponUnlocked(SlotWeapon&) {}
    virtual void AfterWeaponVideo() {}

    /// A video toward a ride or a pet was counted, here or at a stand on the map.
    virtual void AfterRewardCounted() {}

    /// After a video watched from a ride's or a pet's slot: the stands on the map, the report.
    virtual void AfterVehicleVideo() {}
    virtual void AfterPetVideo() {}

protected:
    bool hidesTabsOnClose = true;  // the pages go with the window, and their slots come into view again at the opening

    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;

    /// What the lists show is checked again as the panel opens; the stick lets go.
    virtual void FocusShop(bool isFocused) = 0;

    /// The camera to the player and back. Unless the mode has a shop view of its own, the panel flies one of its
    /// own round to `PlayerBody`, kept on `CameraHolder`, with the stick put away meanwhile.
    virtual void SwitchCameraShop();
    virtual void SwitchThirdPersionCamera();
    virtual Ref<Object> PlayerBody() const { return {}; }
    virtual Object& CameraHolder() { return object(); }
    virtual void ShowJoystick(bool) {}

private:
    Ref<SlotWeapon> TakeWeaponSlot(Ormund::WeaponType type);
    template <class Slot>
    Ref<Slot> TakeSlot(std::map<int, Ref<Slot>>& slots, const Template<Slot>& source, Transform& parent, int type);
};

/// Weapons that are swung; traps are placed.
bool IsAttackWeapon(Ormund::WeaponType type);
bool IsTrap(Ormund::WeaponType type);

}  // namespace Shared
