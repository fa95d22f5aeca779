#pragma once

#include "engine/async/tween.h"
#include "hub/events.h"
#include "modes/quarrow/data/equipment.h"
#include "modes/quarrow/events.h"
#include "modes/shared/item_bar/item_slot.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Shared {
class CollectionBook;
}

namespace Quarrow {

class EquipmentItemTemplateUI;

/// The HUD: jump and attack with its cool-down, the panels' buttons, money and zibbits found, the equipment bar, the
/// cross-hair of the hook and the health bar.
class IngamePanel : public BaseUI {
public:
    Ref<Object> btnAttack;
    Ref<Image> weaponIcon;
    Ref<Image> weaponCoolDownFillImage;
    Ref<Object> crossAim;
    std::vector<Ref<EquipmentItemTemplateUI>> equipmentItemBars;
    Ref<Text> monneyText;
    Ref<Text> zibbitCollectedTxt;
    Ref<Text> levelText;
    Ref<Image> HealthFill;
    float attackDuration = 1;           // seconds
    float cooldownRotationSpeed = 360;  // degrees over one cool-down

    bool isAttacking() const { return attackLocked; }

    void SetInfo() override;
    void OnJump();
    void OnAttack();
    void ShowSetting();
    void ShowSkinShop();
    void ShowIndex();
    void UpdateAttackButtons(SlapType slap);
    void UpdateCrossAimActive(bool isGrapplingHookActive);
    void RefreshItemBar();
    void RefreshZibbitCollectedText();
    void UpdateHealthUI(float currentHealth, float maxHealth);
    void ResetHealthUI();
    /// The player the bar shows: a new one after every spawn.
    void BindHealth();

private:
    void OnWake() override;
    void OnCashChange(const GoldEvent& event);
    void OnEquipWeaponChanged();
    Task CooldownProcess();
    static void PlayTextEffect(Text& text, Color defaultColor);

    bool attackLocked = false;
    TaskHandle meleeCooldownRoutine;
    std::optional<float> shownGold;
    Tween healthTween;
    Color _defaultCashColor;
};

/// Shown at the finish: the zibbits found on the course, and the way on or another try.
class CompleteLevelPanel : public BaseUI {
public:
    std::vector<Ref<Image>> zibbitSlots;
    std::vector<Ref<Image>> zibbitFrames;  // behind each slot, in the colour of its zibbit's rarity
    Ref<Text> zibbitCountTxt;
    Ref<Text> titleTxt;

    void OpenPanel();
    void OnRetry();
    void OnNext();
    void ClosePanel();
    int GetMaxZibbitCount() const;

private:
    void ResetSlots();
    void RefreshCollectedSlots();
};

/// A notice that comes for two seconds.
class NotEnoughMoneyPanel : public BaseUI {
public:
    void SetInfo() override;
    void SetHide();

private:
    Task HideLater();
    bool timing = false;
};

/// The book of every zibbit, those found in colour and the rest in shadow, in a tab for each rarity.
class ZibbitCollectionPanel : public BaseUI {
public:
    Ref<Shared::CollectionBook> book;
    Ref<Text> countText;

    void OpenPanel();
    void HidePanel();
    void SetInfo() override;
    void UpdateCountText(int collected, int total);
};

/// A skin of the shop: worn, owned, or behind videos.
class SkinItem : public Shared::SkinCard {
public:
    explicit SkinItem(CharacterType type) : SkinCard(type) {}

    void SelectSkin();
    void DeselectSkin();

private:
    void OnOwnedTap() override;
    void OnBuyWithCash() override { OnOwnedTap(); }  // a skin sold for cash elsewhere counts as owned here
    std::string Placement() const override;
    void OnWatchVideoSuccess() override;
};

class ShopSkinPanel : public Shared::SkinShop {
public:
    void OpenPanel();
    void Close() override { ClosePanel(); }
    void ClosePanel();
    void RefreshUI() override;
};

/// A coil or a slap of the equipment bar: a tap wears or takes it off, or plays a video towards it.
class EquipmentItemTemplateUI : public Component {
public:
    enum class ItemRole : std::uint8_t { Coil, Slap };

    ItemRole role = ItemRole::Slap;
    CoilType coilType = CoilType::None;
    SlapType slapType = SlapType::None;
    Ref<Shared::ItemSlot> slot;

    SlapType EffectiveSlap() const { return role == ItemRole::Slap ? slapType : SlapType::NormalSlap; }
    bool IsOwned() const;
    bool isSelected() const;
    bool isPurchasing() const { return _isPurchasing; }
    const RawQWCashShop* Row() const;

    void SetInfo();
    void OnClick();

private:
    void OnWake() override;
    void ExecuteEquipLogic();
    void HandlePurchase();
    void OnVideoWatched();
    void ApplyGrapplingHookState(bool on);

    bool _isPurchasing = false;
};

/// The slap's name as the bar writes it: "InfinitySlap" is "Infinity Slap".
std::string SpacedName(std::string_view name);

}  // namespace Quarrow
