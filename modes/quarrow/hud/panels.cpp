/*
 * Runs the mode's screens: the HUD, the course-complete panel, the money notice, the collection
 * book, the skin shop and the equipment bar. Button handlers write to the profiles or call the
 * game controller, and the widgets are then redrawn from that state. The panels reach one another
 * through UIMainManager and the player through GameController, looked up at each use because
 * either may be absent and the player is replaced on a respawn. Equipment changes travel by event:
 * the bar writes the profile and raises it, and the HUD answers by refreshing the weapon and
 * telling the player. Where a profile and a display both change, the profile goes first.
 */
#include "modes/quarrow/hud/panels.h"

#include <cmath>

#include "core/ui/ui_panel.h"
#include "engine/async/tweens.h"
#include "engine/platform/store.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/kit/camera/touch_field.h"
#include "hub/kit/number_format.h"
#include "hub/panels/setting_panel.h"
#include "hub/sound/audio_manager.h"
#include "hub/tracking_names.h"
#include "modes/quarrow/camera/camera_controller.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/hud/particle_image_controller.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "modes/quarrow/levels/map_controller.h"
#include "modes/quarrow/player/player_controller.h"
#include "modes/quarrow/progress/collection.h"
#include "modes/shared/book/collection_book.h"
#include "modes/shared/offers/item_rewards.h"
#include "services/services.h"

namespace Quarrow {
namespace {

// Looked up for each use instead of being kept, since a change of skin brings a new player object.
// The result may be empty, so callers test it.
Ref<PlayerController> ThePlayer() {
    const auto controller = GameController::Instance();
    return controller ? controller->Player : Ref<PlayerController>{};
}

/// The stick and the look area go while the player has nothing to steer.
void ShowSticks(bool isShown) {
    // Course completion turns both controls off when its panel opens and on again in ClosePanel.
    // Each is tested separately, so a missing stick does not keep the look area from switching.
    const auto ui = UIMainManager::Instance();
    if (!ui) return;
    if (ui->joystickMove) ui->joystickMove->object().SetActive(isShown);
    if (ui->_TouchField) ui->_TouchField->object().SetActive(isShown);
}

Ref<IngamePanel> TheHud() {
    const auto ui = UIMainManager::Instance();
    return ui ? ui->ingamePanel : Ref<IngamePanel>{};
}

/// The counter's text, in whole dollars. Gold may be saved up to the largest float, beyond any whole-number type.
std::string CashText(float gold) {
    // The fraction is cut off, not rounded: 1234.9 is formatted from 1234.
    return "$" + Pavrel::FormatNumber::FormatNumberIntToDouble(std::trunc(gold));
}

}  // namespace

std::string SpacedName(std::string_view name) {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The index test keeps a leading capital from getting a space in front, so "Hook" stays
        // "Hook" while "NormalSlap" becomes "Normal Slap". The unsigned cast keeps isupper defined
        // for bytes above 127.
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) spaced += ' ';
        spaced += name[i];
    }
    return spaced;
}

// ---- HUD

void IngamePanel::OnWake() {
    // These handlers carry the HUD between calls to SetInfo. The zibbit one ignores the event's
    // contents and counts again from the collection.
    Listen(this, &IngamePanel::OnCashChange);
    Listen<EquipChangeWeaponEvent>(this, &IngamePanel::OnEquipWeaponChanged);
    Listen<ZibbitCollectedEvent>(this, &IngamePanel::RefreshZibbitCollectedText);
}

void IngamePanel::SetInfo() {
    UiElement().ShowUiElement();
    Show();
    if (monneyText) {
        CompleteTweens(*monneyText);  // a flash still running would be taken for the counter's own colour
        // This colour is what every later flash returns to, so it must be read while the text is
        // at rest.
        _defaultCashColor = monneyText->color();
    }
    if (GameManager::Instance() && Game().PlayerProfile && monneyText) {
        monneyText->SetText(CashText(Game().PlayerProfile->Gold));
    }
    if (levelText && GameController::Instance()) levelText->SetText(fmt::format("Course {}", Level().currentLevel));
    const SlapType slap = EquipProfile().slapEquip;
    // Besides choosing the icon, this clears any running cool-down, so the attack button is ready
    // each time the HUD is set up.
    UpdateAttackButtons(slap);
    UpdateCrossAimActive(slap == SlapType::Hook);
    RefreshItemBar();
    RefreshZibbitCollectedText();
    BindHealth();
}

