/*
 * Runs one scene of the mode: it puts the player at their house, sets up the managers around them,
 * and then answers events for skins, traps, pets and rides. A change of character puts another
 * skin on the same body. While _vehicleController is set, the ride is the body that moves, so
 * hits, traps and the way home go to it and the player's own controller stays off. What is
 * equipped or unlocked goes into the profile, and SetInfo brings the equipped ride and pets back
 * from there when the scene starts.
 */
#include "modes/ormund/world/game_controller.h"

#include "engine/scene/scene_loading.h"
#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/display/zibbit_model.h"
#include "modes/ormund/interface/events.h"
#include "modes/ormund/interface/inventory/button_weapon.h"
#include "modes/ormund/interface/inventory/inventory_panel.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/items/booster_manager.h"
#include "modes/ormund/world/items/map_stands.h"
#include "modes/ormund/world/items/mini_event_manager.h"
#include "modes/ormund/world/items/trap_manager.h"
#include "modes/ormund/world/map_manager.h"
#include "modes/ormund/world/player/player_skin.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/zibbit/spawn_zibbit_ratting.h"
#include "modes/ormund/world/zibbit/zibbit_spawn_manager.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/camera/shake_camera.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "services/analytics/tracking_manager.h"
#include "services/services.h"

namespace Ormund {

// The house list must already hold the player's id. Code that may run before then tests the list
// first, as ChangeTextGoldRateCollectionPlayer does.
House& GameController::PlayerHouse() const {
    return *_houseManager->houseList.at(PlayerHouseId());
}

int GameController::PlayerHouseId() const {
    return Manager().gameConfig.playerHouseId;
}

// False while there is no player yet, so it can be asked at any time.
bool GameController::IsPlayerHitOrStunned() const {
    const auto& player = _pThirdPersonController;
    return player && player->_pThirdPersonAction &&
           (player->_pThirdPersonAction->IsHit || player->_pThirdPersonAction->IsStunned);
}

void GameController::OnStart() {
    Manager().EnterMode();
    Manager().beforeSave = {this, &GameController::FilePaidForOnTheWay};
    // Kept apart from the profile's mode, because SwitchWorld changes the saved one while this
    // scene still stands.
    sceneMode = Profile()._GameMode;
    // Both events lead to the same change. UniSpawnCharacter drops the second if the first has
    // already put the skin on.
    Listen<SelectCharacterEvent>(this, [this] { SpawnCharacter(); });
    Listen<RefreshSkinShopEvent>(this, [this] { SpawnCharacter(); });
    // The freeze: ice under every rival while it lasts, and a burst of energy about the player as it begins.
    Listen<UseFreezeBoosterEvent>(this, [this] {
        if (_houseManager) _houseManager->BotFreeze();
        if (const auto player = _pThirdPersonController; player && player->_energyNovaFx) {
            player->_energyNovaFx->SetActive(true);
            // The burst goes out after two seconds by the player's own timer, not when the freeze
            // ends.
            player->After(2, [player] { player->_energyNovaFx->SetActive(false); });
        }
    });
    Listen<CancleFreezeBoosterEvent>(this, [this] {
        if (_houseManager) _houseManager->BotUnFreeze();
    });
    SetInfo();
}

void GameController::OnDisable() {
    // The scene ends, whichever way: what the player has is kept.
    Manager().LeaveMode();
}

// The list is emptied before the walk, so a second save does not file the same zibbits again. They
// are filed under sceneMode, the world they were paid for in, even when SwitchWorld has already
// turned the profile to the other one. Entries whose zibbit is gone are skipped.
void GameController::FilePaidForOnTheWay() {
    for (const auto& zibbit : std::exchange(_paidForOnTheWay, {}))
        if (zibbit) zibbit->FileAsArrived(sceneMode);
}

// The player comes first, because the ride and the pets further down are placed at the player and
// are not set up without one. SpawnCharacterInit asks for the player's house, so the house list
// must be filled before this runs. The house and zibbit spawn managers are required; the others
// may be absent from the scene.
void GameController::SetInfo() {
    SpawnCharacterInit();
    _houseManager->SetInfo(PlayerHouseId());
    if (_boosterManager) _boosterManager->SetInfo();
    _zibbitSpawnManager->SetInfo();
    if (_spawnZibbitRatting) _spawnZibbitRatting->SetInfo();
    if (_trapManager) _trapManager->SetInfo();
    if (_mapStands) _mapStands->SetInfo();
    if (const auto spawner = _spawnZibbitForUpgrade) {
        spawner->SetInfo();
        spawner->InitModel(spawner->type);  // the offer at the upgrade point
    }
    if (_miniEventManager) _miniEventManager->SetInfo();
    if (_mapManager) _mapManager->StartSeason();
    if (const auto ui = UIMainManager::Instance()) ui->SetInfo();
    EquipVehicle(Profile().inventoryProfile.vehicleEquip);
    InitPetEquiped();
    // The bonus is not saved: it is summed afresh at every entry, from what is unlocked.
    ChangeTextGoldRateCollectionPlayer();
    if (const auto ads = AdManager::Instance()) ads->Hide(AdsType::Banner);
}

// Makes the body and points it at this controller. If the pool gives none, _pThirdPersonController
// stays as it was, which is why the other methods test it before use.
void GameController::SpawnCharacterInit() {
    const Vec3 point = PlayerHouse().GetPlayerPoint();
    const auto player = ObjectPool::Instance().InstantiateCharacter(SharedProfile().GetCharacterType(), point);
    if (!player) return;
    _pThirdPersonController = player;
    player->Teleport(point);
    player->transform().SetRotation(PlayerHouse().playerPoint->rotation());
    player->_houseId = PlayerHouseId();
    player->SetInfo3(SexType::Man);
    // The traps report to this controller and not to the body, so that the handlers can choose
    // between the rider's vehicle and the player on foot. The 15 is the sideways force of a
    // bullet's knock.
    if (const auto victim = player->object().Find<TrapVictim>()) {
        victim->houseId = PlayerHouseId();
        victim->onBearTrap = {this, &GameController::PlayerTriggerBearTrap};
        victim->onSpikeTrap = {this, &GameController::PlayerTriggerSpikeTrap};
        victim->onBullet = {this, [this](Vec3 from) { TakeDamageFromEnemy(from, 15); }};
    }
    characterCache = player->object();
    charType = player->type;
    SetCharacterType();
    // The hud is set up later in SetInfo, so the weapon comes from the field here and not from the
    // inventory panel.
    SetActiveWeapon(weaponTypeChoose);
    if (_CameraController) {
        _CameraController->SetTarget(player->lookAtPoint);
        _CameraController->SnapBehindDirection(player->transform().forward(), 20);  // out of the door, to the road
    }
}

void GameController::SpawnCharacter() {
    Run(UniSpawnCharacter());
}

Task GameController::UniSpawnCharacter() {
    // One change at a time. It is the same body in another skin, so that what it carries, rides and is followed by
    // stays with it.
    const auto player = _pThirdPersonController;
    const CharacterType type = SharedProfile().GetCharacterType();
    // Ends here when the skin is already worn, so a repeated event makes no smoke.
    if (respawning || !player || player->type == type) co_return;
    respawning = true;
    rotate = player->transform().rotation();
    player->StopFootsteps();
    player->type = player->_characterType = type;
    ObjectPool::Instance().PlayEffect(EffectType::vfx_Smoke, player->transform().position(), 5, transform());
    if (const auto skin = player->_playerSkin) {
        skin->SetType(type);
        skin->ChangeSpecificMaterial(type);
    } else {
        player->Wear(type);
    }
    co_await NextFrame();
    // Cleared before the test for the player: were the order turned round, a player lost during
    // the frame would leave the flag set and block later changes.
    respawning = false;
    if (!player) co_return;
    // The facing from before the change is put back, whatever the new skin did to it.
    player->transform().SetRotation(rotate);
    charType = type;
    SetCharacterType();
    SetActiveWeapon(ChosenWeapon());
}

// Puts the weapon in hand again one frame later, with a puff of smoke. The hud's weapon button
// decides if there is one, otherwise ChosenWeapon.
Task GameController::SetType() {
    co_await NextFrame();
    const auto player = _pThirdPersonController;
    if (!player) co_return;
    const auto hud = _inGamePanel;
    SetActiveWeapon(hud && hud->buttonWeapon ? hud->buttonWeapon->weaponType : ChosenWeapon());
    ObjectPool::Instance().PlayEffect(EffectType::vfx_Smoke, player->transform().position(), 5, transform());
}

// Reads charType, so a caller must set that first, as both spawning methods do.
void GameController::SetCharacterType() {
    const auto player = _pThirdPersonController;
    if (!player || !player->_playerSkin) return;
    PlayerSkin& skin = *player->_playerSkin;
    skin.SetCharacterType(charType);
    skin.characterType = charType;
    skin.SetActiveObject();
}

// The inventory panel's choice wins if the panel has been made and holds a weapon. With no panel,
// or with None chosen in it, the answer is the weapon last passed to SetActiveWeapon.
WeaponType GameController::ChosenWeapon() const {
    if (const auto ui = UIMainManager::Instance()) {
        if (const auto inventory = ui->inventoryPanel.IfMade();
            inventory && inventory->weaponTypeChoose != WeaponType::None)
            return inventory->weaponTypeChoose;
    }
    return weaponTypeChoose;
}

void GameController::SetActiveWeapon(WeaponType type) {
    // Remembered even when there is no player or skin to show it, so that a later spawn can put it
    // in hand.
    weaponTypeChoose = type;
    if (const auto player = _pThirdPersonController; player && player->_playerSkin)
        player->_playerSkin->SetActiveWeapon(type);
}

void GameController::SwitchCameraShop() {
    if (const auto player = _pThirdPersonController; player && player->_cameraFocus) {
        player->_cameraFocus->main = _MainCamera;
        player->_cameraFocus->SetFocus();
    }
}

void GameController::SwitchThirdPersionCamera() {
    if (const auto player = _pThirdPersonController; player && player->_cameraFocus) {
        // Going into the shop sets this camera. It is filled in here only when the way out is
        // asked for first.
        if (!player->_cameraFocus->main) player->_cameraFocus->main = _MainCamera;
        player->_cameraFocus->SetOutFocus();
    }
}

void GameController::ShakeCamera(float duration, float magnitude) {
    if (!_ShakeCamera || !_CameraController) return;
    // Neither the follow nor the wall test may undo the jitter while it lasts.
    const auto set = [this](bool isOn) {
        // Tested again, since these callbacks run after ShakeCamera has returned and the rig may
        // be gone by then.
        if (!_CameraController) return;
        _CameraController->SetEnabled(isOn);
        if (_CameraController->_cameraCollider) _CameraController->_cameraCollider->SetEnabled(isOn);
    };
    _ShakeCamera->StartShake(duration, magnitude, {this, [set] { set(false); }}, {this, [set] { set(true); }});
}

Task GameController::EnableBot() {
    // The profile is read after the wait, so a character chosen within these two seconds still
    // counts.
    co_await Seconds(2);
    // Not before the player has chosen a character.
    if (Profile().outfitProfile.choosedSkin == 0) co_return;
    for (const auto& bot : _houseManager->botLists)
        if (bot) bot->StartTree();
}

Task GameController::HouseBack() {
    const auto player = _pThirdPersonController;
    if (!player) co_return;
    player->_pThirdPersonAction->RestoreZibabitMonster();
    // A rider goes home on his ride: it is what moves, and it carries him.
    const Ref<Shared::Walker> body =
        _vehicleController ? Ref<Shared::Walker>(_vehicleController) : Ref<Shared::Walker>(player);
    // The body is off for a frame before the jump and a frame after it, so that its own movement
    // does not work against the teleport. Each wait may outlast the body, hence the tests after
    // them.
    body->SetEnabled(false);
    co_await NextFrame();
    if (!body) co_return;
    body->Teleport(PlayerHouse().GetPlayerPoint());
    co_await NextFrame();
    if (body) body->SetEnabled(true);
}

void GameController::TakeDamageFromEnemy(Vec3 attackerPosition, float forceHorizontal) {
    // A hit on one who reels from the last changes nothing: no cry, no shake. The phone buzzes all the same.
    bool lands = false;
    if (_vehicleController) {
        // The ride cries out even when a shield takes the blow, as the rider on foot does.
        if ((lands = !_vehicleController->IsHit)) {
            if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::getHit);
            // The sideways force counts on foot only; the ride is told just where the blow came
            // from.
            _vehicleController->TakeHit(attackerPosition);
        }
    } else if (const auto player = _pThirdPersonController; player && !player->_pThirdPersonAction->IsHit) {
        lands = true;
        player->_pThirdPersonAction->KnockBack(attackerPosition, forceHorizontal, 6, 1);
    }
    if (lands) ShakeCamera(0.25f, 0.25f);
    if (const auto hub = CommonGameManager::Instance()) hub->vibrationData.SetVibra(VibrationData::VibraType::win);
}

