/*
 * Runs one stand from its saved state to collecting and selling. In the player's house `OnStart`
 * restores the lock, the money and the zibbit; then `OnUpdate` advances the income, stepping on
 * the slot collects it and offers the sale, and selling clears the slot. `curBr` decides whether
 * the slot is occupied, and together with `isUnlock` whether it can be filled. A rival's slot uses
 * only the seating and leaves the profile alone.
 */
#include "modes/fendly/world/slot.h"

#include "art/effects/effects.h"
#include "engine/physics/collider.h"
#include "hub/kit/number_format.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/world/house.h"

namespace Fendly {
namespace {

constexpr Vec3 Rest{0, 0.003f, 0};  // of the zibbit on its stand

}  // namespace

void Slot::OnWake() {
    _cachedHouse = object().FindInParents<House>();
}

void Slot::OnStart() {
    txtMoney->object().SetActive(false);
    // A rival's slot is simply open and switches itself off, before anything is read from the
    // profile, which holds the player's slots.
    if (!IsPlayers()) {
        isUnlock = true;
        return SetEnabled(false);
    }
    LoadUnlockState();
    // Comes before `LoadSlot`, because `SpawnZibbit` refuses a slot that is still locked.
    SetUnlock(isUnlock);
    LoadSlot();
}

bool Slot::IsPlayers() const {
    return _cachedHouse && _cachedHouse->isHousePlayer;
}

int Slot::videoNeeded() const {
    const auto* row = Tables().SlotRow(idSLot);
    // A slot without a table row needs one video.
    return row ? row->videoNeeded : 1;
}

void Slot::LoadUnlockState() {
    // Ids 0 to 9 are open from the start. Beyond them the stored count decides: with `videoNeeded`
    // at 3, a count of 2 keeps the slot locked and 3 opens it.
    isUnlock = idSLot < FreeSlotCount || Profile().GetAdsSlot(idSLot) >= videoNeeded();
}

void Slot::SetUnlock(bool unlock) {
    isUnlock = unlock;
    slotObj->SetActive(unlock);
    // This slot may be the first of an upper floor, so the floors are looked at again.
    _cachedHouse->UpdateFloorUnlock();
}

void Slot::LoadSlot() {
    const int type = Profile().GetSlotZibbitType(idSLot);
    if (type == fyPlayerProfile::NoZibbit) return;
    // Must come before the spawn, which starts the income from the money already held.
    income.SetMoney(Profile().GetSlotMoney(idSLot));
    // No saving here: the data has just been read, and a restored zibbit should not play the
    // effect and hop of a new one.
    SpawnZibbit(type, false);
}

void Slot::SaveSlot() {
    if (!IsPlayers()) return;
    // An empty slot is stored as `NoZibbit`, the value that `LoadSlot` takes as nothing to
    // restore.
    Profile().SetSlotData(idSLot, curBr ? static_cast<int>(curBr->type) : fyPlayerProfile::NoZibbit, income.Money());
}

void Slot::SpawnZibbit(int type, bool save) {
    if (!IsCanSpawn()) return;
    const auto zibbit = Pools().SpawnZibbit(type, stand->position());
    if (!zibbit) return Log::Error("SpawnZibbit null | type = {}", type);
    Seat(*zibbit);
    if (!IsPlayers()) return;
    income.Start(income.Money());  // what a restored slot held goes on waiting
    UpdateMoneyText();
    txtMoney->object().SetActive(true);
    if (!save) return;
    SaveSlot();
    Profile().Save();
    Art::PlayEffect("spawn", stand->position());
    JumpCurZibbit();
}

void Slot::SetupForAI(FyZibbit& zibbit) {
    Seat(zibbit);
    txtMoney->object().SetActive(false);
}

void Slot::Seat(FyZibbit& zibbit) {
    curBr = zibbit;
    object().SetActive(true);  // a rival's house hides the slots that it began without
    zibbit.object().SetParent(stand, Keep::LocalPose);
    zibbit.transform().SetLocalPose(Rest, Yaw(180));
}

void Slot::ClearSlot() {
    // The hop moves the zibbit's transform, so it has to end before the zibbit goes back to the
    // pool.
    hop.Kill();
    // Empties `curBr` in the same step, so that `SaveSlot` below records an empty slot.
    ReturnToPool(std::exchange(curBr, {}).As<Component>());
    income.Stop();
    UpdateMoneyText();
    txtMoney->object().SetActive(false);
    SaveSlot();
}

void Slot::KeepMoney(double money) {
    if (IsPlayers()) Profile().SetSlotMoney(idSLot, money);
}

double Slot::Payment() const {
    // A zibbit worth 10 with an income factor of 1.5 pays 15. It reads `curBr`, so the slot must
    // be occupied when a payment falls due.
    return static_cast<double>(curBr->data->Money) * Profile().IncomeFactor();
}

void Slot::UpdateMoneyText() {
    txtMoney->SetText(
        fmt::format("<color=#FFFFFF>收集</color>\n<color=#00A8FF>${}</color>", ToReadableString(income.Money())));
}

void Slot::OnUpdate() {
    // Income stands still while the slot is locked or empty.
    if (isUnlock && curBr) income.Advance(Time::Delta());
}

void Slot::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player) || !IsPlayers() || !curBr) return;
    // With nothing waiting there is no effect or sound, but the sale is offered all the same.
    if (income.Money() > 0) Collect();
    Hud().ShowSellBtn(*this, curBr->data->SellPrice);
}