void IngamePanel::BindHealth() {
    // A new body after a change of skin brings a new health bar to follow.
    if (const auto controller = GameController::Instance()) {
        // BindHealth subscribes itself again on each run, so the earlier subscription is removed
        // first; otherwise one change of player would call it several times.
        controller->PlayerChanged.Remove(this);
        controller->PlayerChanged.Add(this, [this](Ref<PlayerController>) { BindHealth(); });
    }
    const auto player = ThePlayer();
    // With no health to follow, the bar rests at full instead of keeping the last player's value.
    if (!player || !player->Health) return ResetHealthUI();
    player->Health->OnChanged.Remove(this);
    player->Health->OnChanged.Add(this, &IngamePanel::UpdateHealthUI);
    // Subscribing alone would leave the old fill on screen until the next hit or heal, so the
    // current values are pushed once by hand.
    UpdateHealthUI(player->Health->GetCurrentHealth(), player->Health->MaxHealth());
}

void IngamePanel::OnCashChange(const GoldEvent& event) {
    if (!monneyText) return;
    monneyText->SetText(CashText(event.Gold));
    PlayTextEffect(*monneyText, _defaultCashColor);
    // Banknotes fly in for a gain, not for a spend or the first showing.
    if (shownGold && event.Gold > *shownGold) {
        if (const auto flights = ParticleImageController::Instance()) flights->PlayDollaAttraction();
    }
    // Updated after the comparison above; written earlier, it would equal the new amount and no
    // gain would ever be seen.
    shownGold = event.Gold;
}

void IngamePanel::PlayTextEffect(Text& text, Color defaultColor) {
    // The counter swells and flashes green, then settles back in its own colour.
    constexpr float Swell = 1.2f, SwellTime = 0.3f, TintTime = 0.05f;
    // A second change during a running flash finishes both the scale and the colour tweens before
    // a new sequence starts, so the two cannot compete. Colour and scale are then set outright,
    // which means the swell starts from 1 and not from a half-grown counter.
    CompleteTweens(text.transform());
    CompleteTweens(text);
    text.SetColor(defaultColor);
    text.transform().SetLocalScale(1);
    Sequence(text)
        .Append(ScaleTo(text.transform(), Swell, SwellTime).SetEase(Ease::OutBack))
        .Join(ColorTo(text, Colors::Green, TintTime))
        .Append(ScaleTo(text.transform(), 1, SwellTime).SetEase(Ease::InBack))
        .Join(ColorTo(text, defaultColor, TintTime));
}

void IngamePanel::OnEquipWeaponChanged() {
    // The event carries no slap, so the profile must already hold the new one when it is raised.
    const SlapType slap = EquipProfile().slapEquip;
    UpdateAttackButtons(slap);
    UpdateCrossAimActive(slap == SlapType::Hook);
    if (const auto player = ThePlayer()) player->OnEquipmentChanged();
}

void IngamePanel::OnJump() {
    if (const auto player = ThePlayer(); player && player->Movement) player->Movement->OnJump();
}

void IngamePanel::OnAttack() {
    // Taps during the cool-down are dropped, not queued.
    if (attackLocked) return;
    attackLocked = true;
    if (const auto player = ThePlayer()) player->OnAttack();
    // Replaces any earlier handle, so at most one sweep drives the image and the lock.
    meleeCooldownRoutine.Stop();
    meleeCooldownRoutine = RunRoutine(CooldownProcess());
}

