#include "modes/ormund/hud/ingame_panel.h"

#include "engine/nav/navigation.h"
#include "engine/ui/button.h"
#include "hub/kit/number_format.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/collection_panel.h"
#include "modes/ormund/hud/upgrade_panel.h"
#include "modes/ormund/interface/progress/house_upgrade.h"
#include "modes/ormund/interface/progress/leaderboard_panel.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/booster_manager.h"
#include "modes/ormund/world/items/trap_manager.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "services/services.h"

namespace Ormund {

namespace {

pThirdPersonAction* PlayerAction() {
    const auto root = GameController::Instance();
    const auto player = root ? root->_pThirdPersonController : nullptr;
    return player ? player->_pThirdPersonAction.Get() : nullptr;
}

}  // namespace

void InGamePanel::OnWake() {
    Listen<CupChangeEvent>(this, &InGamePanel::OnCup);
    Listen<ShieldEvent>(this,
                        [this](const ShieldEvent& event) { shieldTxt->SetText(fmt::format("x{}", event.Shield)); });
    Listen<MagicKeyEvent>(this,
                          [this](const MagicKeyEvent& event) { keyTxt->SetText(fmt::format("x{}", event.MagicKey)); });
    Listen<AddCupEvent>(this, &InGamePanel::ChangeTextRank);
    Listen<GoldEvent>(this, [this] {
        if (upgradePanel) upgradePanel->CheckConditionUpgrade();
    });
    Listen<BearTrapEvent>(this, [this] {
        ShowTrapCount();
        SetBearTrapUsedInfo();
    });
    Listen<SpikeTrapEvent>(this, [this] {
        ShowTrapCount();
        SetSpikeTrapUsedInfo();
    });
    Listen<GunTurretEvent>(this, [this] {
        ShowTrapCount();
        SetGunTurretUsedInfo();
    });
}

void InGamePanel::SetInfo() {
    Show();
    if (const PlayerProfiles* profile = Manager().PlayerProfile()) {
        cupTxt->SetText(std::to_string(profile->Cup));
    }
    for (const auto& button : {buyZibbitBtn, sellZibbitBtn, stealZibbitBtn, exitVehicleBtn}) button->SetActive(false);
    if (const PlayerProfiles* profile = Manager().PlayerProfile()) {
        shieldTxt->SetText(fmt::format("x{}", profile->boosterProfile.shield));
        keyTxt->SetText(fmt::format("x{}", profile->boosterProfile.magicKey));
    }
    ShowTrapCount();
    SetBearTrapUsedInfo();
    SetSpikeTrapUsedInfo();
    SetGunTurretUsedInfo();
    ChangeTextRank();
    ChangeTextQuantityZibibt();
    if (upgradePanel) upgradePanel->CheckConditionUpgrade();
    if (PlayerProfiles* profile = Manager().PlayerProfile())
        profile->onCollectionChanged = {this, &InGamePanel::ChangeTextQuantityZibibt};
    // The lucky road, the doubled gold and the private server are always the player's.
    for (const auto& badge : {Luckx10, GoldX2, serverMode})
        if (badge) badge->SetActive(true);
    if (Root()._boosterManager) Root()._boosterManager->onFreezeTime = {this, &InGamePanel::CheckStatusButtonFreezeAI};
}

void InGamePanel::SetActiveExitVehicleButton(bool isActive) {
    exitVehicleBtn->SetActive(isActive);
}

void InGamePanel::CheckStatusButtonFreezeAI(float timeLeft) {
    // While the freeze runs its button shows the time left and takes no tap.
    const bool running = timeLeft > 0;
    const int seconds = static_cast<int>(timeLeft);
    freezeTxt->SetText(running ? fmt::format("{:02}:{:02}", seconds / 60, seconds % 60) : "");
    if (const auto button = freezeBtn->Find<Button>()) button->SetInteractable(!running);
    if (const auto icon = freezeBtn->FindChild("Icon")) icon->SetActive(!running);
}

void InGamePanel::ChangeTextQuantityZibibt() {
    const PlayerProfiles* profile = Manager().PlayerProfile();
    if (!profile || !txtQuantityZibbit) return;
    const auto total = static_cast<int>(Manager().tables.rawZibbitData.rawZibbits.size()) - 1;
    txtQuantityZibbit->SetText(fmt::format("{}/{}", profile->zibbitUnlock.DistinctCount(), total));
}

namespace {

void ShowPlaced(const Ref<Text>& text, std::string_view name, std::size_t placed) {
    if (!text) return;
    text->object().parent()->SetActive(placed > 0);
    text->SetText(fmt::format("{} x{}", name, placed));
}

}  // namespace

void InGamePanel::SetBearTrapUsedInfo() {
    if (const PlayerProfiles* profile = Manager().PlayerProfile())
        ShowPlaced(txtBearTrapUsedQuantity, "Bear traps", profile->inventoryProfile.posBearTrapUsed.size());
}

void InGamePanel::SetSpikeTrapUsedInfo() {
    if (const PlayerProfiles* profile = Manager().PlayerProfile())
        ShowPlaced(txtSpikeTrapUsedQuantity, "Spikes", profile->inventoryProfile.posSpikeTrapUsed.size());
}

void InGamePanel::SetGunTurretUsedInfo() {
    if (const PlayerProfiles* profile = Manager().PlayerProfile())
        ShowPlaced(txtGunTurretUsedQuantity, "Turrets", profile->inventoryProfile.posGunTurretUsed.size());
}

WeaponType InGamePanel::NextTrap() const {
    // The kind shown is the first one held, starting from the one shown now.
    constexpr WeaponType Kinds[] = {WeaponType::BearTrap, WeaponType::SpikeTrap, WeaponType::GunTurret};
    const auto at = std::ranges::find(Kinds, trapType) - std::begin(Kinds);
    for (int i = 0; i < 3; ++i) {
        const WeaponType kind = Kinds[(at + i) % 3];
        if (TrapManager::Held(kind) > 0) return kind;
    }
    return trapType;
}

void InGamePanel::ShowTrapCount() {
    if (!Manager().PlayerProfile()) return;
    trapType = NextTrap();
    const int held = TrapManager::Held(trapType);
    const char* name = trapType == WeaponType::BearTrap    ? "Bear trap"
                       : trapType == WeaponType::SpikeTrap ? "Spikes"
                                                           : "Turret";
    trapTxt->SetText(fmt::format("{} x{}", name, held));
}

void InGamePanel::OnTrapClick() {
    const auto player = Root()._pThirdPersonController;
    if (!player || !Root()._trapManager || Root()._vehicleController) return;
    trapType = NextTrap();
    if (TrapManager::Held(trapType) <= 0) return noTrap->Show();
    const Vec3 spot = player->posTrap->position();
    const auto ground = Navigation::NearestPoint(spot, 5);
    if (ground && Root()._trapManager->PlaceTrap(trapType, *ground)) ShowTrapCount();
}

void InGamePanel::OnFreezeClick() {
    const auto boosters = Root()._boosterManager;
    if (!boosters || boosters->IsFreezing()) return;
    ShowRewarded("ads_freeze_ai", {this, [] {
                                       if (const auto manager = Root()._boosterManager) manager->SetFreezeAI();
                                   }});
}

void InGamePanel::ClickBonusGold() {
    ShowRewarded("ads_x2gold", {this, [] {
                                    if (const auto manager = Root()._boosterManager) manager->SetX2Gold();
                                    if (const auto audio = Common::AudioManager::Instance()) {
                                        audio->PlayGameSound(kv_SoundType::boosterX2Gold);
                                    }
                                    AdsBonusRewardPanel::ResetShowInter();
                                }});
}

void InGamePanel::OnCollectionClick() {
    if (collectionPanel) collectionPanel->Open();
}

void InGamePanel::ClickButtonLeaderBoard() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
    if (leaderBoardPanel) leaderBoardPanel->ShowLeaderBoard();
}

