/*
 * Takes a zibbit from its row of data through a walk to its end, which the TargetMoveType decides:
 * the road's end returns it to the pool, a slot takes it in. One coroutine, held in walk, does the
 * walking, and OnBuy replaces the road's walk with the one home. The trigger offers the zibbit to
 * the player only while IsForSale holds. A purchase by the player stays marked in paidFor until
 * FileAsArrived enters it in the profile.
 */
#include "modes/ormund/world/zibbit/zibbit_monster.h"

#include "hub/kit/number_format.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/slot.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/rivals/agent_walker.h"

namespace Ormund {

void ZibbitMonster::SetInfo(const RawZibbit& data) {
    rawZibbit = data;
    paidFor = false;
    IsMove = false;
    isMoveToSlot = false;
    if (agent) agent->speed = RoadSpeed;
    if (outline) outline->SetEnabled(false);
    UpdateInfoText(data.Money, data.BuyCost, data.ZibbitType, data.RarityType, data.VariantType);
    if (infoTxt) infoTxt->object().SetActive(true);
    object().SetActive(true);
}

// SetInfo leaves the trigger as it was, so it is switched off here, which also makes IsForSale
// false.
void ZibbitMonster::SetInfoInit(const RawZibbit& data) {
    SetInfo(data);
    if (triggerCollider) triggerCollider->SetEnabled(false);
}

void ZibbitMonster::UpdateInfoText(int money, int cost, ZibbitType type, RarityType rarity, VariantType variant) {
    if (!infoTxt) return;
    const GameConfig& config = Manager().gameConfig;
    // A key without a colour gives white, so a new rarity or variant still gets a readable label.
    const auto colour = [](const auto& dict, auto key) {
        const auto found = dict.find(key);
        return found == dict.end() ? std::string("#FFFFFF") : found->second;
    };
    // Only the name comes from the row of the type. Money and cost are the caller's, so a label
    // can show a price other than the row's, as the free zibbit's 0 does.
    const RawZibbit& row = Manager().GetRawZibbit(type);
    infoTxt->SetText(
        fmt::format("<color={}>{}</color>\n<color={}>{}</color>\n<color=yellow>{}/s</color>\n"
                    "<color=green>${}</color>",
                    colour(config.zibbitColorRarityDict, variant), row.Name, colour(config.colorRarityDict, rarity),
                    EnumName(rarity), ToReadableString(money, 1), ToReadableString(cost, 1)));
}

// The enabled trigger doubles as the mark of being on offer: OnBuy and SetInfoInit both switch it
// off.
bool ZibbitMonster::IsForSale() const {
    return object().IsActive() && !isMoveToSlot && !slot && triggerCollider && triggerCollider->enabled();
}

void ZibbitMonster::MoveTo(Vec3 target) {
    if (!agent) return;
    // The agent may be off here: a zibbit that waits at the door or has arrived in a slot has its
    // agent disabled.
    if (!agent->enabled()) agent->SetEnabled(true);
    if (!agent->IsOnMesh()) return;
    IsMove = true;
    Shared::WalkTo(*agent, target);
}

void ZibbitMonster::OnBuy(Vec3 target, TargetMoveType targetType, Slot& slotInfo, bool isGetMoney) {
    slot = slotInfo;
    // The slot counts as full from the purchase on, not from the arrival, so that it is not taken
    // for empty during the walk.
    slotInfo._state = SlotState::Full;
    isMoveToSlot = true;
    if (agent) agent->speed = HomeSpeed;
    if (outline) outline->SetEnabled(false);
    if (triggerCollider) triggerCollider->SetEnabled(false);
    if (infoTxt) infoTxt->object().SetActive(false);
    // The player's zibbit becomes his when it arrives; should the scene end before, it is filed as arrived then.
    if (isGetMoney) {
        // The mark and the entry in the list go together: whichever comes first, the arrival or
        // the scene's end, files the purchase, and the mark keeps the other from filing it twice.
        paidFor = true;
        Root()._paidForOnTheWay.push_back(Ref(*this));
    }
    // The road's walk must end here. Left waiting, it would take the arrival at the slot for the
    // road's end and send a bought zibbit back to the pool.
    walk.Stop();
    walk = Run(MoveToAndWait(target, targetType, isGetMoney));
}

// This also runs from OnDisable, so a zibbit that is switched off does not keep a walk waiting.
// The agent may be inactive by then, hence the test before it is halted.
void ZibbitMonster::StopAgent() {
    walk.Stop();
    IsMove = false;
    if (agent && agent->IsActiveAndEnabled()) Shared::Halt(*agent);
}

void ZibbitMonster::ReturnToPool() {
    ObjectPool::Instance().DestroyZibbit(Ref(*this));
}

void ZibbitMonster::StartRoadWalk(Vec3 roadEnd) {
    walk.Stop();
    walk = Run(MoveToAndWait(roadEnd, TargetMoveType::Out, false));
}

Task ZibbitMonster::MoveToAndWait(Vec3 target, TargetMoveType targetType, bool isGetMoney) {
    MoveTo(target);
    if (agent && !agent->enabled()) agent->SetEnabled(true);
    constexpr float Arrived = 0.6f;  // metres
    // The wait has no time limit: a zibbit without an agent, or off the mesh, stays in it until
    // StopAgent or a new walk ends it.
    co_await Until([this] { return agent && agent->IsOnMesh() && Shared::HasArrived(*agent, Arrived); });
    IsMove = false;
    walk = {};  // it is over: what follows may send it back to the pool, which stops walks
    if (targetType == TargetMoveType::Slot) MoveToAndWaitComplete(isGetMoney);
    ReachedDestination(targetType);
}

void ZibbitMonster::MoveToAndWaitComplete(bool isGetMoney) {
    // The walk ends up to 0.6 metres short. The agent goes off first, and the zibbit is then set
    // exactly on the slot's position.
    if (agent) agent->SetEnabled(false);
    isMoveToSlot = false;
    if (!slot) return;
    // The slot may have gone to someone else's zibbit meanwhile only if it was emptied, which a walking zibbit's
    // reservation prevents; a slot that is no longer this one's keeps its own.
    if (slot->_zibbitMonster && slot->_zibbitMonster.Get() != this) return ReturnToPool();
    transform().SetPosition(slot->_zibbitPos->position());
    slot->FaceButton(*this);
    slot->SetInfo(*this);
    slot->_state = SlotState::Full;
    if (infoTxt) infoTxt->object().SetActive(true);
    // Only the player's purchase is filed and starts the slot's loop; a zibbit walking home for
    // anyone else just takes its place.
    if (isGetMoney) {
        FileAsArrived(Root().sceneMode);
        slot->StartLoop();
    }
}

void ZibbitMonster::FileAsArrived(GameMode world) {
    // The exchange clears the mark as it reads it, so a second call does nothing.
    if (!std::exchange(paidFor, false)) return;
    PlayerProfiles& profile = Profile();
    if (!profile.zibbitUnlock.Contains(static_cast<int>(zibbitType)))
        profile.SetCup(Manager().GetRawZibbit(zibbitType).Cup);
    // Into the list of the world that this scene was set up in, should the profile's have flipped since.
    world == GameMode::Cubeland ? profile.AddZibbitCubelandInventory(zibbitType)
                                : profile.AddZibbitInventory(zibbitType);
}

void ZibbitMonster::ReachedDestination(TargetMoveType targetType) {
    // An arrival in a slot has been dealt with by MoveToAndWaitComplete; the rest is for the
    // road's end.
    if (targetType != TargetMoveType::Out) return;
    if (const auto spawner = Root()._zibbitSpawnManager) spawner->RemoveZibbit(*this);
    if (const auto player = Root()._pThirdPersonController;
        player && player->_pThirdPersonAction->_buyZibbitMonster.Get() == this) {
        // The player may be standing beside it at the road's end. His target and the button are
        // cleared before it goes to the pool, or he could buy a zibbit that has left the road. The
        // test above leaves his choice of another one alone.
        player->_pThirdPersonAction->SetBuyZibbitMonster(nullptr);
        if (Root()._inGamePanel) Root()._inGamePanel->SetActiveBuyZibbitButton(false);
    }
    ReturnToPool();
}

void ZibbitMonster::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other);
    // The trigger can be touched by things other than the player, and a zibbit already sold makes
    // no offer.
    if (!player || isMoveToSlot || !IsForSale()) return;
    if (outline) outline->SetEnabled(true);
    if (Root()._inGamePanel) Root()._inGamePanel->SetActiveBuyZibbitButton(true);
    player->_pThirdPersonAction->SetBuyZibbitMonster(Ref(*this));
}