Task IngamePanel::CooldownProcess() {
    // The lock is tied to the sweep: without an image to animate, or with a duration of zero or
    // less, the next attack is allowed as soon as this runs. The test also keeps the division
    // below from meeting a zero.
    if (!weaponCoolDownFillImage || attackDuration <= 0) {
        attackLocked = false;
        co_return;
    }
    Image& sweep = *weaponCoolDownFillImage;
    sweep.object().SetActive(true);
    // Time is added before drawing, so the first frame already shows some progress. With a
    // duration of 1 and steps of 0.4, t goes 0.4, 0.8, then 1 after the clamp, and the fill goes
    // 0.6, 0.2, 0.
    for (float elapsed = 0; elapsed < attackDuration;) {
        elapsed += Time::Delta();
        const float t = std::clamp(elapsed / attackDuration, 0.0f, 1.0f);
        sweep.SetFill(1 - t);
        // The sweep turns clockwise as it empties: one full circle over the cool-down with the default speed.
        sweep.transform().SetLocalRotation(Euler(0, 0, -cooldownRotationSpeed * t));
        co_await NextFrame();
    }
    // Puts the image back to empty and unturned, the same rest state UpdateAttackButtons sets when
    // it cuts a cool-down short.
    sweep.SetFill(0);
    sweep.transform().SetLocalRotation({});
    attackLocked = false;
    sweep.object().SetActive(false);
}

void IngamePanel::ShowSetting() {
    if (const auto hub = CommonUIManager::Instance(); hub && hub->settingPanel) hub->settingPanel->Open();
}

void IngamePanel::ShowSkinShop() {
    const auto ui = UIMainManager::Instance();
    if (!ui || !ui->shopSkinPanel) return Log::Info("in game panel missing shop skin panel");
    ui->shopSkinPanel->OpenPanel();
}

void IngamePanel::ShowIndex() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->zibbitICollectionPanel)
        ui->zibbitICollectionPanel->OpenPanel();
}

void IngamePanel::UpdateAttackButtons(SlapType slap) {
    if (btnAttack) btnAttack->SetActive(true);
    if (weaponIcon) {
        // None has no icon of its own here; NormalSlap stands in for it.
        const SharedItem item{slap == SlapType::None ? SlapType::NormalSlap : slap};
        weaponIcon->SetSprite(item.icon());
    }
    if (weaponCoolDownFillImage) {
        weaponCoolDownFillImage->SetFill(0);
        weaponCoolDownFillImage->transform().SetLocalRotation({});
        weaponCoolDownFillImage->object().SetActive(false);
    }
    // Stopping the routine skips the unlock at its end. Without the next line, a weapon changed in
    // mid cool-down would leave the attack button dead.
    meleeCooldownRoutine.Stop();
    attackLocked = false;
}

void IngamePanel::UpdateCrossAimActive(bool isGrapplingHookActive) {
    if (crossAim) crossAim->SetActive(isGrapplingHookActive);
}

void IngamePanel::RefreshItemBar() {
    for (const auto& item : equipmentItemBars) {
        // Every item redraws itself from the profile, so one call settles both the newly worn item
        // and the one it replaced.
        if (item) item->SetInfo();
    }
}

void IngamePanel::RefreshZibbitCollectedText() {
    if (!zibbitCollectedTxt) return;
    const auto controller = GameController::Instance();
    // A total of zero is treated like a missing collection, and the button then reads "Index"
    // instead of a count.
    if (!controller || !controller->collectionManager || controller->collectionManager->GetTotalCount() == 0) {
        return zibbitCollectedTxt->SetText("Index");
    }
    const ZibbitCollectionManager& collection = *controller->collectionManager;
    zibbitCollectedTxt->SetText(fmt::format("{}/{}", collection.GetUnlockedCount(), collection.GetTotalCount()));
}

void IngamePanel::UpdateHealthUI(float currentHealth, float maxHealth) {
    if (!HealthFill) return;
    // Health can change again within the quarter second the slide takes, so the previous slide is
    // dropped and the new one starts from wherever the fill stands.
    healthTween.Kill();
    // 45 of 60 health gives a fill of 0.75; a maximum of zero gives 0.
    healthTween = FillTo(*HealthFill, maxHealth > 0 ? currentHealth / maxHealth : 0, 0.25f).SetEase(Ease::OutQuad);
}

void IngamePanel::ResetHealthUI() {
    // A slide still running would pull the bar away from full again after the reset.
    healthTween.Kill();
    if (HealthFill) HealthFill->SetFill(1);
}

// ---- Course complete

