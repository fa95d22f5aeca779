/*
 * Turns the HUD's buttons into calls on the controller, the player and the player's home, and
 * writes the counters from the profile. World code decides which carry button shows: a tap picks a
 * zibbit up, drops it, seats it in the current slot or sells the one there, and the handlers hide
 * or swap the buttons to match. SetInfo fills the counters, and events keep them current. The
 * index, the leaderboard and the full-home notice open one frame after their tap. OnHome takes the
 * stay apart and must empty the player's hands before the controller cleans up.
 */
#include "modes/lunvik/interface/hud/ingame_panel.h"

#include "hub/analytics.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/interface/panels/collection_panel.h"
#include "modes/lunvik/interface/panels/leaderboard.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/interface/panels/small_panels.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/interface/panels/upgrade_panel.h"
#include "modes/lunvik/world/booster_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/map_manager.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/sound/audio_manager.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "services/services.h"

namespace Lunvik {
namespace {

PlayerProfiles& Profile() {
    return GameManager02::Instance()->PlayerProfile();
}

void ShowPlaced(const Ref<Object>& badge, const Ref<Text>& text, std::size_t placed) {
    badge->SetActive(placed > 0);
    text->SetText(fmt::format("x{}", placed));
}

}  // namespace

void InGamePanel::OnWake() {
    // Both cup events are heard without their payload: the rank is asked of the profile again, so
    // the text cannot drift from it.
    ListenAlways<AddCupEvent>(this, [this] { ChangeTextRank(); });
}

void InGamePanel::OnEnable() {
    Listen<Lunvik::OnStealZibbit>(this, [this] { UpdateTextIndex(); });
    Listen<StrengthEvent>(this, [this] { ChangeTextStrength(); });
    Listen<CupChangeEvent>(this, [this] { ChangeTextRank(); });
    Listen(this, [this](const SnowEvent& event) { txtSnow->SetText(fmt::format("{}", event.Snow)); });
    Listen(this, [this](const ShieldEvent& event) {
        shieldInfo->SetActive(event.Shield > 0);
        txtShieldQuantity->SetText(fmt::format("x{}", event.Shield));
    });
    Listen(this, [this](const MagicKeyEvent& event) {
        magicKeyInfo->SetActive(event.MagicKey > 0);
        txtMagicKeyQuantity->SetText(fmt::format("x{}", event.MagicKey));
    });
}

void InGamePanel::SetInfo() {
    for (const auto& button : {dropZibbitBtn, stealZibbitBotBtn, dropZibbitToSlotBtn, sellZibbitBtn, stealZibbitBtn}) {
        button->SetActive(false);
    }
    // The shield and key badges are written in the listeners of OnEnable and nowhere else in this
    // class, so a count shows here once its event is sent.
    Profile().boosterProfile.ChangeShield(0);
    Profile().boosterProfile.ChangeMagicKey(0);
    SetBearTrapUsedInfo();
    SetSpikeTrapUsedInfo();
    SetGunTurretUsedInfo();
    ChangeTextRank();
    txtSnow->SetText(fmt::format("{}", Profile().snow));
    ChangeTextStrength();
    UpdateTextIndex();
    Ui().upgradeBasePanel->SetInfo();
}

void InGamePanel::SetBearTrapUsedInfo() {
    ShowPlaced(bearTrapUsed, txtBearTrapUsedQuantity, Profile().inventoryProfile.posBearTrapUsed.size());
}

void InGamePanel::SetSpikeTrapUsedInfo() {
    ShowPlaced(spikeTrapUsed, txtSpikeTrapUsedQuantity, Profile().inventoryProfile.posSpikeTrapUsed.size());
}

void InGamePanel::SetGunTurretUsedInfo() {
    ShowPlaced(gunTurretUsed, txtGunTurretUsedQuantity, Profile().inventoryProfile.posGunTurretUsed.size());
}

void InGamePanel::UpdateTextIndex() {
    // The total is 81 × 4 = 324, all variants and the four trees included, so twelve unlocked
    // types read "12 / 324".
    txtQuantityZibbit->SetText(fmt::format("{} / {}", Profile().LvZibbitUnlock.size(), LVZibbitCount));
}

void InGamePanel::ChangeTextRank() {
    txtRankCup->SetText(fmt::format("#{}", Profile().GetRank()));
}

void InGamePanel::ChangeTextStrength() {
    txtStrength->SetText(fmt::format("{}", Profile().StrengthRow().Strength));
}

void InGamePanel::SetupSellButton(int costSell) {
    txtSellZibbit->SetText("$ " + BigNumberExtension::ToReadableString(costSell, 1));
    sellZibbitBtn->SetActive(true);
}

void InGamePanel::OnSellZibbit() {
    const auto home = Controller().PlayerHome();
    if (!home || !home->curLvSlot) return Log::Warning("Không có slot nào để sell!");
    home->curLvSlot->OnSell();
}

void InGamePanel::OnDropToSlot() {
    // The button goes before the checks, so a tap that finds no home or no slot clears it as well.
    dropZibbitToSlotBtn->SetActive(false);
    const auto home = Controller().PlayerHome();
    if (!home || !home->curLvSlot) return Log::Warning("Không có slot nào để drop!");
    home->SeatLoad(home->curLvSlot);
}

void InGamePanel::OnStealZibbit() {
    auto& action = Controller().PlayerAction();
    if (!action.CanInteract() || !action.zibbitChar) return;
    // Room at home is checked before the pick-up, so that a player with no free slot gets the
    // notice and starts no carry that could not be seated.
    const auto home = Controller().PlayerHome();
    if (!home || !home->FreeSlot()) {
        Log::Info("All slots are full. Cannot steal zibbit.");
        Run(ShowHomeFull());
        return;
    }
    // The drop button answers a carry only: a refused pick-up (one that a rival holds) shows nothing.
    action.OnStealZibbitMonster();
    if (!action.stealing) return;
    stealZibbitBtn->SetActive(false);
    dropZibbitBtn->SetActive(true);
}

Task InGamePanel::ShowHomeFull() {
    // The notice is fetched now and filled a frame later; the Ref is tested again because the
    // panel may be destroyed while the coroutine waits.
    Ref<NoEmptySlotPanel> notice = Ui().noEmptySlotPanel.Get();
    co_await NextFrame();
    if (notice) notice->SetInfo();
}

void InGamePanel::OnDrop() {
    auto& action = Controller().PlayerAction();
    dropZibbitBtn->SetActive(false);
    if (!action.stealing || action.StealZibbitBot) return;  // a zibbit from a rival's slot goes back by a blow only
    action.OnDropZibbit();
}

void InGamePanel::OnStealZibbitBot() {
    Controller().PlayerAction().OnStealZibbitBot();
    stealZibbitBotBtn->SetActive(false);
}

void InGamePanel::OnJump() {
    // While a vehicle is ridden it takes the jump and the player does not; the return passes on a
    // void call.
    if (const auto ride = Controller()._vehicleController) return ride->OnJump();
    Controller().Player().OnJump();
}

void InGamePanel::ActiveExitVehicleButton(Ormund::VehicleType type) {
    btnExitVehicle->SetActive(true);
    imgExitVehicle->SetSprite(VehicleSprite(type));
}

void InGamePanel::ChangeTextEventChristmas(int time, bool isEvent) {
    // A negative time shows as 00:00. Minutes are not folded into hours: 3725 seconds before the
    // start read "Winter 62:05".
    const int seconds = std::max(time, 0);
    txtEventChristmas->SetText(fmt::format("{} {:02}:{:02}", isEvent ? "Ends" : "Winter", seconds / 60, seconds % 60));
}

void InGamePanel::ClickExitVehicle() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
    Controller().ExitVehicle();
    // IfMade looks without making: an inventory not made yet has no slots to refresh, and an exit
    // should not build it.
    if (const auto& inventory = Ui().inventoryPanel.IfMade()) inventory->RefreshVehicleSlots();
}

