/*
 * Carries out a rival's errands: a stay at the shop, the walk to a wild zibbit, the pick-up and
 * the way home. A successful fetch runs from FindCloseZibBit through PickUpZibBit to
 * TakeZibbitToSlot. The steps hand their results on through the rival, in CurrentTargetZibBit and
 * in the carry controller's zibbit and targetSlot. OnEnter sets a step up, OnUpdate checks whether
 * it is time to move on, and Decide asks for a new goal when an errand is over or can't go on.
 */
#include "modes/vannoch/rivals/bot_errands.h"

#include "art/layers.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "modes/shared/agent_bot/bot_animator.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/rivals/bot_carry.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {
namespace {

using Pavrel::AiState;

// Seconds.
constexpr float MAX_TRAVEL_TIME = 15;
constexpr float ShopStay = 5;
constexpr float EnemyCheckInterval = 0.5f;
constexpr float PickUpDelay = 0.3f;
constexpr float LongestWayHome = 20;

// Metres.
constexpr float PickUpRange = 3;
constexpr float EnemyRange = 5;
constexpr float LookoutRadius = 2, LookoutRange = 10;

constexpr float HideChance = 0.7f;
constexpr float FightChance = 0.1f;

/// The lookout skims the ground, so it sees only what moves about on it.
constexpr LayerMask Movers = LayerMask::Of(Art::Layers::Hazard, Art::Layers::Player, Art::Layers::Rival);

}  // namespace

void BotMoveToShopAction1::OnEnter() {
    hasReachedShop = false;
    _shopStayTimer = _travelTimeoutTimer = 0;
    const auto shop = Level().mapController->posShop;
    if (!shop) return Decide();
    bot.MoveTo(shop->position());
    bot.animator1->Moving(true);
}

void BotMoveToShopAction1::OnUpdate(float dt) {
    // Both timers stand still while the rival can't walk, so that time counts neither as travel
    // nor as part of the stay.
    if (!bot.CanWalk()) return;
    if (hasReachedShop) {
        if ((_shopStayTimer += dt) >= ShopStay) Decide();
    } else if ((_travelTimeoutTimer += dt) > MAX_TRAVEL_TIME) {
        Log::Warning("[Bot AI] {} đi Shop quá lâu -> Bỏ cuộc tìm việc khác.", bot.object().name());
        Decide();
    } else if (bot.IsNearDestination(1)) {
        // From here on only the stay is timed; the travel limit no longer applies.
        hasReachedShop = true;
        bot.StandStill();
    }
}

void BotFindCloseZibBit::OnEnter() {
    _checkForEnemyTimer = 0;
    _targetZibBit = bot.FindRandomZibBit();
    if (!_targetZibBit) return Decide();
    bot.CurrentTargetZibBit = _targetZibBit;
    // Claims the zibbit, so that FindRandomZibBit passes it over for the other rivals. OnExit
    // gives the claim back.
    _targetZibBit->targetedBy = bot;
    bot.MoveTo(_targetZibBit->transform().position());
    bot.animator1->Moving(true);
}

void BotFindCloseZibBit::OnUpdate(float dt) {
    // The zibbit may have been taken or removed since the last update. Clearing both references
    // leaves OnExit no claim to release.
    if (!_targetZibBit || !_targetZibBit->object().IsActive()) {
        bot.CurrentTargetZibBit = _targetZibBit = {};
        return Decide();
    }
    if (JumpsOverLink()) return;
    // Drawn again on each update while a wave is ahead, so hiding soon becomes likely: 70% on the
    // first, 1 - 0.3 × 0.3 = 91% within two.
    if (CheckForBossAhead() && Random().Value() < HideChance) return GoTo(AiState::FindHideSpot);
    if ((_checkForEnemyTimer += dt) > EnemyCheckInterval) {
        _checkForEnemyTimer = 0;
        // The check comes before the chance because it also sets currentAttackTarget, which has to
        // be there when Attack begins.
        if (CheckForNearbyEnemy() && Random().Value() < FightChance) return GoTo(AiState::Attack);
    }
    const Vec3 target = _targetZibBit->transform().position();
    // The target's position is followed on each update, but not while a path is still being worked
    // out, so that a new request doesn't cut off the pending one.
    if (!bot.navAgent->pathPending()) bot.navAgent->SetDestination(target);
    if (Distance(bot.transform().position(), target) < PickUpRange) GoTo(AiState::PickUpZibBit);
}

bool BotFindCloseZibBit::CheckForBossAhead() const {
    const auto hit =
        Physics::SphereCast(bot.transform().position(), LookoutRadius, bot.transform().forward(), LookoutRange, Movers);
    // One hit is judged, by its tag. If the cast reports a player or another rival, no wave is
    // seen.
    return hit && hit->collider->HasTag(Tags::Wave);
}