void CompleteLevelPanel::OpenPanel() {
    Show();
    if (const auto ads = AdManager::Instance()) ads->Show(AdsType::MREC);
    // The HUD is hidden here but not brought back by ClosePanel; OnRetry and OnNext each show it
    // after the course has been started.
    if (const auto hud = TheHud()) hud->Hide();
    ShowSticks(false);
    if (titleTxt && GameController::Instance())
        titleTxt->SetText(fmt::format("Course {} complete!", Level().currentLevel));
    // The reset has to come first: the refresh lights only the slots it fills, so figures from the
    // previous course would otherwise stay in the rest.
    ResetSlots();
    RefreshCollectedSlots();
    if (const auto flights = ParticleImageController::Instance()) flights->PlayCupAttaction();
}

void CompleteLevelPanel::OnRetry() {
    // Taps count only while the panel is visible, so a second one after closing does not restart
    // the course again.
    if (!IsVisible()) return;
    ClosePanel();
    if (const auto controller = GameController::Instance()) controller->RetryCurrentLevel();
    if (const auto hud = TheHud()) hud->Show();
}

void CompleteLevelPanel::OnNext() {
    // The same test matters more here, as a repeated tap would move on by two courses.
    if (!IsVisible()) return;
    ClosePanel();
    if (const auto controller = GameController::Instance()) controller->PlayNextLevel();
    if (const auto hud = TheHud()) hud->Show();
}

void CompleteLevelPanel::ClosePanel() {
    // Undoes what OpenPanel switched on and off, apart from the HUD. Both ways out of the panel
    // pass through here, so the ad and the sticks are restored whichever button is used.
    if (const auto ads = AdManager::Instance()) ads->Hide(AdsType::MREC);
    ShowSticks(true);
    Hide();
}

int CompleteLevelPanel::GetMaxZibbitCount() const {
    const auto controller = GameController::Instance();
    // Before a map is loaded the total is 0, and the count reads "0/ 0".
    if (!controller || !controller->currentMap) return 0;
    // The total comes from the figures placed on this map, not from the whole collection.
    return static_cast<int>(controller->currentMap->zibbitCollectables.size());
}

namespace {
// Marks a slot with nothing in it: the frame stays faintly visible while the slot's picture is
// switched off.
const Color EmptyFrame = Colors::White.WithAlpha(0.35f);
}  // namespace

void CompleteLevelPanel::ResetSlots() {
    for (const auto& slot : zibbitSlots) {
        if (slot) slot->object().SetActive(false);
    }
    for (const auto& frame : zibbitFrames) {
        if (frame) frame->SetColor(EmptyFrame);
    }
    // Written here so that the total is on show even if the refresh finds no collection manager
    // and returns early.
    if (zibbitCountTxt) zibbitCountTxt->SetText(fmt::format("0/ {}", GetMaxZibbitCount()));
}

void CompleteLevelPanel::RefreshCollectedSlots() {
    const auto controller = GameController::Instance();
    if (!controller || !controller->collectionManager)
        return Log::Info("complete level panel missing collection manager");
    int filled = 0;
    for (const ZibbitType type : controller->collectionManager->GetCollectedZibbits()) {
        // Figures beyond the available slots are not drawn. The signed size lets the int counter
        // be compared without a conversion, and an empty slot list ends the loop at once.
        if (filled >= std::ssize(zibbitSlots)) break;
        const RawQWZibbit* row = controller->collectionManager->TryGetRawZibbit(type);
        Color frame;
        if (!row || !GameManager::TryGetZibbitFrame(row->RarityType, frame)) return;
        // The counter moves only once the row and its rarity colour are known, so slots fill from
        // the left without gaps.
        const auto index = static_cast<std::size_t>(filled++);
        // There may be fewer frames than slots; a figure without a frame is still drawn.
        if (index < zibbitFrames.size() && zibbitFrames[index]) zibbitFrames[index]->SetColor(frame);
        Image& slot = *zibbitSlots[index];
        slot.SetSprite(GameManager::TryGetZibbitIcon(*row));
        // White leaves the icon in its own colours, whatever tint the slot had before.
        slot.SetColor(Colors::White);
        slot.object().SetActive(true);
    }
    if (zibbitCountTxt) zibbitCountTxt->SetText(fmt::format("{}/ {}", filled, GetMaxZibbitCount()));
}

// ---- Notice

void NotEnoughMoneyPanel::SetInfo() {
    // Must come before Show: SetHide does nothing for a visible panel, so in the other order the
    // notice would never be timed and would stay up.
    SetHide();
    Show();
}

