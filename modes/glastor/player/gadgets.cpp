/*
 * Runs three things the player can be given: a kart, a carried plank and items in the hand. The
 * kart's extra speed goes through the chapter's PlayerConfig, where PlayerMove::Move adds it to
 * the walking speed, while the kart's own update just tilts the model to the ground. The plank and
 * the hand items mostly change what hangs on the player, and PlayerMove::OnAction asks for the
 * ball before a throw.
 */
#include "modes/glastor/player/gadgets.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/player/player_move.h"

namespace Glastor {

namespace {
const Quat CarTurn{};  // the kart's model faces the way the player does
}

// The extra speed sits in the shared config, so a revival would keep it if it were not zeroed
// here. PlayerMove::SetInfo has to run first, since it sets playerConfig.
void PlayerCar::SetInfo() {
    IsDriving = false;
    if (player->playerMove->playerConfig) player->playerMove->playerConfig->upSpeed = 0;
    if (gCar) {
        gCar->SetActive(false);
        gCar->SetLocalRotation(CarTurn);
    }
}

void PlayerCar::Driving(bool on) {
    IsDriving = on;
    if (gCar) gCar->SetActive(on);
    PlayerConfig* config = player->playerMove->playerConfig;
    if (on) {
        if (config) config->upSpeed = UpSpeed;
        player->playerAnimator->Driving();
        if (gCar) gCar->SetLocalRotation(CarTurn);
    } else {
        if (config) config->upSpeed = 0;
        player->playerAnimator->SetIdle();
    }
}

void PlayerCar::OnTickableUpdated(float dt) {
    if (!gCar || !IsDriving) return;
    // From 0.5 m above the player's position, a 1.5 m ray reaches 1 m below it; with no ground in
    // that range the model keeps its tilt.
    const auto hit = Physics::Raycast(transform().position() + Axis::Up * 0.5f, Axis::Down, raycastDistance,
                                      LayerMask::Of(Art::Layers::Ground), Triggers::Ignore);
    if (!hit) return;
    // Lays the heading along the slope: forward (0, 0, 1) on normal (0, 0.8, -0.6) gives (0, 0.48,
    // 0.64), normalised to (0, 0.6, 0.8).
    Vec3 forward = gCar->forward() - hit->normal * Dot(gCar->forward(), hit->normal);
    if (LengthSquared(forward) < 1e-10f) return;
    forward = Normalized(forward);
    // At alignSpeed 10 a 0.02 s frame turns a fifth of the remaining way; the cap keeps frames
    // over 0.1 s from overshooting.
    gCar->SetRotation(Slerp(gCar->rotation(), LookRotation(forward, hit->normal), std::min(1.0f, dt * alignSpeed)));
}

void PlayerCarry::HoldWoodPlate(Transform& plank) {
    wood = plank;
    isHoldWood = true;
    static_cast<Object&>(plank).SetParent(pointOBJ, Keep::LocalPose);
    plank.SetLocalPosition({});
    plank.SetLocalRotation({});
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel && ui->InGamePanel->btDropWood)
        ui->InGamePanel->btDropWood->SetActive(true);
}

void PlayerCarry::DropWood() {
    if (!isHoldWood || !wood) return;
    isHoldWood = false;
    Object& plank = static_cast<Object&>(*wood);
    plank.SetParent({}, Keep::WorldPose);
    for (const auto& collider : plank.FindAll<Collider>()) collider->SetEnabled(true);
    // A plank that already has a Body, as after an earlier drop, keeps it.
    if (!plank.Find<Body>()) plank.Add<Body>().mass = 2;
    wood = {};
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel && ui->InGamePanel->btDropWood)
        ui->InGamePanel->btDropWood->SetActive(false);
}

bool PlayerHold::CheckHoldingObj(HoldObj kind) const {
    return std::ranges::find(holdObjs, kind) != holdObjs.end();
}

void PlayerHold::SetHoldObj(HoldObj kind) {
    if (CheckHoldingObj(kind)) return;
    holdObjs.push_back(kind);
    Show(kind, true);
}

void PlayerHold::UseHoldingObj(HoldObj kind) {
    std::erase(holdObjs, kind);
    Show(kind, false);
}

Ref<Object> PlayerHold::pointBall() const {
    // The enum's value is the index, so g_holdObjs must follow the order of HoldObj; a kind past
    // its end has no model.
    const auto index = static_cast<std::size_t>(HoldObj::Ball);
    return index < g_holdObjs.size() ? g_holdObjs[index] : Ref<Object>{};
}

void PlayerHold::Show(HoldObj kind, bool shown) {
    const auto index = static_cast<std::size_t>(kind);
    if (index < g_holdObjs.size() && g_holdObjs[index]) g_holdObjs[index]->SetActive(shown);
}

}  // namespace Glastor
