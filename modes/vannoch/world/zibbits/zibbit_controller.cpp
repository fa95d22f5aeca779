/*
 * Runs a zibbit's life from the moment it is enabled until it goes back to the pool. Enabling
 * resets it to wild; each tick then shortens its countdown, unless a flag says that it is held,
 * housed, permanent or stopped. At zero it shrinks, announces its expiry and returns to the pool.
 * While it is wild, its trigger offers it to the player through the shared `targetZibBit`, the
 * take button and a rise of model and label, and the offer is withdrawn when it expires or is
 * disabled.
 */
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

#include "engine/ui/world_text.h"
#include "hub/kit/labels.h"
#include "hub/kit/number_format.h"
#include "modes/vannoch/events.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/player/player_action.h"
#include "modes/vannoch/pool.h"

namespace Vannoch {

namespace {

std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string RarityLine(RarityType rarity) {
    return Colored(Game().gameConfig.colorRarityDict.at(rarity), EnumName(rarity));
}

}  // namespace

void ZibBitController::OnTickableEnabled() {
    TickableBehaviour::OnTickableEnabled();
    originalSlot = nullptr;
    targetedBy = nullptr;
    ResetMonster();
    transform().SetLocalScale(spawnStartScale);
}

// A shrink that ran on in the pool would return it a second time, out of its next owner's hands.
void ZibBitController::OnTickableDisabled() {
    TickableBehaviour::OnTickableDisabled();
    KillTweens(transform());
    WithdrawOffer();
}

void ZibBitController::ResetMonster() {
    // A height below 0 means that it has never risen, so there is nothing to put back. Otherwise
    // running tweens must die first, or they would carry model and label away from the places set
    // here.
    if (labelHeight >= 0) {
        KillTweens(outline->transform());
        KillTweens(infoTxt->transform());
        outline->transform().SetLocalPosition({});
        infoTxt->transform().SetLocalPosition({0, labelHeight, 0});
    }
    LabelLayout::Favour(*infoTxt, false);
    LabelLayout::Favour(*RarityTxt, false);
    stopCooldown = isSpawnedInSlot = isBeingCarried = isPermanent = isExpiring = false;
    // The order matters: the label text depends on the flags cleared above, and the countdown
    // below needs the `AliveTime` of the row that this loads.
    SetInfor();
    currentCooldown = static_cast<float>(data.AliveTime);
    triggerCollider->SetEnabled(true);
    ShowLabels(true);
}

void ZibBitController::SetInfor() {
    // With no row for the type, the previous `data` stays in use.
    if (const auto* row = Game().FindZibbit(type)) data = *row;
    outline->SetEnabled(false);

    const bool scrolls = isRarity() && rarityScrollTexture;
    scrollTextComponent->SetEnabled(scrolls);
    if (scrolls) scrollTextComponent->ChangedTexture(rarityScrollTexture);
    RarityTxt->SetText(scrolls ? EnumName(data.RarityType) : RarityLine(data.RarityType));
    UpdateUI(data.AliveTime);
}

void ZibBitController::UpdateUI(int seconds) {
    // Remembers the number on show, so that a tick rewrites the label only when the number
    // changes.
    lastCooldownDisplay = seconds;
    const std::string countdown =
        isPermanent || isSpawnedInSlot ? "" : Colored("red", fmt::format("{}s", seconds)) + "\n";
    infoTxt->SetText(fmt::format("{}{}\n{}\n{}", countdown,
                                 Colored(Game().gameConfig.zibbitColorRarityDict.at(data.VariantType), data.Name),
                                 isRarity() ? "" : RarityLine(data.RarityType),
                                 Colored("green", fmt::format("${}/s", ToReadableString(data.Money)))));
}

void ZibBitController::ShowLabels(bool shown) {
    // In a house they stand in rows, and the labels of a whole row would be one tangle.
    constexpr float ReadInTheWild = 32, ReadInASlot = 21;  // metres from the camera
    constexpr float SizeInASlot = 0.75f;
    infoTxt->transform().SetLocalScale(isSpawnedInSlot ? SizeInASlot : 1);
    infoTxt->cullDistance = RarityTxt->cullDistance = isSpawnedInSlot ? ReadInASlot : ReadInTheWild;
    infoTxt->object().SetActive(shown);
    RarityTxt->object().SetActive(shown && isRarity());
}

void ZibBitController::PlaySpawnAnimation() {
    CompleteTweens(transform());
    transform().SetLocalScale(spawnStartScale);
    ScaleTo(transform(), 1, spawnScaleDuration).SetEase(Ease::OutBack).Unscaled();
}

void ZibBitController::LoadToSlot() {
    stopCooldown = isSpawnedInSlot = true;
    ShowLabels(true);
    // The 0 is not shown, since a slot has no countdown. It is remembered, though, so after a drop
    // the first tick that counts finds a different number and writes the countdown back.
    UpdateUI(0);
}

void ZibBitController::OffOutlineText() {
    outline->SetEnabled(false);
    ShowLabels(false);
    stopCooldown = true;
}

void ZibBitController::OnDroppedFromPlayer() {
    stopCooldown = isSpawnedInSlot = isBeingCarried = false;
    triggerCollider->SetEnabled(true);
    outline->SetEnabled(false);
    ShowLabels(true);
}

void ZibBitController::OnTickableUpdated(float dt) {
    // The last test also means that a zibbit whose `AliveTime` is 0 never expires by itself.
    if (isPermanent || stopCooldown || isSpawnedInSlot || isBeingCarried || currentCooldown <= 0) return;
    currentCooldown -= dt;
    // Rounds up: 9.2 seconds left reads as 10, and the label shows 0 only when the time is up.
    const int seconds = static_cast<int>(std::ceil(currentCooldown));
    if (seconds != lastCooldownDisplay) UpdateUI(seconds);
    if (currentCooldown <= 0) Expire();
}

void ZibBitController::Expire() {
    if (std::exchange(isExpiring, true)) return;
    // `isExpiring` already makes `IsWild` false, so leaving the trigger would no longer withdraw
    // the offer; it has to be done here.
    WithdrawOffer();
    OffOutlineText();
    triggerCollider->SetEnabled(false);
    CompleteTweens(transform());
    ScaleTo(transform(), 0, despawnDuration).SetEase(Ease::OutBack).Unscaled().OnComplete(this, [this] {
        // The event goes out before the return to the pool, so listeners still find this zibbit
        // under its pointer and not a later use of the same object.
        Raise(EventHolder::ZibBitExpiredEvent{this});
        Pool().DestroyZibbitMonster(this);
    });
}

void ZibBitController::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other);
    if (player && !player->isDie && IsWild()) OfferToPlayer(true);
}