void NotEnoughMoneyPanel::SetHide() {
    // One wait at a time. Asking for the notice again while it is up does not extend it, so it
    // goes two seconds after the first request.
    if (IsVisible() || timing) return;
    timing = true;
    Run(HideLater());
}

Task NotEnoughMoneyPanel::HideLater() {
    co_await Seconds(2);
    // Frees the flag so that the next request can start a wait of its own.
    timing = false;
    Hide();
}

// ---- Collection book

void ZibbitCollectionPanel::OpenPanel() {
    // The stick is reset before the book covers the screen, so a push held at that moment is not
    // carried on behind it.
    if (const auto ui = UIMainManager::Instance()) ui->ResetJoystick();
    Show();
    SetInfo();
}

void ZibbitCollectionPanel::HidePanel() {
    Hide();
}

void ZibbitCollectionPanel::SetInfo() {
    const auto controller = GameController::Instance();
    if (!controller || !controller->collectionManager) return;
    const ZibbitCollectionManager& collection = *controller->collectionManager;
    // With no figures in the table there is nothing to lay out, so book and count keep what they
    // showed before.
    if (collection.GetRawZibbits().empty()) return Log::Info("zibbit collection panel missing raw data");
    if (book) {
        // The book knows only whole-number types, so the test converts them back to ZibbitType. It
        // looks the controller up on each call instead of holding on to this one, and answers "not
        // collected" when it is gone. It is set before Refresh so that the redraw can use it.
        book->isCollected = [](int type) {
            const auto controller = GameController::Instance();
            return controller && controller->collectionManager &&
                   controller->collectionManager->IsUnlocked(static_cast<ZibbitType>(type));
        };
        book->Refresh();
        // Figures earn nothing here: the cards show no income.
        for (const auto& card : book->object().FindAllInChildren<Shared::BookCard>(Inactive::Include)) {
            if (card->txtGoldBySecond) card->txtGoldBySecond->object().SetActive(false);
        }
    }
    UpdateCountText(collection.GetUnlockedCount(), collection.GetTotalCount());
}

void ZibbitCollectionPanel::UpdateCountText(int collected, int total) {
    if (!countText) return;
    // An empty collection reads "0/0" whatever the collected count says.
    countText->SetText(total == 0 ? "0/0" : fmt::format("{}/{}", collected, total));
}

// ---- Skin shop

std::string SkinItem::Placement() const {
    return fmt::format("Ad_buy_skin_escape_{}", type);
}

void SkinItem::OnOwnedTap() {
    // The card's own button tells whether the skin is worn, so whichever of the two buttons the
    // last refresh left active decides what this tap does.
    btnSelected && btnSelected->activeSelf() ? DeselectSkin() : SelectSkin();
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayCommon(CommonSoundType::ButtonClick);
}

void SkinItem::SelectSkin() {
    // The choice is written to both profiles before the respawn, so the new body is made when they
    // already agree.
    SharedProfile().SetCharacterType(type);
    SkinProfile().SetChoosedSkin(type);
    SharedProfile().Save();
    // All cards are redrawn, not just this one, because the skin worn until now has to lose its
    // mark.
    if (const auto ui = UIMainManager::Instance(); ui && ui->shopSkinPanel) ui->shopSkinPanel->RefreshUI();
    if (const auto controller = GameController::Instance()) controller->RespawnPlayer(false);
}

void SkinItem::DeselectSkin() {
    // Taking a skin off means wearing the default one. A SavedGender of 1 gives GirlDefault; any
    // other value, or none saved, gives Default.
    const CharacterType fallback =
        Store::GetInt("SavedGender", 0) == 1 ? CharacterType::GirlDefault : CharacterType::Default;
    SharedProfile().SetCharacterType(fallback);
    SkinProfile().SetChoosedSkin(fallback);
    SharedProfile().Save();
    if (const auto ui = UIMainManager::Instance(); ui && ui->shopSkinPanel) ui->shopSkinPanel->RefreshUI();
    if (const auto controller = GameController::Instance()) controller->RespawnPlayer(false);
}

void SkinItem::OnWatchVideoSuccess() {
    // True means the video just counted completed the price. The skin is then unlocked, saved and
    // put on in one go, and SelectSkin redraws the shop; otherwise only this card is redrawn with
    // its new count.
    if (Shared::CountVideoAndAnnounce(item())) {
        item().Unlock();
        SharedProfile().Save();
        SelectSkin();
        return;
    }
    SetInfo();
}

