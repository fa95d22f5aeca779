#include "modes/ormund/hud/upgrade_panel.h"

#include "art/ui/hues.h"
#include "engine/ui/button.h"
#include "hub/kit/number_format.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/display/zibbit_model.h"
#include "modes/ormund/interface/progress/house_upgrade.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"

namespace Ormund {

namespace {

HouseUpgrade Upgrade(const std::vector<const RawUpgrade*>& pool) {
    return {Manager().tables.rawUpgradeData, Profile(), &pool};
}

}  // namespace

void UpgradePanel::SetInfo() {
    Fill();
}

void UpgradePanel::Open() {
    Show();
    if (const auto ui = UIMainManager::Instance(); ui && ui->joystickMove) ui->joystickMove->Reset();
}

void UpgradePanel::CheckConditionUpgrade() {
    const auto hud = Root()._inGamePanel;
    if (!hud || !Manager().PlayerProfile()) return;
    const HouseUpgrade upgrade = Upgrade(pooledRows);
    hud->CheckRedDotUpgrade(!upgrade.IsLastLevelBought() && upgrade.IsReady());
    hud->ChangeTextPercentUpgrade(upgrade.IsLastLevelBought() ? 100 : upgrade.Percent());
}

void UpgradePanel::Fill() {
    // The level's rows take the first places of the pool; places past them keep what they last held.
    const auto rows = Upgrade(pooledRows).Rows();
    for (std::size_t place = 0; place < rows.size(); ++place) {
        if (place < pooledRows.size()) {
            pooledRows[place] = rows[place];
        } else {
            pooledRows.push_back(rows[place]);
        }
    }
    CheckConditionUpgrade();
    const HouseUpgrade upgrade = Upgrade(pooledRows);
    const int level = Profile().upgradeBaseLevelProfiles.houseLevel;
    // Past the last level there is nothing left to buy: the panel says so, and the button goes.
    if (upgrade.IsLastLevelBought()) {
        levelTxt->SetText(fmt::format("House level {} - the best house in town!", level));
        termsTxt->SetText("");
        requirementTxt->SetText("");
        buyBtn->SetActive(false);
        return;
    }
    const HouseUpgrade::Terms terms = upgrade.LevelTerms();
    levelTxt->SetText(fmt::format("House level {} > {}", level, level + 1));
    termsTxt->SetText(terms.BonusLines());
    std::string needs = fmt::format("{}${}</color>", upgrade.HasGold() ? "<color=green>" : "<color=red>",
                                    ToReadableString(terms.gold, 1));
    for (const RawUpgrade* row : upgrade.Rows()) {
        if (row->ZibbitType == ZibbitType::None || row->RequireZibbitQty <= 0) continue;
        needs += fmt::format("   {}{} x{}</color>", upgrade.HasZibbits(*row) ? "<color=green>" : "<color=red>",
                             Manager().GetRawZibbit(row->ZibbitType).Name, row->RequireZibbitQty);
    }
    requirementTxt->SetText(fmt::format("Needs: {}   ({}%)", needs, upgrade.Percent()));
    buyBtn->SetActive(true);
    // Dimmed and deaf until all is there; a tap on a lit one still looks again before it pays.
    if (const auto button = buyBtn->Find<Button>()) button->SetInteractable(upgrade.IsReady());
    if (imgBtnUpgrade) imgBtnUpgrade->SetColor(upgrade.IsReady() ? Art::Hue::Green : Art::Hue::Gray);
}

void UpgradePanel::OnBuyClick() {
    HouseUpgrade upgrade = Upgrade(pooledRows);
    // Asked again at the tap: what was ready when the panel opened may be spent or sold since.
    if (!upgrade.Buy()) {
        Fill();
        return;
    }
    House& home = Root().PlayerHouse();
    home.ChangeTextTimeLock();
    Root().ChangeTextGoldRateCollectionPlayer();
    if (const auto spawner = Root()._zibbitSpawnManager) spawner->InitZibbitWeightedRandomizer();
    if (const auto offer = Root()._spawnZibbitForUpgrade) offer->SpawnNewZibbitForLevelUpgrade();
    Fill();
}

void UpgradePad::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other) || !panel) return;
    panel->SetInfo();
    panel->Open();
}

void UpgradePad::OnTriggerExit(Collider& other) {
    if (PlayerOf(other) && panel) panel->Close();
}

}  // namespace Ormund