void InGamePanel::ClickBonusGold() {
    // The doubling, its sound and the restart of the ad break sit in the callback, so nothing is
    // granted by the tap itself. The booster's task runs on the booster manager, not on this
    // panel.
    ShowRewarded("ads_x2gold", {this, [] {
                                    Controller().boosterManager->Run(Controller().boosterManager->SetX2Gold());
                                    if (const auto audio = Common::AudioManager::Instance()) {
                                        audio->PlayGameSound(lv_Soutype::boosterX2Gold);
                                    }
                                    RestartAdBreak();
                                }});
}

// The video also starts the freeze itself: a player who watched it expects the rivals to slow.
void InGamePanel::ClickFreezeTime() {
    ShowRewarded("ads_freeze_ai", {this, [] {
                                       if (const auto audio = AudioManager::Instance())
                                           audio->PlaySound(SoundType::boosterFreeze);
                                       Controller().boosterManager->Run(Controller().boosterManager->SetFreezeAI());
                                       RestartAdBreak();
                                   }});
}

namespace {

/// A booster's button: its countdown while it runs, its video icon once it may be watched again.
void ShowBoosterState(float seconds, Button& button, Object& videoIcon, Text& countdown) {
    // With 12.5 seconds left the countdown shows, the video icon goes and the button takes no tap;
    // at 0 all three turn round. The text is left as it was at 0, since it is hidden by then.
    const bool counting = seconds > 0;
    countdown.object().SetActive(counting);
    videoIcon.SetActive(!counting);
    button.SetInteractable(!counting);
    if (counting) countdown.SetText(BoosterManager::Countdown(seconds));
}

}  // namespace