void ShopSkinPanel::OpenPanel() {
    if (const auto ui = UIMainManager::Instance()) ui->ResetJoystick();
    Show();
    RefreshUI();
}

void ShopSkinPanel::ClosePanel() {
    Hide();
    if (const auto hud = TheHud()) hud->Show();
}

void ShopSkinPanel::RefreshUI() {
    // Has to run first: the loop then changes the buttons this call has set on some of the cards.
    RefreshCards();
    // The table's skins sold for cash elsewhere are worn here for nothing.
    for (const auto& card : skinItems) {
        const SharedItem skin = card->item();
        // Owned skins and those sold by video keep the look RefreshCards gave them; only unowned
        // skins with another way of buying go on.
        if (Shared::IsOwned(skin) || skin.buyType() == BuyType::Video) continue;
        // Everything goes off so that exactly one button comes back on. OnOwnedTap reads that
        // button to choose between wearing and taking off.
        card->DisableAllButtons();
        if (card->sellerNote) card->sellerNote->SetActive(false);
        (skin.IsEquipped() ? card->btnSelected : card->btnSelect)->SetActive(true);
    }
}

// ---- Equipment bar

void EquipmentItemTemplateUI::OnWake() {
    Listen<FinishWatchingAd>(this, &EquipmentItemTemplateUI::SetInfo);
    Listen<RefreshUpgradeUIPanelEvent>(this, &EquipmentItemTemplateUI::SetInfo);
    Listen<CloseUpgradeUIPanelEvent>(this, &EquipmentItemTemplateUI::SetInfo);
}

const RawQWCashShop* EquipmentItemTemplateUI::Row() const {
    const auto item = role == ItemRole::Coil ? CashShopItemOf(coilType) : CashShopItemOf(slapType);
    if (!item) {
        Log::Info("equipment item missing cash shop type mapping");
        return nullptr;
    }
    return GameManager::Instance() ? Game().TryGetCashShopItemData(*item) : nullptr;
}

bool EquipmentItemTemplateUI::IsOwned() const {
    const RawQWCashShop* row = Row();
    // An item without a row is never owned, so it can neither be marked as worn nor equipped by a
    // tap.
    if (!row) return false;
    const bool unlocked = role == ItemRole::Coil ? EquipProfile().GetCoilUnlock(coilType)
                                                 : EquipProfile().IsSlapUnlocked(EffectiveSlap());
    return unlocked || row->BuyType != BuyType::Video;
}

bool EquipmentItemTemplateUI::isSelected() const {
    return role == ItemRole::Slap ? EquipProfile().slapEquip == EffectiveSlap()
                                  : EquipProfile().IsCoilEquipped(coilType);
}

void EquipmentItemTemplateUI::SetInfo() {
    if (!slot) return;
    const RawQWCashShop* row = Row();
    const SharedItem item = role == ItemRole::Coil ? SharedItem{coilType} : SharedItem{EffectiveSlap()};
    // The label is the item's own name, spaced out: "Normal Slap", "Speed Coil", "Hook".
    slot->Show(item.icon(), SpacedName(item.name()));
    const bool owned = IsOwned();
    // Both conditions are needed: a slap that the profile names as equipped but that is not yet
    // owned shows no mark.
    slot->ShowActive(owned && isSelected());
    if (owned || !row) {
        slot->HideVideos();
    } else {
        const int watched = role == ItemRole::Coil ? EquipProfile().GetCoilVideoWatchedCount(coilType)
                                                   : EquipProfile().GetSlapVideoWatchedCount(EffectiveSlap());
        slot->ShowVideos(watched, row->VidCount);
    }
}

void EquipmentItemTemplateUI::OnClick() {
    if (_isPurchasing) return;
    if (!IsOwned()) return HandlePurchase();
    ExecuteEquipLogic();
    EquipProfile().Save();
    Store::Flush();
    if (const auto hud = TheHud()) hud->RefreshItemBar();
}

