/*
 * Shows the state of the round on the HUD and passes its taps on to the player, the vehicle, the
 * boosters and the other panels. SetInfo paints everything once from the profile; after that,
 * events and two callbacks repaint single parts, mostly by reading the profile again. Tap handlers
 * look up the scene's root at the moment of use, because a tap or a rewarded video can outlast it.
 * The way back to the hub runs as a task on the hub's manager, so it does not depend on this
 * panel.
 */
#include "modes/ormund/hud/ingame_panel.h"

#include "engine/nav/navigation.h"
#include "engine/ui/button.h"
#include "hub/flow/loading_panel.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/kit/number_format.h"
#include "hub/panels/select_mode_panel.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/collection_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/hud/upgrade_panel.h"
#include "modes/ormund/interface/inventory/button_weapon.h"
#include "modes/ormund/interface/inventory/inventory_panel.h"
#include "modes/ormund/interface/progress/house_upgrade.h"
#include "modes/ormund/interface/progress/leaderboard_panel.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/booster_manager.h"
#include "modes/ormund/world/items/trap_manager.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/zibbit_monster.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "services/services.h"

namespace Ormund {

namespace {

void PlaySound(kv_SoundType sound) {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(sound);
}

/// A count of what is held, on its pill, which stands aside while there is none.
void ShowBadge(const Ref<Text>& text, int count) {
    if (!text) return;
    text->SetText(fmt::format("x{}", count));
    // The pill is the text's parent, so background and number go together: a count of 3 shows
    // "x3", while 0 writes "x0" and hides the pill.
    text->object().parent()->SetActive(count > 0);
}

/// The boosters of the round; none once the scene's root has gone, when its buttons can still be tapped for a moment
/// and a video that they started can still end.
Ref<BoosterManager> Boosters() {
    const auto root = GameController::Instance();
    return root ? root->_boosterManager : nullptr;
}

// Null when any link from the root to the player's action is absent, so a tap handler needs one
// test before it acts.
pThirdPersonAction* PlayerAction() {
    const auto root = GameController::Instance();
    const auto player = root ? root->_pThirdPersonController : nullptr;
    return player ? player->_pThirdPersonAction.Get() : nullptr;
}

}  // namespace

void InGamePanel::OnWake() {
    Listen<CupChangeEvent>(this, &InGamePanel::OnCup);
    Listen<ShieldEvent>(this, [this](const ShieldEvent& event) { ShowBadge(shieldTxt, event.Shield); });
    Listen<MagicKeyEvent>(this, [this](const MagicKeyEvent& event) { ShowBadge(keyTxt, event.MagicKey); });
    Listen<AddCupEvent>(this, &InGamePanel::ChangeTextRank);
    // The amount in the event is not used; new gold only means that what the player can afford has
    // to be checked again.
    Listen<GoldEvent>(this, [this] {
        if (upgradePanel) upgradePanel->CheckConditionUpgrade();
    });
    // The three trap handlers take no event: they count the placed positions in the profile, so
    // the profile must be changed before the event is raised.
    Listen<BearTrapEvent>(this, &InGamePanel::SetBearTrapUsedInfo);
    Listen<SpikeTrapEvent>(this, &InGamePanel::SetSpikeTrapUsedInfo);
    Listen<GunTurretEvent>(this, &InGamePanel::SetGunTurretUsedInfo);
}

void InGamePanel::SetInfo() {
    Show();
    if (const PlayerProfiles* profile = Manager().PlayerProfile()) {
        cupTxt->SetText(std::to_string(profile->Cup));
    }
    // These four depend on where the player stands or what he rides, so they start hidden until
    // their own setters show them. The house button is not among them and keeps its state.
    for (const auto& button : {buyZibbitBtn, sellZibbitBtn, stealZibbitBtn, exitVehicleBtn}) button->SetActive(false);
    if (buttonWeapon) buttonWeapon->SetInfo();  // the sword, and with it the inventory
    if (const PlayerProfiles* profile = Manager().PlayerProfile()) {
        ShowBadge(shieldTxt, profile->boosterProfile.shield);
        ShowBadge(keyTxt, profile->boosterProfile.magicKey);
    }
    SetBearTrapUsedInfo();
    SetSpikeTrapUsedInfo();
    SetGunTurretUsedInfo();
    ChangeTextRank();
    ChangeTextQuantityZibibt();
    if (upgradePanel) upgradePanel->CheckConditionUpgrade();
    // Assigned rather than added, so calling SetInfo again replaces the handler instead of
    // stacking a second one. The freeze callback below is set in the same way.
    if (PlayerProfiles* profile = Manager().PlayerProfile())
        profile->onCollectionChanged = {this, &InGamePanel::ChangeTextQuantityZibibt};
    // The lucky road, the doubled gold and the private server are always the player's.
    for (const auto& badge : {Luckx10, GoldX2, serverMode})
        if (badge) badge->SetActive(true);
    if (const auto boosters = Boosters()) boosters->onFreezeTime = {this, &InGamePanel::CheckStatusButtonFreezeAI};
}

void InGamePanel::SetActiveExitVehicleButton(bool isActive) {
    exitVehicleBtn->SetActive(isActive);
    const auto ride = Root()._vehicleController;
    // The picture matters only when the button appears during a ride; in other cases the last icon
    // stays on it.
    if (!isActive || !ride || !imgExitVehicle) return;
    // The icon comes from the inventory row whose type matches the ridden vehicle; with no
    // matching row the picture is left as it was.
    for (const Shared::InventoryItem& row : Ui().CheckSpawnInventoryPanel().VehicleRows())
        if (row.type == ride->vehicleType) imgExitVehicle->SetSprite(row.icon);
}

namespace {

// One rule for both booster buttons: 75.9 seconds left reads 01:15, with the video mark hidden and
// the button locked. At 0 or below the time goes, the mark returns and the button takes taps
// again. The mark may be null, but the button object and the text must exist.
void ShowBoosterTime(Object& button, Text& time, Object* videoMark, float secondsLeft) {
    const bool running = secondsLeft > 0;
    const int seconds = static_cast<int>(secondsLeft);  // toward zero: 0.4 s left still reads 00:00
    time.object().SetActive(running);
    if (running) time.SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    if (videoMark) videoMark->SetActive(!running);
    if (const auto tap = button.Find<Button>()) tap->SetInteractable(!running);
}

}  // namespace

void InGamePanel::CheckStatusButtonBonusGold(float timeX2Gold) {
    ShowBoosterTime(*btnBonusGold, *txtTimeBonusGold, iconAdsButtonBonusGold.Get(), timeX2Gold);
}

void InGamePanel::CheckStatusButtonFreezeAI(float timeFreezeAI) {
    ShowBoosterTime(*freezeBtn, *freezeTxt, iconAdsButtonFreezeAI.Get(), timeFreezeAI);
}

void InGamePanel::ChangeTextQuantityZibibt() {
    const PlayerProfiles* profile = Manager().PlayerProfile();
    if (!profile || !txtQuantityZibbit) return;
    // One row of the table is left out of the total: with 51 rows and 12 distinct kinds unlocked
    // the text reads "12/50".
    const auto total = static_cast<int>(Manager().tables.rawZibbitData.rawZibbits.size()) - 1;
    txtQuantityZibbit->SetText(fmt::format("{}/{}", profile->zibbitUnlock.DistinctCount(), total));
}

namespace {

// Takes the size of a position list, so the number shown is the traps standing now, not those
// still held.
void ShowPlaced(const Ref<Text>& text, std::size_t placed) {
    if (!text) return;
    text->object().parent()->SetActive(placed > 0);
    text->SetText(fmt::format("x{}", placed));
}

}  // namespace

void InGamePanel::SetBearTrapUsedInfo() {
    if (const PlayerProfiles* profile = Manager().PlayerProfile())
        ShowPlaced(txtBearTrapUsedQuantity, profile->inventoryProfile.posBearTrapUsed.size());
}

void InGamePanel::SetSpikeTrapUsedInfo() {
    if (const PlayerProfiles* profile = Manager().PlayerProfile())
        ShowPlaced(txtSpikeTrapUsedQuantity, profile->inventoryProfile.posSpikeTrapUsed.size());
}

void InGamePanel::SetGunTurretUsedInfo() {
    if (const PlayerProfiles* profile = Manager().PlayerProfile())
        ShowPlaced(txtGunTurretUsedQuantity, profile->inventoryProfile.posGunTurretUsed.size());
}

// Picks the one counter to repaint after a trap of this type changes; other weapon types match
// nothing and leave the HUD alone.
void InGamePanel::SetTrapUsedInfo(WeaponType type) {
    if (type == WeaponType::BearTrap) SetBearTrapUsedInfo();
    if (type == WeaponType::SpikeTrap) SetSpikeTrapUsedInfo();
    if (type == WeaponType::GunTurret) SetGunTurretUsedInfo();
}

void InGamePanel::OnFreezeClick() {
    const auto boosters = Boosters();
    // A tap during a freeze stops here, before a video is asked for.
    if (!boosters || boosters->IsFreezing()) return;
    ShowRewarded("ads_freeze_ai", {this, [] {
                                       // The manager is looked up again when the reward arrives,
                                       // since the scene may have gone while the video played. The
                                       // sound and the restart of the break's wait do not depend
                                       // on it.
                                       if (const auto manager = Boosters()) manager->SetFreezeAI();
                                       PlaySound(kv_SoundType::boosterFreeze);
                                       AdsBonusRewardPanel::ResetShowInter();
                                   }});
}

// There is no test for a running booster here; CheckStatusButtonBonusGold keeps the button from
// taking taps while time is left.
void InGamePanel::ClickBonusGold() {
    ShowRewarded("ads_x2gold", {this, [] {
                                    if (const auto manager = Boosters()) manager->SetX2Gold();
                                    PlaySound(kv_SoundType::boosterX2Gold);
                                    AdsBonusRewardPanel::ResetShowInter();
                                }});
}

void InGamePanel::OnCollectionClick() {
    PlaySound(kv_SoundType::buttonClick);
    Run(SpawnCollectionPanel());
}

// Made on the first tap; it opens a frame later, once it has woken.
Task InGamePanel::SpawnCollectionPanel() {
    Ref<CollectionPanel> book = Ui().collectionPanel.Get();
    co_await NextFrame();
    // Both are tested after the wait, because the scene can go within that frame and Open reads
    // the root.
    if (book && GameController::Instance()) book->Open();
}

void InGamePanel::ClickButtonLeaderBoard() {
    PlaySound(kv_SoundType::buttonClick);
}

void InGamePanel::CLickButtonUpgrade() {
    PlaySound(kv_SoundType::buttonClick);
}

void InGamePanel::CheckRedDotUpgrade(bool state) {
    if (redDotUpgrade) redDotUpgrade->SetActive(state);
}

void InGamePanel::ChangeTextPercentUpgrade(int percent) {
    if (txtPercentUpgrade) txtPercentUpgrade->SetText(fmt::format("{}%", percent));
}

// Also bound to AddCupEvent, but it shows the rank stored in the profile and takes nothing from
// the event.
void InGamePanel::ChangeTextRank() {
    if (const PlayerProfiles* profile = Manager().PlayerProfile(); profile && txtRankCup)
        txtRankCup->SetText(fmt::format("#{}", profile->Rank));
}

// The buttons can still be tapped for a moment while the scene goes, after its root has gone.
void InGamePanel::OnExitVehicleClick() {
    const auto root = GameController::Instance();
    if (!root) return;
    PlaySound(kv_SoundType::buttonClick);
    root->ExitVehicle();
    // The slots are refreshed after the exit, so that they are drawn from the state without the
    // ride.
    Ui().CheckSpawnInventoryPanel().RefreshVehicleSlots();
}

void InGamePanel::OnCup(const CupChangeEvent& event) {
    cupTxt->SetText(std::to_string(event.Cup));
}

void InGamePanel::SetActiveBuyZibbitButton(bool isActive) {
    buyZibbitBtn->SetActive(isActive);
}

void InGamePanel::SetupSellButton(int sellPrice) {
    sellZibbitBtn->SetActive(true);
    sellPriceTxt->SetText("$ " + ToReadableString(sellPrice, 1));
}

void InGamePanel::HideSellButton() {
    sellZibbitBtn->SetActive(false);
}

void InGamePanel::SetActiveStealButton(bool isActive) {
    stealZibbitBtn->SetActive(isActive);
}

void InGamePanel::SetActiveHouseBackButton(bool isActive) {
    // Compared first, so that repeated calls with the same state do not touch the object.
    if (houseBackBtn->IsActive() != isActive) houseBackBtn->SetActive(isActive);
}

void InGamePanel::OnBuyClick() {
    if (auto* action = PlayerAction()) action->OnBuyZibbitMonster();
}

void InGamePanel::OnSellClick() {
    if (auto* action = PlayerAction()) action->OnSellZibbitMonster();
}

// Ignored while the player reels or stands stunned, and with nothing in reach that sits in a slot.
void InGamePanel::OnStealClick() {
    auto* action = PlayerAction();
    if (!action || Root().IsPlayerHitOrStunned()) return;
    if (!action->_stealZibbitMonster || !action->_stealZibbitMonster->slot) return;
    // Hidden before the theft begins, so the same offer cannot be tapped twice.
    stealZibbitBtn->SetActive(false);
    action->OnStealZibbitMonster();
}

void InGamePanel::OnJumpClick() {
    const auto root = GameController::Instance();
    if (!root) return;
    // During a ride the jump belongs to the vehicle, and the return keeps the player from jumping
    // as well.
    if (const auto ride = root->_vehicleController) return ride->OnJump();
    if (const auto player = root->_pThirdPersonController) player->OnJump();
}

void InGamePanel::OnAttackClick() {
    if (auto* action = PlayerAction()) action->SetAttack();
}

void InGamePanel::OnHouseBackClick() {
    // The task is run by the root, not by this panel, so its life is tied to the root.
    if (const auto root = GameController::Instance()) root->Run(root->HouseBack());
}

void InGamePanel::OnHomeClick() {
    if (const auto ads = AdManager::Instance()) ads->UpdatePositionBanner(BannerPosition::TopCenter);
    Manager().SaveProfile();
}

void InGamePanel::OnUnloaded() {
    // Without the hub's manager there is nothing to run the task on, and the call does nothing.
    if (const auto hub = CommonGameManager::Instance()) hub->Run(UniUnloaded());
}

// Ads are hidden at once, the hub's camera comes on after 0.5 s, and the list of modes after 1 s.
// Each wait can outlast the hub, so its manager is looked up again afterwards instead of being
// kept across the wait.
Task InGamePanel::UniUnloaded() {
    constexpr float Step = 0.5f;  // seconds
    if (const auto ads = AdManager::Instance()) {
        ads->Hide(AdsType::MREC);
        ads->Hide(AdsType::Banner);
    }
    co_await Seconds(Step);
    if (const auto hub = CommonUIManager::Instance()) hub->SetActionCamera(true);
    co_await Seconds(Step);
    const auto hub = CommonUIManager::Instance();
    if (!hub) co_return;
    // The list is filled while the loading panel still covers it, so the player does not see it
    // change.
    hub->slectModePanel->SetInfo();
    hub->commonLoadingPanel->Hide();
    // The banner comes back last, once the hub is in view; the MREC stays hidden.
    if (const auto ads = AdManager::Instance()) ads->Show(AdsType::Banner);
}

}  // namespace Ormund