void InGamePanel::CLickButtonUpgrade() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
    if (upgradePanel) upgradePanel->SetInfo();
}

void InGamePanel::CheckRedDotUpgrade(bool state) {
    if (redDotUpgrade) redDotUpgrade->SetActive(state);
}

void InGamePanel::ChangeTextPercentUpgrade(int percent) {
    if (txtPercentUpgrade) txtPercentUpgrade->SetText(fmt::format("{}%", percent));
}

void InGamePanel::ChangeTextRank() {
    if (const PlayerProfiles* profile = Manager().PlayerProfile(); profile && txtRankCup)
        txtRankCup->SetText(fmt::format("#{}", profile->Rank));
}

// The buttons can still be tapped for a moment while the scene goes, after its root has gone.
void InGamePanel::OnExitVehicleClick() {
    if (const auto root = GameController::Instance()) root->ExitVehicle();
}

void InGamePanel::OnCup(const CupChangeEvent& event) {
    cupTxt->SetText(std::to_string(event.Cup));
}

void InGamePanel::SetActiveBuyZibbitButton(bool isActive) {
    buyZibbitBtn->SetActive(isActive);
}

void InGamePanel::SetupSellButton(int sellPrice) {
    sellZibbitBtn->SetActive(true);
    sellPriceTxt->SetText("$" + ToReadableString(sellPrice, 1));
}

void InGamePanel::HideSellButton() {
    sellZibbitBtn->SetActive(false);
}

void InGamePanel::SetActiveStealButton(bool isActive) {
    stealZibbitBtn->SetActive(isActive);
}

void InGamePanel::SetActiveHouseBackButton(bool isActive) {
    if (houseBackBtn->IsActive() != isActive) houseBackBtn->SetActive(isActive);
}

void InGamePanel::OnBuyClick() {
    if (auto* action = PlayerAction()) action->OnBuyZibbitMonster();
}

void InGamePanel::OnSellClick() {
    if (auto* action = PlayerAction()) action->OnSellZibbitMonster();
}

void InGamePanel::OnStealClick() {
    if (auto* action = PlayerAction()) action->OnStealZibbitMonster();
}

void InGamePanel::OnJumpClick() {
    const auto root = GameController::Instance();
    if (!root) return;
    if (const auto ride = root->_vehicleController) return ride->OnJump();
    if (const auto player = root->_pThirdPersonController) player->OnJump();
}

void InGamePanel::OnAttackClick() {
    if (auto* action = PlayerAction()) action->SetAttack();
}

void InGamePanel::OnHouseBackClick() {
    if (const auto root = GameController::Instance()) root->Run(root->HouseBack());
}

void InGamePanel::OnHomeClick() {
    if (const auto ads = AdManager::Instance()) ads->UpdatePositionBanner(BannerPosition::TopCenter);
    Manager().SaveProfile();
}

}  // namespace Ormund
