/*
 * Shows what the next base level asks for and gives, and carries out the upgrade. The board is
 * built from the table rows of the present house level, one pooled slot for each row and one fixed
 * slot for the gold. Each slot's tick stores whether its need is met, and the button, the HUD's
 * red dot and the percentage are all worked out from those ticks. A tap checks the ticks again,
 * raises the level, pays the gold and builds the board for the level after.
 */
#include "modes/lunvik/interface/panels/upgrade_panel.h"

#include "art/ui/sprites.h"
#include "art/zibbits/zibbit.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/small_panels.h"
#include "modes/lunvik/world/display_models.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/number_text.h"

namespace Lunvik {
namespace {

const std::vector<::RawUpgrade>& Rows() {
    return GameManager02::Instance()->tables.rawUpgradeData.rawUpgrades;
}

}  // namespace

// The picture says which kind; the label is the same on every zibbit item.
void SlotUpgrade::SetSlotZibbit() {
    txt->SetText(fmt::format("x{}", rawUpgrade.RequireZibbitQty));
    txtNameSlot->SetText("Monster");
    if (icon) icon->SetSprite(Art::ZibbitIcon(Art::ZibbitLook::Parse(EnumName(rawUpgrade.ZibbitType)), 128));
}

void SlotUpgrade::SetSlotGold() {
    txt->SetText(BigNumberExtension::ToReadableString(rawUpgrade.RequireCash, 1));
    txtNameSlot->SetText("Gold");
    if (icon) icon->SetSprite(Art::Icon("coin"));
}

void SlotUpgrade::CheckConditionZibbit() {
    const auto& owned = Profile().zibbitInventory.ids();
    // Each zibbit owned has its own entry, so duplicates count: ids 4, 4, 7 meet a need for two of
    // type 4. The tick is also the stored answer that IsMet reads.
    check->SetActive(std::ranges::count(owned, static_cast<int>(rawUpgrade.ZibbitType)) >= rawUpgrade.RequireZibbitQty);
}

void SlotUpgrade::CheckCoditionGold() {
    check->SetActive(Profile().Gold >= static_cast<float>(rawUpgrade.RequireCash));
}

void UpgradePanel::SetInfo() {
    InitNewUpgradeBoard();
    CheckConditionUpgrade();
    CaculatePercentUpgrade();
}

void UpgradePanel::Open() {
    SetInfo();
    Ui().SwitchCameraShop();
    Show();
    Ui().joystick->Reset();
}

void UpgradePanel::Close() {
    Ui().SwitchThirdPersionCamera();
    Hide();
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

// The caller must switch the slot on before asking again, or the same slot comes back a second
// time.
Ref<SlotUpgrade> UpgradePanel::TakeSlot() {
    for (const auto& slot : slotUpgradePool) {
        if (!slot->object().activeSelf()) return slot;
    }
    // Reached only when every pooled slot is in use. The new one joins the pool and from then on
    // counts in the checks and in the percentage.
    const auto slot = makeSlot(*upgradeNeed);
    slotUpgradePool.push_back(slot);
    return slot;
}

// The items that this level takes are the first of the pool, put away first so that a second opening builds the same
// board; an earlier level's item that this one leaves put away keeps its row, and is still asked for.
void UpgradePanel::InitNewUpgradeBoard() {
    board->SetActive(true);
    for (const auto& slot : slotUpgradePool) slot->object().SetActive(false);
    const int level = Profile().upgradeBaseLevelProfiles.houseLevel;
    bool any = false;
    for (const auto& row : Rows()) {
        if (row.BaseLevel != level) continue;
        any = true;
        benefit = row.Benefit;
        LockTime = row.LockTime;
        luck = row.Luck;
        offlineEarn = row.OfflineEarn;
        const auto slot = TakeSlot();
        slot->object().SetActive(true);
        slot->rawUpgrade = row;
        slot->SetSlotZibbit();
        // There is one gold slot for the whole level, so the last matching row sets the price, as
        // it does the benefits above.
        slotGoldNeed->rawUpgrade = row;
        slotGoldNeed->SetSlotGold();
    }
    // Past the last level there is nothing to buy.
    if (!any) {
        board->SetActive(false);
        txtLevel->SetText(fmt::format("Base level {}: the best base there is!", level));
        // The gold slot and the benefits keep the last level's values here; the hidden board is
        // what stops a further purchase.
        return;
    }
    txtLevel->SetText(fmt::format("Base level {} > {}", level, level + 1));
    txtProfit->SetText(fmt::format("+{}%", static_cast<int>(benefit)));
    txtLockTime->SetText(fmt::format("+{}s", LockTime));
    txtLuck->SetText(fmt::format("+{}", luck));
    txtOfflineEarn->SetText(fmt::format("+{}m", offlineEarn));
    // The parent goes with its text, so a benefit of zero leaves no empty line on the board.
    txtProfit->object().parent()->SetActive(benefit > 0);
    txtLockTime->object().parent()->SetActive(LockTime > 0);
    txtLuck->object().parent()->SetActive(luck > 0);
    txtOfflineEarn->object().parent()->SetActive(offlineEarn > 0);
    CheckConditionUpgrade();
}

void UpgradePanel::CheckConditionUpgrade() {
    slotGoldNeed->CheckCoditionGold();
    // The board is part of the test, so past the last level the button stays off even if every
    // tick is on.
    bool met = board->activeSelf() && slotGoldNeed->IsMet();
    // Every item counts, those that an earlier, longer level left put away among them.
    for (const auto& slot : slotUpgradePool) {
        slot->CheckConditionZibbit();
        met = met && slot->IsMet();
    }
    btnUpgrade->SetInteractable(met);
    Hud().CheckRedDotUpgrade(met);
    CaculatePercentUpgrade();
}

int UpgradePanel::CaculatePercentUpgrade() {
    const auto ticks = std::ranges::count_if(slotUpgradePool, [](const auto& slot) { return slot->IsMet(); });
    // The gold counts as one more need, which also keeps the divisor above zero for an empty pool.
    // Two ticks of three and the gold met give 3 / 4, or 75; fractions are cut, so 1 / 3 gives 33.
    const int percent = static_cast<int>(static_cast<float>(ticks + (slotGoldNeed->IsMet() ? 1 : 0)) /
                                         static_cast<float>(slotUpgradePool.size() + 1) * 100);
    Hud().ChangeTextPercentUpgrade(percent);
    return percent;
}

// Asked again at the tap: what was met when the panel opened may have been spent or sold since.
void UpgradePanel::ClickUpgrade() {
    CheckConditionUpgrade();
    if (!btnUpgrade->interactable()) {
        // The notice is for missing gold alone; when only zibbits are missing, the tap does
        // nothing more.
        if (board->activeSelf() && !slotGoldNeed->IsMet() && Ui().notEnoughMoneyPanel)
            Ui().notEnoughMoneyPanel->SetInfo();
        return;
    }
    auto& upgrades = Profile().upgradeBaseLevelProfiles;
    // Raised before the board is built again, because InitNewUpgradeBoard picks its rows by this
    // level.
    ++upgrades.houseLevel;
    // The table holds percent and the profile a fraction: a benefit of 25 adds 0.25.
    upgrades.profit += benefit / 100;
    upgrades.bonusLockTime += static_cast<float>(LockTime);
    upgrades.luck += static_cast<float>(luck);
    upgrades.offlineEarn += static_cast<float>(offlineEarn);
    // Paid before the rebuild, which puts the next level's price into this slot.
    Profile().ChangeGold(-slotGoldNeed->rawUpgrade.RequireCash);
    for (const auto& slot : slotUpgradePool) slot->object().SetActive(false);
    InitNewUpgradeBoard();
    if (Controller()._spawnZibbitForUpgrade) Controller()._spawnZibbitForUpgrade->SpawnNewZibbitForLevelUpgrade();
    // Checked once more after the spawn, so that the button and the HUD go by the zibbits owned at
    // this point.
    CheckConditionUpgrade();
    Controller().ChangeTextGoldRateCollectionPlayer();
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::upgrade);
}

}  // namespace Lunvik