void ZibbitMonster::OnTriggerExit(Collider& other) {
    const auto player = PlayerOf(other);
    if (!player) return;
    if (outline) outline->SetEnabled(false);
    if (Root()._inGamePanel) Root()._inGamePanel->SetActiveBuyZibbitButton(false);
    player->_pThirdPersonAction->SetBuyZibbitMonster(nullptr);
}

void CarryAt(ZibbitMonster& zibbit, Transform& carryPoint) {
    const auto& offsets = Manager().gameConfig.zibbitPostionDict;
    const auto offset = offsets.find(zibbit.zibbitType);
    zibbit.object().SetParent(carryPoint, Keep::LocalPose);
    // The pose is reset under the carry point first, and the offset is added last in world axes,
    // so it raises the zibbit the same way however the carrier is turned. A type without an offset
    // stays on the point itself.
    zibbit.transform().SetLocalPose({});
    zibbit.transform().SetLocalScale(1);
    if (offset != offsets.end()) zibbit.transform().SetPosition(carryPoint.position() + offset->second);
}

Ref<ZibbitMonster> ZibbitOf(Collider& collider) {
    // The collider may sit on a child object, so the search goes up through the parents; it gives
    // null when none of them is a zibbit.
    return collider.object().FindInParents<ZibbitMonster>();
}

}  // namespace Ormund
