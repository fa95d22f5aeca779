/*
 * Keeps the player's body, what it carries and its gear in step with the profiles, the camera and
 * the HUD. At the start a body is taken from the pool, linked to the camera and turned to face the
 * way of the spawn point. A change of outfit runs as a coroutine: it gives the old body back,
 * waits for the end of the frame, then builds a new one and restores the state it copied. The
 * reference to the player can be empty, as it is after OnHome, so methods that use it test it
 * first.
 */
#include "modes/dravik/game_controller.h"

#include "engine/async/tweens.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/dravik/camera/camera_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/home_slots.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_action.h"
#include "modes/dravik/player/player_animation.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/player/player_hook.h"
#include "modes/dravik/rivals/spawn_bot_manager.h"
#include "modes/dravik/world/fuel_rocket.h"
#include "modes/dravik/world/map_manager.h"
#include "modes/dravik/world/spawn_manager.h"

namespace Dravik {

namespace {
constexpr float SettlingTime = 0.1f;  // seconds for what has just been spawned to start
constexpr float CarriedScale = 50;    // the can and the jetpack are modelled at a fiftieth
}  // namespace

void Dk_GameController::OnEnable() {
    After(SettlingTime, [] { Common::AudioManager::Instance()->LoadGameProfile(Game().audioProfile); });
}

void Dk_GameController::OnStart() {
    SpawnPlayer();
    SetInfo();
    if (_pThirdPersonController) {
        // The pool is given only a position, so the facing is set here, for the body and the
        // camera alike.
        _pThirdPersonController->transform().SetRotation(pointSpawn->rotation());
        _CameraController->LookAlong(pointSpawn->forward());
    }
}

void Dk_GameController::OnDestroy() {
    // A rebuild that still waits for the end of the frame must not resume once this controller is
    // gone.
    rebuild.Stop();
}

void Dk_GameController::SpawnPlayer() {
    _pThirdPersonController = Pool().InstantiatePlayer(SkinProfile().skinEquip, pointSpawn->position());
    if (_pThirdPersonController) _pThirdPersonController->object().SetParent(transform());
}

// Runs again for each rebuilt body, because the hook's camera and the camera's target are tied to
// one body. The tests come before the links: if a part is missing, the body is already active but
// neither link is made.
void Dk_GameController::SetInfo() {
    if (!_pThirdPersonController) return Log::Error("_pThirdPersonController is NULL");
    _pThirdPersonController->object().SetActive(true);
    if (!_CameraController) return Log::Error("_CameraController is NULL");
    if (!_CameraController->_FollowPlayer) return Log::Error("_FollowPlayer is NULL");
    if (!_pThirdPersonController->lookAtPoint) return Log::Error("_lookAtPoint is NULL");
    _pThirdPersonController->playerHook->mainCamera = _CameraController->_MainCamera;
    _CameraController->_FollowPlayer->SetTarget(_pThirdPersonController->lookAtPoint);
}

void Dk_GameController::SyncEquipAfterSpawn() {
    After(SettlingTime, [this] { SyncEquip(); });
}

// Hides everything first and then shows what slapEquip names, so it need not know what was shown
// before. With SlapType::None nothing is put back.
void Dk_GameController::SyncEquip() {
    if (!_pThirdPersonController) return;
    PlayerAnimation& hands = *_pThirdPersonController->playerAnimation;
    DkIngamePanel& hud = Hud();
    hands.SetActiveHook(false);
    Shared::HideWeapons(hands, *hud.buttonWeapon);
    hud.btnUseHook->SetActive(false);
    hud.red->SetActive(false);
    const auto showWeapon = [&](WeaponType weapon, SlapType slap) {
        Shared::ShowWeapon(hands, *hud.buttonWeapon, weapon, Game().spriteCollection.GetBackgroundSlap(slap));
    };
    switch (EquipProfile().slapEquip) {
        case SlapType::InfinitySlap: return showWeapon(WeaponType::InfinitySlap, SlapType::InfinitySlap);
        case SlapType::CosmicSlap: return showWeapon(WeaponType::CosmicSlap, SlapType::CosmicSlap);
        case SlapType::Hook:
            // The hook has a button of its own, so the weapon button is left alone here.
            hands.SetActiveHook(true);
            hud.btnUseHook->SetActive(true);
            hud.red->SetActive(true);
            return;
        default: return;
    }
}

// A request during a rebuild is dropped, not queued. The running one reads skinEquip only after
// its wait, so it still picks up an outfit chosen in the meantime.
void Dk_GameController::RebuildPlayer() {
    // One rebuild at a time: a second request in the same frame is the same outfit.
    if (!rebuild.IsRunning()) rebuild = Run(Rebuild());
}

Task Dk_GameController::Rebuild() {
    if (!_pThirdPersonController) co_return;
    const Transform& old = _pThirdPersonController->transform();
    // Copied by value, since `old` refers to a body that is about to go back to the pool.
    const Vec3 position = old.position();
    const Quat rotation = old.rotation();
    const bool carriedGas = static_cast<bool>(curGas), wasFlying = _pThirdPersonController->isFlying;
    const bool hadJetpack = static_cast<bool>(currentJetpack);
    // Keeps hold of the old body after the member is overwritten, because the camera is told of
    // both the old and the new one.
    const Ref<dkPlayerController> replaced = _pThirdPersonController;
    // What the old body carries goes back to its pools with it, to be shown again on the new one.
    if (curGas) Pool().DesGas(std::exchange(curGas, {}));
    // The exchange empties the member as it hands the object over. Jetpack() and InsGas() do
    // nothing while one is held, so without this the new body would get neither.
    if (currentJetpack) Pool().DestroyJetpack(std::exchange(currentJetpack, {}));
    Pool().DestroyPlayer(_pThirdPersonController);
    // The only point where the coroutine waits, and so the only one where OnHome or OnDestroy can
    // stop it: the old body is gone by then and the new one not yet made.
    co_await EndOfFrame();

    _pThirdPersonController = Pool().InstantiatePlayer(SkinProfile().skinEquip, position);
    if (!_pThirdPersonController) co_return;
    dkPlayerController& player = *_pThirdPersonController;
    player.object().SetParent(transform());
    player.transform().SetRotation(rotation);
    SetInfo();
    if (replaced) _CameraController->OnPlayerReplaced(*replaced, player);
    player.SetTextIndex();
    // The holding flag belongs to the body, so the new one has to be told. InsGas makes the can
    // but does not set the flag.
    if (carriedGas) {
        player._pThirdPersonAction->IsHoldingFuelTank = true;
        InsGas();
    }
    // Jetpack and flight are restored separately, since the HUD's OnStopFly ends the flight and
    // leaves the jetpack on.
    if (hadJetpack) Jetpack();
    player.isFlying = wasFlying;
    SyncEquipAfterSpawn();
}

void Dk_GameController::TakeDamageFromEnemy(Vec3 attackerPosition) {
    if (_pThirdPersonController) _pThirdPersonController->_pThirdPersonAction->KnockBack2(attackerPosition, 10, 7, 1);
}

// Each source of extra jumps stores its own share and the total is worked out anew. With the admin
// pack and both coils it is 1 + 2 = 3; switching the pack off leaves 2. As the share is set and
// not added to, a repeated call changes nothing.
void Dk_GameController::SetAdminDoubleJump(bool isOn) {
    adminJumpBonus = isOn ? 1 : 0;
    RecalculateJumpCount();
}

void Dk_GameController::ApplyCoilJump(bool isGravityOn, bool isFusionOn) {
    coilJumpBonus = (isGravityOn ? 1 : 0) + (isFusionOn ? 1 : 0);
    RecalculateJumpCount();
}

void Dk_GameController::InsGas() {
    if (curGas || !_pThirdPersonController) return;
    Transform& holder = *_pThirdPersonController->pointGas;
    curGas = Pool().InsGas(holder.position(), holder);
    if (curGas) {
        Transform& can = curGas->transform();
        // Stops tweens left on the can from an earlier use, which would work against the growth
        // started below.
        KillTweens(can);
        can.SetLocalRotation({});
        can.SetLocalPosition({});
        // Starts from nothing, so that the can pops up to its carried size in a quarter of a
        // second.
        can.SetLocalScale(0);
        ScaleTo(can, CarriedScale, 0.25f).SetEase(Ease::OutBack);
    }
    // HideGas turns this off. A rebuild returns the can without HideGas, so the zone stays lit
    // while the can changes bodies.
    mapManager->fuelTankRocket->effZone->SetActive(true);
}

void Dk_GameController::HideGas() {
    if (!curGas) return;
    // The member is emptied at once, though the can goes on shrinking for 0.2 seconds. A new can
    // may be taken meanwhile: the callback holds its own reference and returns the old one, which
    // the pool gets back only when it has shrunk.
    const Ref<Gas> can = std::exchange(curGas, {});
    KillTweens(can->transform());
    ScaleTo(can->transform(), 0, 0.2f).SetEase(Ease::InBack).OnComplete(this, [can] { Pool().DesGas(can); });
    mapManager->fuelTankRocket->effZone->SetActive(false);
}

void Dk_GameController::Jetpack() {
    if (currentJetpack || !_pThirdPersonController) return;
    Transform& holder = *_pThirdPersonController->pointJetPack;
    currentJetpack = Pool().InstantiateJetpack(holder.position(), holder);
    if (!currentJetpack) return;
    currentJetpack->transform().SetLocalScale(CarriedScale);
    currentJetpack->transform().SetLocalRotation({});
    currentJetpack->transform().SetLocalPosition({});
}

// Warns when no jetpack is worn, which is why the HUD's HideButtonFly tests for one before it
// calls this.
void Dk_GameController::HideJetpack() {
    if (!currentJetpack) return Log::Warning("currentJetpack is NULL");
    Pool().DestroyJetpack(std::exchange(currentJetpack, {}));
}

// Without any names in the table a bot is called by a random number of four digits.
std::string Dk_GameController::GetRandomBotName() const {
    const auto& names = Game().rawNameAiData.commonRawBotNames;
    return names.empty() ? std::to_string(Random().Range(1000, 9999)) : Random().Pick(names).name;
}

void Dk_GameController::OnHome() {
    // Going home must not lose the courses, the fuel or the admin pack, which only the save writes.
    Game().SaveProfile();
    // Has to come before the body is destroyed, or a waiting rebuild could put a new player on the
    // cleared map.
    rebuild.Stop();
    if (_pThirdPersonController) _pThirdPersonController->object().Destroy();
    // Emptied so that later calls such as TakeDamageFromEnemy or TelePort find no player and do
    // nothing.
    _pThirdPersonController = {};
    mapManager->spawnManager->OnHome();
    mapManager->spawnBotManager->OnHome();
}

void Dk_GameController::TelePort() {
    if (_pThirdPersonController) _pThirdPersonController->Teleport(pointRocket->position());
}

}  // namespace Dravik