void InGamePanel::CheckStatusButtonFreezeAI(float timeFreezeAI) {
    ShowBoosterState(timeFreezeAI, *btnFreezeAI, *iconAdsButtonFreezeAI, *txtTimeFreezeAI);
}

void InGamePanel::CheckStatusButtonBonusGold(float timeX2Gold) {
    ShowBoosterState(timeX2Gold, *btnBonusGold, *iconAdsButtonBonusGold, *txtTimeBonusGold);
}

void InGamePanel::OnAttack() {
    auto& player = Controller().Player();
    player.action->SetAttack();
    // The rack is optional: a character without one still attacks and just has no weapon to show.
    // The same weaponType is what ChosenWeapon reports to the world.
    if (const auto rack = player.character->object().Find<Shared::WeaponRack>()) rack->SetActiveWeapon(weaponType);
}

void InGamePanel::OpenIndexPanel() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
    Run(OpenIndex());
}

void InGamePanel::OpenShopOutfit() {
    Ui().shopOutfitPanel.Get().Open();
}

void InGamePanel::OpenOutfitPanel() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
    Ui().outfitPanel->Open();
}

void InGamePanel::OpenSnowShop() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
    Ui().snowShop->Open();
}

void InGamePanel::CLickButtonUpgrade() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
    Ui().upgradeBasePanel->Open();
}

void InGamePanel::ClickButtonLeaderBoard() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
    Run(OpenBoard());
}

// Same two steps as the full-home notice: fetched on this frame, opened on the next if it still
// exists.
Task InGamePanel::OpenBoard() {
    Ref<LeaderBoardPanel> board = Ui().leaderBoardPanel.Get();
    co_await NextFrame();
    if (board) board->ShowLeaderBoard();
}

Task InGamePanel::OpenIndex() {
    Ref<LvCollectionPanel> index = Ui().collectionPanel.Get();
    co_await NextFrame();
    if (index) index->Open();
}

void InGamePanel::HideContextButtons() {
    // The drop button is left out, because a carry can go on through this call. For the same
    // reason the picked zibbit is forgotten only when nothing is carried: during a carry it is the
    // load itself.
    for (const auto& button : {stealZibbitBotBtn, dropZibbitToSlotBtn, sellZibbitBtn, stealZibbitBtn}) {
        button->SetActive(false);
    }
    auto& action = Controller().PlayerAction();
    if (!action.stealing) action.ClearPickZibbit();
}

void InGamePanel::OnHome() {
    auto& controller = Controller();
    if (controller._pThirdPersonController) {
        // The load would go into the pool with the player, and come back in its hands next time.
        auto& action = controller.PlayerAction();
        if (action.stealing && action.zibbitChar) {
            // Cut loose from the player first, so the pool receives the zibbit without its
            // carrier; the action's own side of the carry is wound up after the last use of
            // zibbitChar.
            action.zibbitChar->object().SetParent(nullptr);
            Pool().DestroyZibbitChar(action.zibbitChar);
            action.HideZibbitWhenStealing();
        }
    }
    controller.CleanUp();
    // The rivals stop where they stand: left running while the hub loads, they would rob the home behind the
    // loading screen.
    if (controller._mapManager && controller._mapManager->spawnBotManager) {
        auto& bots = controller._mapManager->spawnBotManager->ListBot;
        for (const auto& bot : bots) {
            if (!bot) continue;
            // The knock-back and the path are stopped while the agent is still enabled. A bot
            // without an agent skips this and still goes to the pool.
            if (bot->agent) {
                bot->StopKnockBackAsync();
                bot->agent->Stop();
                bot->agent->SetEnabled(false);
            }
            Pool().DestroyLvBot(bot);
        }
        // Emptied after the loop, not during it, which would break the iteration; the list then
        // keeps no Ref to bots that the pool may hand out again.
        bots.clear();
    }
    // Gold, cups and sales of the stay are kept for the next visit and for the modes that share them.
    GameManager02::Instance()->SaveData();
}

}  // namespace Lunvik
