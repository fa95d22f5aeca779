/*
 * Opens doors, hands out keys and fires floor buttons, all on the player's touch. A key goes into
 * the player's PlayerHold, where the locked door later looks for it, uses it up and turns after a
 * delay; the plain door needs no key and opens at once. A button gathers its targets at start and
 * pushes them on the first step only.
 */
#include "modes/glastor/world/doors.h"

#include "engine/async/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/world/obstacles.h"

namespace Glastor {

namespace {
constexpr float OpenTime = 1;        // seconds
constexpr float UnlockDelay = 1.5f;  // seconds from the key to the door's turn
}  // namespace

void DoorAutoOpen::OnTriggerEnter(Collider& other) {
    if (isOpen || !PlayerOf(other, true)) return;
    // OnOpen may already set isOpen, but OnMove does not look at it, so a door with both flags
    // turns and slides together.
    OnOpen();
    OnMove();
}

void DoorAutoOpen::OnOpen() {
    if (!isRotate) return;
    // Parts and turns are paired by index up to the shorter list: with three parts and two turns,
    // the third part stays put.
    for (std::size_t i = 0; i < rotate.size() && i < euler.size(); ++i) {
        if (rotate[i]) LocalRotateTo(*rotate[i], euler[i], OpenTime);
    }
    isOpen = true;
}

void DoorAutoOpen::OnMove() {
    if (!isMove) return;
    for (std::size_t i = 0; i < rotate.size() && i < posisitions.size(); ++i) {
        if (rotate[i]) LocalMoveTo(*rotate[i], posisitions[i], OpenTime);
    }
    isOpen = true;
}

void DoorOpenWithKey::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other, true);
    if (isOpen || !player) return;
    const auto hold = player->object().Find<PlayerHold>();
    if (!hold || !hold->CheckHoldingObj(HoldObj::Key)) return;
    hold->UseHoldingObj(HoldObj::Key);
    // Set now and not when the door turns, so that another entry during the 1.5 s cannot use up a
    // second key.
    isOpen = true;
    if (key) key->SetActive(true);
    if (eff) eff->SetActive(true);
    After(UnlockDelay, [this] {
        if (key_lock) key_lock->SetActive(false);
        DoorAutoOpen::OnOpen();
        completed();
    });
}

void key::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other, true);
    if (!player) return;
    object().SetActive(false);
    if (const auto hold = player->object().Find<PlayerHold>()) hold->SetHoldObj(HoldObj::Key);
    completed();
    AudioManager::Instance()->PlayCommon(CommonSoundType::Rebirth);
}

void pushButton::OnStart() {
    for (const auto& behaviour : _behaviours) {
        if (!behaviour) continue;
        // Components that do not implement IPush are left out. The owner is stored at the same
        // index, because the raw pointer alone cannot tell whether its component still exists.
        if (auto* push = dynamic_cast<IPush*>(behaviour.Get())) {
            _pushes.push_back(push);
            owners.push_back(behaviour);
        }
    }
}

void pushButton::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other, true)) return;
    entered();
    if (isPushed) return;
    isPushed = true;
    if (renderer) renderer->SetColor({0, 1, 0, 1});
    OnPushEvent();
    for (std::size_t i = 0; i < _pushes.size(); ++i) {
        // An owner destroyed since the start leaves an empty reference here, and its dangling
        // pointer is passed over.
        if (owners[i]) _pushes[i]->OnPush();
    }
}

}  // namespace Glastor