bool BotFindCloseZibBit::CheckForNearbyEnemy() {
    for (const auto& other : Physics::OverlapSphere(bot.transform().position(), EnemyRange)) {
        // The sphere also covers the rival itself, hence the comparison of objects. The first
        // match is taken, which need not be the nearest.
        if (other->HasTag(Tags::Player) || (other->HasTag(Tags::Rival) && &other->object() != &bot.object())) {
            bot.currentAttackTarget = other->transform();
            return true;
        }
    }
    return false;
}

// Only the claim is released. CurrentTargetZibBit stays set, because the pick-up reads it next and
// ResumePreviousTask may need it.
void BotFindCloseZibBit::OnExit() {
    if (bot.CurrentTargetZibBit) bot.CurrentTargetZibBit->targetedBy = {};
}

void BotPickUpAction::OnEnter() {
    _timer = 0;
    bot.StopAgent();
}

void BotPickUpAction::OnUpdate(float dt) {
    _timer += dt;
    if (JumpsOverLink() || _timer <= PickUpDelay) return;
    // With something in hand already, Decide leads to TakeZibbitToSlot, since a carried zibbit
    // comes first there.
    if (bot.carryController->IsCarrying()) return Decide();
    if (!PerformPickUpLogic()) return GoTo(AiState::FindCloseZibBit);
    Log::Info("[Bot AI] {}: Đã nhặt item. Đang mang về nhà để xử lý.", bot.object().name());
    GoTo(AiState::TakeZibbitToSlot);
}

bool BotPickUpAction::PerformPickUpLogic() {
    const auto wild = bot.CurrentTargetZibBit;
    // Tested again because the zibbit may have been taken during the delay.
    if (!wild || !wild->IsWild()) return false;
    // The copy comes first: without a template the wild one must stay where it is.
    const auto taken = Pool().InstantiateZibbitMonster(wild->type, {});
    if (!taken) return false;
    Pool().DestroyZibbitMonster(wild);

    bot.carryController->CarryZibBit(taken);
    taken->stopCooldown = true;
    // Its trigger stays off on the way, so the carried zibbit sets nothing off as it passes.
    taken->triggerCollider->SetEnabled(false);
    taken->OffOutlineText();
    bot.animator1->OnZibBitMode(true);
    if (bot.carryController->EvaluateAndFindSlot()) return true;
    Log::Warning("[Bot] {} nhặt được đồ nhưng KHÔNG tìm thấy Slot trống/yếu nào (ID<=10)!", bot.object().name());
    return false;
}

void BotTakeZibBitToSlot::OnEnter() {
    _stuckTimer = 0;
    const BotCarryController& carry = *bot.carryController;
    if (!carry.IsCarrying()) return Decide();
    // With neither a slot nor a house there is nowhere to go. With a house alone, the rival walks
    // to the house and looks for a slot on arrival.
    if (!carry.targetSlot && !bot.myHouse) return GiveUp();
    if (!carry.targetSlot) Log::Info("[Bot AI] {}: Chưa có Slot, tạm thời mang về House.", bot.object().name());
    bot.MoveTo((carry.targetSlot ? carry.targetSlot->transform() : bot.myHouse->transform()).position());
    bot.animator1->Moving(true);
}

void BotTakeZibBitToSlot::OnUpdate(float dt) {
    // The hand may be emptied on the way: OnHouseEntered places the zibbit as soon as the rival is
    // inside.
    if (!bot.carryController->IsCarrying()) return Decide();
    if (JumpsOverLink()) return;
    // Counted after the jump test, so updates spent on a jump don't add to the 20 seconds.
    if ((_stuckTimer += dt) > LongestWayHome) {
        Log::Warning("[Bot AI] {} kẹt đường về nhà quá lâu -> Force Discard.", bot.object().name());
        return GiveUp();
    }
    if (CheckArrived()) OnArrivedAtBase();
}

bool BotTakeZibBitToSlot::CheckArrived() const {
    // The agent halts at its stopping distance, so the limit has to lie beyond it: with a stopping
    // distance of 2, being within 3 metres counts as arrived.
    return bot.IsNearDestination(bot.navAgent->stoppingDistance + 1);
}

void BotTakeZibBitToSlot::OnArrivedAtBase() {
    bot.StopAgent();
    BotCarryController& carry = *bot.carryController;
    // A slot chosen at pick-up is used as it is; the search runs again only when there was none.
    if (!carry.targetSlot && !carry.EvaluateAndFindSlot()) {
        Log::Info("[Bot AI] {}: Đã về nhưng không có slot trống/yếu hơn -> Hủy.", bot.object().name());
        return GiveUp();
    }
    // Logged before the placing, which empties targetSlot.
    Log::Info("[Bot AI] {}: Đã về, đặt vào slot {}.", bot.object().name(), carry.targetSlot->_slotID);
    carry.PlaceZibBitToSlot();
    Decide();
}

void BotTakeZibBitToSlot::GiveUp() {
    // The zibbit has to go first. Were it still in hand, Decide would choose TakeZibbitToSlot
    // again.
    bot.carryController->DiscardCarriedItem();
    Decide();
}

void BotTakeZibBitToSlot::OnExit() {
    bot.animator1->Moving(false);
}

}  // namespace Vannoch