void ZibBitController::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player) && IsWild()) OfferToPlayer(false);
}

void ZibBitController::OfferToPlayer(bool offered) {
    Level().player->playerAction->targetZibBit = offered ? this : nullptr;
    outline->SetEnabled(offered);
    Hud().btnTakeZibBit->SetActive(offered);
    RiseToThePlayer(offered);
}

// The player walks up to it and so stands over it: it rises above the player's head, and its label goes first.
void ZibBitController::RiseToThePlayer(bool risen) {
    constexpr float Rise = 1.7f, Time = 0.25f;  // metres, seconds
    // The resting height is measured once, before the first rise. Measured again halfway up, it
    // would be too high, and the label would climb with every visit. A label resting at 2 metres
    // goes to 3.7 and back to 2.
    if (labelHeight < 0) labelHeight = infoTxt->transform().localPosition().y;
    const float by = risen ? Rise : 0;
    Transform& model = outline->transform();
    // A quick step in and out would otherwise leave two tweens pulling the same transform.
    KillTweens(model);
    KillTweens(infoTxt->transform());
    LocalMoveTo(model, {0, by, 0}, Time).SetEase(risen ? Ease::OutBack : Ease::OutQuad);
    LocalMoveTo(infoTxt->transform(), {0, labelHeight + by, 0}, Time).SetEase(risen ? Ease::OutBack : Ease::OutQuad);
    LabelLayout::Favour(*infoTxt, risen);
    LabelLayout::Favour(*RarityTxt, risen);
}

void ZibBitController::WithdrawOffer() {
    const auto level = Vh_GameController::Instance();
    // Leaves the offer alone when the player's target is another zibbit.
    if (level && level->player && level->player->playerAction->targetZibBit == this) OfferToPlayer(false);
}

}  // namespace Vannoch