void GameController::GetSkin(CharacterType type) {
    // The skin is recorded even if the outfit table has no row for it; only the cup depends on the
    // row.
    Profile().outfitProfile.skinUnlocked.push_back(type);
    if (const RawOutfit* row = Manager().tables.rawOutfitData.Find(type)) Profile().SetCup(row->Cup);
}

void GameController::CleanUp() {
    InGamePanel::OnHomeClick();
}

}  // namespace Ormund

namespace Ormund {

// The ride is handed the way home as a point. On foot, the action runs its own task, so the task
// belongs to the action and not to this controller.
void GameController::PlayerTriggerSpikeTrap() {
    if (_vehicleController) {
        _vehicleController->SetSpikeTrap(PlayerHouse().GetPlayerPoint());
    } else if (const auto player = _pThirdPersonController) {
        player->_pThirdPersonAction->Run(player->_pThirdPersonAction->SetSpikeTrap());
    }
}

void GameController::PlayerTriggerBearTrap() {
    if (_vehicleController) {
        _vehicleController->SetBearTrap();
    } else if (const auto player = _pThirdPersonController) {
        // On foot a bear trap is a plain stun of 3, while the ride has a handling of its own.
        player->_pThirdPersonAction->Run(player->_pThirdPersonAction->SetStun(3));
    }
}

// Pets.

void GameController::InitPetEquiped() {
    // Goes through a copy, so that a change to the saved list cannot upset the loop. InitPet is
    // called directly because EquipPet would refuse these types as already equipped.
    for (const PetType type : std::vector(Profile().inventoryProfile.petEquip)) InitPet(type);
}

void GameController::InitPet(PetType type) {
    const auto player = _pThirdPersonController;
    const auto pet = ObjectPool::Instance().pets.Take(type, player ? player->transform().position() : Vec3{});
    if (!pet || !player) return;
    pet->owner = player->transform();
    pet->speedLow = Manager().gameConfig.speedLow;
    pet->speedFast = Manager().gameConfig.speedFast;
    // The pet hangs under this controller and not under its owner, so the player's moves and turns
    // do not drag it along.
    pet->object().SetParent(transform());
    pet->OnPet();
    // UnequipPet looks here for the pet to send back.
    petControllers.push_back(pet);
}

// Refuses quietly when the list is full or already has the type, so this method adds no type twice
// and never goes past the limit. The test comes before the push: with one place left the pet is
// taken, with none it is not.
void GameController::EquipPet(PetType type) {
    auto& equipped = Profile().inventoryProfile.petEquip;
    if (std::ssize(equipped) >= InventoryProfiles::MostEquippedPets ||
        std::ranges::find(equipped, type) != equipped.end())
        return;
    equipped.push_back(type);
    InitPet(type);
}

void GameController::UnequipPet(PetType type) {
    const auto found = std::ranges::find_if(
        petControllers, [type](const auto& pet) { return pet && pet->petType == static_cast<int>(type); });
    if (found != petControllers.end()) {
        // Back to the pool before the erase, which makes the iterator unusable.
        Shared::ReturnToPool(Ref<Component>(*found));
        petControllers.erase(found);
    }
    // Done even when no such pet stands in the scene, so the type does not come back at the next
    // start.
    std::erase(Profile().inventoryProfile.petEquip, type);
}

void GameController::UnlockPet(PetType type) {
    auto& unlocked = Profile().inventoryProfile.petUnlocked;
    // A second unlock changes nothing, so the gold bonus is left as it is.
    if (std::ranges::find(unlocked, type) != unlocked.end()) return;
    unlocked.push_back(type);
    ChangeTextGoldRateCollectionPlayer();
}

// Rides.

void GameController::GetVehicle(VehicleType type) {
    if (type == VehicleType::None) return;
    // Getting off sets vehicleEquip to None, so it must come before EquipVehicle writes the new
    // type.
    if (_vehicleController) ExitVehicle();
    Profile().inventoryProfile.vehicleUnlocked.push_back(type);
    EquipVehicle(type);
    if (_pThirdPersonController)
        ObjectPool::Instance().PlayEffect(EffectType::vfx_Smoke, _pThirdPersonController->transform().position(), 5,
                                          transform());
    ChangeTextGoldRateCollectionPlayer();
}

void GameController::EquipVehicle(VehicleType type) {
    Profile().inventoryProfile.vehicleEquip = type;
    // The scene's start passes in the saved type, and None there means that there is no ride to
    // make.
    if (type == VehicleType::None) return;
    if (_vehicleController) ExitVehicle();
    UseVehicle(type);
}

// Takes a ride from the pool at the player's place, wires it to this controller, and then seats
// the player. From the moment _vehicleController is set, hits and traps go to the ride. If the
// pool has none to give, the player stays on foot untouched.
void GameController::UseVehicle(VehicleType type) {
    const auto player = _pThirdPersonController;
    if (!player) return;
    const auto ride =
        ObjectPool::Instance().vehicles.Take(type, player->transform().position(), player->transform().rotation());
    if (!ride) return;
    _vehicleController = ride;
    const auto info = Manager().gameConfig.vehicleInfoDict.find(type);
    const bool known = info != Manager().gameConfig.vehicleInfoDict.end();
    // A type without a row in the config moves at 10 and leaves the camera distance as it was.
    ride->Mount(known ? info->second.MoveSpeed : 10);
    // The view stands back as far as the ride calls for, and comes in again when the rider gets off.
    if (known && _CameraController)
        _CameraController->_cameraCollider->SetDistancePlayerMax(info->second.CameraDistance);
    ride->stunFx = player->_pThirdPersonAction->_stunFx;  // the rider's stars, over the ride's seat
    // Asked when the ride calls it and not now, so a shield gained during the ride counts. Without
    // a booster manager the answer is no.
    ride->useShield = [this] { return _boosterManager && _boosterManager->UseShield(); };
    ride->onHarm = {this, [this] {
                        if (_pThirdPersonController)
                            _pThirdPersonController->_pThirdPersonAction->RestoreZibabitMonster();
                    }};
    // The ride has a trap victim of its own, with the player's house id and the same handlers as
    // on foot.
    if (const auto victim = ride->object().Find<TrapVictim>()) {
        victim->houseId = PlayerHouseId();
        victim->onBearTrap = {this, &GameController::PlayerTriggerBearTrap};
        victim->onSpikeTrap = {this, &GameController::PlayerTriggerSpikeTrap};
        victim->onBullet = {this, [this](Vec3 from) { TakeDamageFromEnemy(from, 15); }};
    }
    // The player's own movement is switched off before he is hung on the seat, so that it cannot
    // carry him away from it.
    player->SetEnabled(false);
    player->controller->SetEnabled(false);
    player->_pThirdPersonAction->IsMove = false;
    player->_pThirdPersonAction->SetPlayerAnimationType(static_cast<int>(RidePose(type)));
    player->object().SetParent(ride->_playerPos, Keep::LocalPose);
    // The empty local pose puts him exactly on the seat, and from here on he moves with the ride
    // as its child.
    player->transform().SetLocalPose({});
    if (_CameraController) _CameraController->SetTarget(ride->lookAtPoint);
    if (_inGamePanel) _inGamePanel->SetActiveExitVehicleButton(true);
}

void GameController::ExitVehicle() {
    // Cleared first, so that whatever is called below already finds the player on foot. The saved
    // type and the exit button are reset even when there was no ride.
    const auto ride = std::exchange(_vehicleController, nullptr);
    Profile().inventoryProfile.vehicleEquip = VehicleType::None;
    if (_inGamePanel) _inGamePanel->SetActiveExitVehicleButton(false);
    if (!ride) return;
    if (ride->IsStunned && ride->stunFx) ride->stunFx->SetActive(false);  // the rider's own stars go with him
    if (const auto player = _pThirdPersonController) {
        // Read while the ride is still in place. The player lands below the seat at the ride's own
        // height: a seat at (4, 2, 7) on a ride at height 0.5 puts him at (4, 0.5, 7).
        const Vec3 seat = ride->_playerPos->position();
        player->object().SetParent(transform());
        // Only the yaw is taken over, so a ride that leans on a slope still leaves him upright.
        player->transform().SetRotation(Yaw(ride->transform().yaw()));
        player->Teleport(Vec3{seat.x, ride->transform().position().y, seat.z});
        // Switched on after the teleport, so that his movement starts from the new place.
        player->controller->SetEnabled(true);
        player->SetEnabled(true);
        player->_pThirdPersonAction->SetPlayerAnimationType(static_cast<int>(PlayerAnimType::Normal));
        if (_CameraController) _CameraController->SetTarget(player->lookAtPoint);
    }
    if (_CameraController) _CameraController->_cameraCollider->SetDistancePlayerMax(OnFootCameraDistance);
    // Last of all, once the player is out of the seat; otherwise he would go into the pool along
    // with the ride.
    Shared::ReturnToPool(Ref<Component>(ride));
}

// Sums from zero each time, so calling it again does not add the bonuses twice. It walks the
// tables and not the unlocked lists, so a type unlocked twice counts once per table row. Unlocked
// rows of 100 and 200 give 1 + 2 = 3.
void GameController::CheckRateBonusGold() {
    InventoryProfiles& inventory = Profile().inventoryProfile;
    const Tables& tables = Manager().tables;
    inventory.goldPercentBonusVehicle = 0;
    inventory.goldPercentBonusPet = 0;
    for (const RawVehicle& row : tables.rawVehicleData.rawVehicles)
        if (std::ranges::find(inventory.vehicleUnlocked, row.VehicleType) != inventory.vehicleUnlocked.end())
            inventory.goldPercentBonusVehicle += row.ProfitBonus / 100;
    for (const RawPet& row : tables.rawPetData.rawPets)
        if (std::ranges::find(inventory.petUnlocked, row.PetType) != inventory.petUnlocked.end())
            inventory.goldPercentBonusPet += row.ProfitBonus / 100;
}

void GameController::ChangeTextGoldRateCollectionPlayer() {
    CheckRateBonusGold();
    // The sums are made even without houses, but PlayerHouse needs a filled list, so the text
    // waits for one.
    if (_houseManager && !_houseManager->houseList.empty()) PlayerHouse().ChangeTextCollectionRate(true);
}

}  // namespace Ormund