void EquipmentItemTemplateUI::ExecuteEquipLogic() {
    if (role == ItemRole::Coil) {
        auto& coils = EquipProfile().equippedCoils;
        // Coils are a set of toggles, and several can be worn together; a slap, in contrast,
        // replaces the one before.
        if (const auto found = std::ranges::find(coils, coilType); found != coils.end()) {
            coils.erase(found);
        } else {
            coils.push_back(coilType);
        }
        if (const auto player = ThePlayer()) player->OnEquipmentChanged();
        return;
    }
    // The old slap is kept before the profile is overwritten, as the hook test further down needs
    // both.
    const SlapType wanted = EffectiveSlap(), old = EquipProfile().slapEquip;
    EquipProfile().slapEquip = wanted == old ? SlapType::NormalSlap : wanted;
    Raise(EquipChangeWeaponEvent{});
    if (wanted == old) {
        // Tapping the worn hook ends in NormalSlap, so the strafing camera and movement have to go
        // as well.
        if (old == SlapType::Hook) ApplyGrapplingHookState(false);
    } else if (wanted == SlapType::Hook || old == SlapType::Hook) {
        ApplyGrapplingHookState(wanted == SlapType::Hook);
    }
}

void EquipmentItemTemplateUI::ApplyGrapplingHookState(bool on) {
    const auto player = ThePlayer();
    const auto controller = GameController::Instance();
    if (!player || !player->Movement || !controller || !controller->cameraController) {
        return Log::Info("equipment item missing strafe refs");
    }
    controller->cameraController->SetCameraMode(on ? CameraMode::StrafeTarget : CameraMode::FollowTarget);
    // The camera mode and the movement mode belong together: strafing with StrafeTarget while the
    // hook is worn, free movement with FollowTarget otherwise.
    player->Movement->SetMovementMode(on ? PlayerMovementMode::Strafe : PlayerMovementMode::Free);
    if (const auto hud = TheHud()) hud->UpdateCrossAimActive(on);
}

void EquipmentItemTemplateUI::HandlePurchase() {
    const RawQWCashShop* row = Row();
    if (!row) return;
    const std::string placement =
        role == ItemRole::Coil ? fmt::format("coil_{}", coilType) : fmt::format("slap_{}", EffectiveSlap());
    const auto ads = AdManager::Instance();
    // Leaves before the flag is set; with no ad manager no callback would come to clear it, and
    // the item would ignore every later tap.
    if (!ads) return;
    _isPurchasing = true;
    ads->ShowRewardedVideo({this, &EquipmentItemTemplateUI::OnVideoWatched}, {this, [this] { _isPurchasing = false; }},
                           placement);
}

void EquipmentItemTemplateUI::OnVideoWatched() {
    _isPurchasing = false;
    // The row is fetched again because the callback arrives some time after the tap, and the
    // pointer from HandlePurchase is not kept.
    const RawQWCashShop* row = Row();
    if (!row) return;
    const SharedItem item = role == ItemRole::Coil ? SharedItem{coilType} : SharedItem{EffectiveSlap()};
    const int watched = item.CountVideo();
    Store::Flush();
    Shared::TrackItem(TrackingEvent::WATCH_VIDEO, item);
    // Listening items redraw now, with the new count but before any unlock. The bar refresh at the
    // end is what shows the item as owned and worn.
    Raise(FinishWatchingAd{item.rewardType(), item.row(), item.icon(), watched, row->VidCount});
    // Reaching the target is enough, so a count already above it unlocks too: with a VidCount of
    // 2, both the second video and a later one pass.
    if (watched >= row->VidCount) {
        item.Unlock();
        if (role == ItemRole::Coil) {
            if (!EquipProfile().IsCoilEquipped(coilType)) EquipProfile().equippedCoils.push_back(coilType);
        } else {
            const SlapType old = EquipProfile().slapEquip;
            EquipProfile().slapEquip = EffectiveSlap();
            Raise(EquipChangeWeaponEvent{});
            if (old == SlapType::Hook || EffectiveSlap() == SlapType::Hook) {
                ApplyGrapplingHookState(EffectiveSlap() == SlapType::Hook);
            }
        }
        if (const auto player = ThePlayer()) player->OnEquipmentChanged();
        SharedProfile().Save();
        Shared::TrackItem(TrackingEvent::UNLOCK, item);
    }
    if (const auto hud = TheHud()) hud->RefreshItemBar();
}

}  // namespace Quarrow