void Slot::OnTriggerExit(Collider& other) {
    // A neighbour may have been stepped on already.
    if (other.HasTag(Tags::Player) && Hud().currentSellSlot == Ref(this)) Hud().HideSellBtn();
}

void Slot::Collect() {
    constexpr float EffectScale = 1.5f;
    const double collected = income.Collect();  // before the cash is saved, or the store would hold it twice
    UpdateMoneyText();
    Controller().particleImageController->PlayDollaAttraction();
    Profile().ChangeCash(collected);
    Raise(CashEvent{});
    Controller().ShowEffect(EffectType::collect, pointEffec->position(), EffectScale);
    JumpCurZibbit();
    PlaySound(FendlySoundType::SFX_CollectCoin);
}

void Slot::JumpCurZibbit() {
    constexpr float UpTime = 0.15f, DownTime = 0.18f;  // seconds
    // The hop lasts 0.33 seconds and the default cooldown is 0.5, counted from its start, so there
    // is a short rest between hops. `lastJumpTime` begins far in the past to let the first one
    // through.
    if (!curBr || hop.IsActive() || Time::Now() - lastJumpTime < jumpCooldown) return;
    lastJumpTime = Time::Now();
    Transform& zibbit = curBr->transform();
    // Both moves are measured from `Rest`, not from the current position, so repeated hops cannot
    // make the zibbit drift off its stand.
    hop = Sequence(zibbit)
              .Append(LocalMoveTo(zibbit, Rest + curBrMoveY, UpTime).SetEase(Ease::OutQuad))
              .Append(LocalMoveTo(zibbit, Rest, DownTime).SetEase(Ease::InQuad));
}

void Slot::OnSellZibbit() {
    if (!curBr) return Log::Warning("Slot {} không có Zibbit để bán!", object().name());
    // Read before `ClearSlot`, which empties `curBr`.
    const int price = curBr->data->SellPrice;
    ClearSlot();
    // Paid in the same save that empties the slot; only the counter waits for the notes to arrive.
    Profile().ChangeCash(price);
    Controller().particleImageController->PlayDollaAttraction({this, [] { Raise(CashEvent{}); }});
    Controller().ShowEffect(EffectType::rollSmoke, stand->position());
    PlaySound(FendlySoundType::SFX_Cashier);
}

}  // namespace Fendly