namespace Ormund {

namespace {

/// On the mode's manager, which outlives the scene that it replaces.
Task ReloadScene(Ref<Scene> scene) {
    // The old scene is gone before the new one loads, so two controllers of the mode do not stand
    // side by side. The same scene name serves for either world: the new controller reads its
    // world from the profile in OnStart.
    if (scene) co_await Scenes::Unload(scene);
    co_await Scenes::Load(std::string(SceneName), LoadMode::Beside);
}

}  // namespace

void GameController::SwitchWorld() {
    // A second call while the change is under way does nothing. The flag is not reset below,
    // because this controller goes with its scene.
    if (switching) return;
    switching = true;
    // A rider stays in the seat: the ride is saved as the one he rides, and the other world starts him on it.
    if (const auto player = _pThirdPersonController) player->_pThirdPersonAction->RestoreZibabitMonster();
    // The scene keeps the world it was built in until it goes; only the save learns of the other one. The way
    // through leads on from the saved world: the town's to the second world, the second world's or a season's to
    // the town.
    const GameMode from = Profile()._GameMode;
    // The old mode is read before this call, which overwrites it; the report below needs both.
    Profile().SetGameMode();
    // Leaving a season is no choice of world, and is not reported as one.
    if (from != GameMode::Season1)
        TessarGame::Tracking::TrackingManager::TrackEvent(
            "open_mode", "mode", CurrentModeName(), "type",
            Profile()._GameMode == GameMode::Cubeland ? "cubeland" : "normal");
    // Saved before the reload starts, so that the new scene finds the other world in the profile.
    Manager().SaveProfile();
    Manager().Run(ReloadScene(Ref<Scene>(object().scene())));
}

}  // namespace Ormund
