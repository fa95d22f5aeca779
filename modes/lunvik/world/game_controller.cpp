/*
 * Ties the scene together around the player: takes the body from the pool, sets up the camera,
 * pads, pets, ride and interface, and gives body, pets and ride back in CleanUp. What the player
 * owns and has chosen is kept in the profile, while petControllers and _vehicleController hold
 * what stands in the world now. A rider hangs under the ride, so guides and smoke ask PlayerBody
 * where the player is. UseVehicle and ExitVehicle are a pair: a state that one changes on the
 * body, camera or buttons has to be put back by the other.
 */
#include "modes/lunvik/world/game_controller.h"

#include "engine/physics/physics.h"
#include "engine/platform/store.h"
#include "hub/game_manager.h"
#include "hub/kit/camera/occluder_fade.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/world/booster_manager.h"
#include "modes/lunvik/world/chest/mini_event.h"
#include "modes/lunvik/world/effects/effect.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/pet_stand.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/guide/arrow_to_target.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Lunvik {

// Dereferences the controller unchecked, so callers make sure first that the player has spawned
// and has not gone home.
pThirdPersonAction& GameControllerZibbit::PlayerAction() const {
    return *_pThirdPersonController->action;
}

LVHouseManager* GameControllerZibbit::PlayerHome() const {
    if (!_mapManager || !_mapManager->houseManager) return nullptr;
    return _mapManager->houseManager->LvHouseManager.Get();
}

void GameControllerZibbit::OnEnable() {
    // A ride slows by the cut of the load, as its rider would.
    Listen(this, [this](const VerhicleMoveSlow& slow) {
        // The cut is taken from rideSpeed and not from the current speed, so repeated events do
        // not add up: with a speed of 10 and a rate of 0.3, the ride moves at 7 however often this
        // is raised.
        if (_vehicleController) _vehicleController->config.MoveSpeed = rideSpeed * (1 - slow.reduceRate);
    });
    Listen<VerhicleMoveNormal>(this, [this] {
        if (_vehicleController) _vehicleController->config.MoveSpeed = rideSpeed;
    });
    Listen<UseFreezeBoosterEvent>(this, &GameControllerZibbit::SetFreezeBooster);
    After(0.1f, [] {
        if (const auto manager = GameManager02::Instance()) {
            Common::AudioManager::Instance()->LoadGameProfile(manager->lv_AudioProfile);
        }
    });
}

void GameControllerZibbit::OnStart() {
    // The order matters: SetInfo returns at once when there is no body, and nothing that it starts
    // would then run.
    SpawnPlayer();
    SetInfo();
    HideModelZibbit();
}

// The way home shows while the player carries a zibbit, and not otherwise; the way to a thief while one runs off
// with a zibbit of the player's home.
void GameControllerZibbit::OnUpdate() {
    if (!_pThirdPersonController) return;
    if (guideHome) {
        const bool carrying = PlayerAction().stealing;
        // The body is asked for each frame because it changes from the walker to the ride and
        // back. Both ends are cleared together when nothing is carried.
        guideHome->player = carrying ? Ref<Transform>(PlayerBody()) : Ref<Transform>{};
        guideHome->target = carrying ? homeDoor : Ref<Transform>{};
    }
    if (thiefArrow) {
        const Ref<Transform> thief = Thief();
        thiefArrow->player = thief ? Ref<Transform>(PlayerBody()) : Ref<Transform>{};
        thiefArrow->target = thief;
    }
}

Ref<Transform> GameControllerZibbit::Thief() const {
    if (!_mapManager || !_mapManager->spawnBotManager) return {};
    // The first match wins, so with two thieves at once the arrow points at the one earlier in the
    // list. A bot counts only while it is active, holds a zibbit and its target slot is marked as
    // being stolen.
    for (const auto& bot : _mapManager->spawnBotManager->ListBot) {
        if (bot && bot->object().IsActive() && bot->curZibbit && bot->targetSlotPlayer &&
            bot->targetSlotPlayer->isBeingStolen)
            return bot->transform();
    }
    return {};
}

void GameControllerZibbit::ShowOnTurntable(LVZibbitType type) {
    // The old model goes back before the new one is taken, so the turntable holds one at a time.
    if (currentLvModelZibbit) Pool().DestroyLvModelZibbit(currentLvModelZibbit);
    currentLvModelZibbit = Pool().InstantiateLvModelZibbit(type, pointModel);
}

void GameControllerZibbit::SpawnPlayer() {
    _pThirdPersonController = Pool().InstantiatePlayer(SkinProfile().skinEquip, pointSpawnPlayer->position(),
                                                       pointSpawnPlayer->rotation(), transform());
}

void GameControllerZibbit::SetInfo() {
    if (!_pThirdPersonController) return;
    auto& player = *_pThirdPersonController;
    player.houseId = GameManager02::Instance()->gameConfig.playerHouseId;
    player.object().SetActive(true);
    // Without a camera rig or a point to look at, the setup ends here: the body is active, but no
    // boosters, pets, ride or interface are started.
    if (!followPlayer || !player.lookAtPoint) return;
    followPlayer->SetTarget(player.lookAtPoint);
    boosterManager->SetInfo();
    if (_petManager) _petManager->Init();
    if (_vehicleManager) _vehicleManager->Init();
    InitPetEquiped();
    EquipVehicle(GameManager02::Instance()->PlayerProfile().inventoryProfile.vehicleEquip);
    Ui().SetInfo();
    CheckIosPlatform();
    if (_mapManager && _mapManager->miniEventManager) _mapManager->miniEventManager->SetInfo();
    ChangeTextGoldRateCollectionPlayer();
}

void GameControllerZibbit::TakeDamageFromEnemy(Vec3 attacker) {
    constexpr float Force = 10, Height = 7, Duration = 1;
    if (_pThirdPersonController) PlayerAction().KnockBack2(attacker, Force, Height, Duration, false);
}

void GameControllerZibbit::ShakeCamera(float duration, float magnitude) {
    // The two callbacks frame the jolt: following and camera collision stop at its start, as they
    // would move the camera against the shake, and come back at its end.
    if (_shakeCamera)
        _shakeCamera->StartShake(duration, magnitude, {this, [this] { StartShake(); }}, {this, [this] { EndShake(); }});
}

void GameControllerZibbit::StartShake() {
    followPlayer->SetEnabled(false);
    if (followPlayer->_cameraCollider) followPlayer->_cameraCollider->SetEnabled(false);
}

void GameControllerZibbit::EndShake() {
    followPlayer->SetEnabled(true);
    if (followPlayer->_cameraCollider) followPlayer->_cameraCollider->SetEnabled(true);
}

void GameControllerZibbit::GetSkin(CharacterType type) {
    auto& profile = GameManager02::Instance()->PlayerProfile();
    auto& owned = profile.outfitProfile.skinUnlocked;
    if (std::ranges::find(owned, type) == owned.end()) owned.push_back(type);
    EquipSkin(type);
    if (const auto* row = GameManager02::Instance()->tables.rawOutfitData.Find(type)) profile.SetCup(row->Cup);
}

// A mode outfit is recorded, not worn: the figure is always the hub's skin. The weapon in hand is put away and taken
// up again a frame later, in a puff of smoke.
void GameControllerZibbit::EquipSkin(CharacterType type) {
    GameManager02::Instance()->PlayerProfile().outfitProfile.skinEquip = type;
    if (!_pThirdPersonController) return;
    ShowWeaponInHand(WeaponType::None);
    Run(SetType());
}

Task GameControllerZibbit::SetType() {
    co_await NextFrame();
    // Checked again after the wait, since the player may have gone back to the pool during that
    // frame.
    if (!_pThirdPersonController) co_return;
    ShowWeaponInHand(Hud().ChosenWeapon());
    PlaySmoke();
}

void GameControllerZibbit::ShowWeaponInHand(WeaponType type) {
    if (!_pThirdPersonController || !Player().character) return;
    if (const auto rack = Player().character->object().Find<Shared::WeaponRack>()) rack->SetActiveWeapon(type);
}

void GameControllerZibbit::UnlockPet(PetType type) {
    auto& owned = GameManager02::Instance()->PlayerProfile().inventoryProfile.petUnlocked;
    // A pet already owned changes nothing, so the list has no duplicates and the income rate is
    // recounted only for a new one.
    if (std::ranges::find(owned, type) != owned.end()) return;
    owned.push_back(type);
    ChangeTextGoldRateCollectionPlayer();
}

void GameControllerZibbit::InitPetEquiped() {
    // The followers are all returned before the list is built again from the profile, so a second
    // call does not double them.
    for (const auto& pet : petControllers) Shared::ReturnToPool(Ref<Component>(pet));
    petControllers.clear();
    // A pad's video may end after the player has left for home: the pet follows him the next time he comes.
    if (!_pThirdPersonController) return;
    for (const PetType type : GameManager02::Instance()->PlayerProfile().inventoryProfile.petEquip) InitPet(type);
}

void GameControllerZibbit::InitPet(PetType type) {
    if (!_pThirdPersonController) return;
    const auto& config = GameManager02::Instance()->gameConfig;
    const auto pet = Pool().pets.Take(type, Player().transform().position());
    // When the pool has none to give, the pet stays equipped in the profile but has no follower.
    if (!pet) return;
    pet->owner = Player().transform();
    pet->speedLow = config.speedLow;
    pet->speedFast = config.speedFast;
    pet->object().SetParent(transform());
    pet->OnPet();
    petControllers.push_back(pet);
}

// Only the new pet comes; the others go on following from where they are.
void GameControllerZibbit::EquipPet(PetType type) {
    constexpr int MostPets = 3;
    auto& equipped = GameManager02::Instance()->PlayerProfile().inventoryProfile.petEquip;
    // The limit is counted on the profile and not on the followers: with two equipped a third is
    // added, and a fourth is refused without a word.
    if (std::ssize(equipped) >= MostPets || std::ranges::find(equipped, type) != equipped.end()) return;
    equipped.push_back(type);
    InitPet(type);
}

// Only that pet goes; the others go on following from where they are.
void GameControllerZibbit::UnequipPet(PetType type) {
    const auto follower = std::ranges::find_if(petControllers, [type](const Ref<Ormund::PetController>& pet) {
        return pet && pet->petType == static_cast<int>(type);
    });
    if (follower != petControllers.end()) {
        Shared::ReturnToPool(Ref<Component>(*follower));
        petControllers.erase(follower);
    }
    // Erased from the profile even when no follower was found, as a pet can be equipped without
    // one in the world.
    std::erase(GameManager02::Instance()->PlayerProfile().inventoryProfile.petEquip, type);
}

Transform& GameControllerZibbit::PlayerBody() const {
    // Needs a spawned player or a ride; with neither, the walker's reference would be dereferenced
    // empty.
    return _vehicleController ? _vehicleController->transform() : _pThirdPersonController->transform();
}

void GameControllerZibbit::GetVehicle(VehicleType type) {
    if (type == VehicleType::None) return;
    auto& owned = GameManager02::Instance()->PlayerProfile().inventoryProfile.vehicleUnlocked;
    // A ride owned already is not listed twice, but it is still mounted below.
    if (std::ranges::find(owned, type) == owned.end()) owned.push_back(type);
    EquipVehicle(type);
    PlaySmoke();
    ChangeTextGoldRateCollectionPlayer();
}

// The freeze shows as a burst of energy about the player, for two seconds.
void GameControllerZibbit::SetFreezeBooster() {
    constexpr float Shown = 2;  // seconds
    if (!_pThirdPersonController) return;
    const auto nova = PlayerAction()._energyNovaFx;
    if (!nova) return;
    nova->SetActive(true);
    // The handle is checked again because the player's body, and the effect with it, may be gone
    // when the two seconds end.
    After(Shown, [nova] {
        if (nova) nova->SetActive(false);
    });
}

void GameControllerZibbit::PlaySmoke() const {
    constexpr float Size = 5;
    if (!_pThirdPersonController) return;
    if (const auto smoke = Pool().InstantiateEffect(EffectType::vfx_Smoke, PlayerBody().position()))
        smoke->transform().SetLocalScale(Size);
}

// The offers of rides and pets are not shown on that platform.
void GameControllerZibbit::CheckIosPlatform() {
    const bool ios = GameManager02::Instance()->gameConfig.is_ios;
    if (_pThirdPersonController) _pThirdPersonController->SetInfoIOS(ios);
    if (!ios) return;
    if (_petManager) {
        for (const auto& pet : _petManager->petOnMaps) pet->stand->object().SetActive(false);
    }
    if (_vehicleManager) {
        for (const auto& ride : _vehicleManager->vehicleOnMaps) ride->stand->object().SetActive(false);
    }
}

void GameControllerZibbit::EquipVehicle(VehicleType type) {
    GameManager02::Instance()->PlayerProfile().inventoryProfile.vehicleEquip = type;
    // None is only recorded: getting off a ride is the work of ExitVehicle.
    if (type == VehicleType::None) return;
    if (_vehicleController) ExitVehicle();
    UseVehicle(type);
    // Written a second time because ExitVehicle, called when one ride replaces another, sets the
    // stored choice to None.
    GameManager02::Instance()->PlayerProfile().inventoryProfile.vehicleEquip = type;
}

namespace {

/// Whether anything that stands still, and is not the ride, its rider or another actor, fills the space where the ride
/// would stand at `at`.
bool SceneryAt(const Ormund::VehicleController& ride, Vec3 at) {
    constexpr float Radius = 0.7f, Height = 1.3f;  // metres: clear of the floor, and of the low props
    // The sphere's centre is 1.3 m up and its radius 0.7 m, so it covers heights from 0.6 m to 2 m
    // above the spot. Triggers do not block a ride.
    for (const auto& collider : Physics::OverlapSphere(at + Axis::Up * Height, Radius, {}, Triggers::Ignore)) {
        // Colliders with a body attached can move, and those under the ride belong to it or to its
        // rider; neither counts as scenery.
        if (!collider || collider->attachedBody() || collider->object().IsWithin(ride.transform())) continue;
        bool actor = false;
        // The tag may sit on any ancestor of the collider's object, so the search climbs until it
        // finds one or runs out of parents.
        for (const Object* part = &collider->object(); part && !actor;) {
            actor = part->HasTag(Tags::Player) || part->HasTag(Tags::Rival) || part->HasTag(Tags::Boss) ||
                    part->HasTag(Tags::TreeRival);
            const auto parent = part->parent();
            part = parent ? &parent->object() : nullptr;
        }
        if (!actor) return true;
    }
    return false;
}

}  // namespace

// A blow's push goes straight through walls, but it ends where the ride can stand: inside the map's walls, and back
// along its line from anything solid that it would end in.
Vec3 GameControllerZibbit::FreeEndOfPush(const Ormund::VehicleController& ride, Vec3 from, Vec3 to) {
    constexpr float Step = 0.5f;  // metres
    to = Layout::InsideWalls(from, to);
    const Vec3 back = Flat(from - to);
    const float length = Length(back);
    const Vec3 direction = length > 1e-4f ? back / length : Vec3{};
    // Tries the end first and then steps back towards the start. A push of 1.2 m is tested at 0,
    // 0.5 and 1 m back from its end; if all three are filled, the ride stays at the start, which
    // is not tested itself.
    for (float moved = 0; moved < length; moved += Step) {
        if (!SceneryAt(ride, to + direction * moved)) return to + direction * moved;
    }
    return from;
}

void GameControllerZibbit::KeepInSightDownTo(float drop) {
    const auto camera = followPlayer && followPlayer->_cameraCollider ? followPlayer->_cameraCollider->_cam : nullptr;
    if (const auto fade = camera ? camera->object().Find<Common::OccluderFade>() : nullptr) fade->bodyDrop = drop;
}

void GameControllerZibbit::UseVehicle(VehicleType type) {
    if (!_pThirdPersonController) return;
    auto& player = Player();
    const auto ride = Pool().vehicles.Take(type, player.transform().position(), player.transform().rotation());
    // With no ride from the pool the player stays on foot, and nothing on the body has been
    // changed yet.
    if (!ride) return;
    _vehicleController = ride;
    const auto& config = GameManager02::Instance()->gameConfig;
    const auto info = config.vehicleInfoDict.find(type);
    // A ride without an entry in the config moves at 10 and leaves the camera distance as it was.
    rideSpeed = info == config.vehicleInfoDict.end() ? 10 : info->second.MoveSpeed;
    // The camera draws back to see the ride whole.
    if (info != config.vehicleInfoDict.end() && followPlayer->_cameraCollider)
        followPlayer->_cameraCollider->SetDistancePlayerMax(info->second.CameraDistance);
    ride->Mount(rideSpeed);
    // A trap costs the rider the load, and a blow costs it as the rider's action says; no shield takes either here.
    ride->onHarm = {this, [this] { PlayerAction().LoseLoadToRide(); }};
    ride->hitCostsLoad = false;
    ride->pushThroughWalls = true;
    // The callback outlives this call, so it checks the ride each time; without one, the push ends
    // where it began.
    ride->pushEnd = [ride](Vec3 from, Vec3 to) { return ride ? FreeEndOfPush(*ride, from, to) : from; };
    // The walker's controller is switched off and its input cleared before it is seated, so that
    // no leftover step moves the body against the ride.
    player.controller->SetEnabled(false);
    player.input.Clear();
    player.StopFootsteps();
    PlayerAction().IsMove = false;
    PlayerAction().IsJump = false;
    // The rider sits as the ride is sat on, and holds a load overhead.
    PlayerAction().ridePose = static_cast<int>(Ormund::RidePose(type));
    PlayerAction().SetPlayerAnimationType(PlayerAction().stealing ? pThirdPersonAction::CarryPose
                                                                  : PlayerAction().RestPose());
    player.object().SetParent(ride->_playerPos, Keep::LocalPose);
    // Clears the offset, so the body sits exactly on the seat point and moves with it.
    player.transform().SetLocalPose({});
    followPlayer->SetTarget(ride->lookAtPoint);
    // The camera looks at the rider's head and keeps the ride below it in sight down to its feet.
    KeepInSightDownTo(ride->lookAtPoint->localPosition().y);
    Hud().ActiveExitVehicleButton(type);
}

void GameControllerZibbit::ExitVehicle() {
    constexpr float OnFootCameraDistance = 10;  // metres
    // Emptied first, so that PlayerBody means the walker from here on. A second call finds no ride
    // and only clears the stored choice and the button.
    const auto ride = std::exchange(_vehicleController, nullptr);
    GameManager02::Instance()->PlayerProfile().inventoryProfile.vehicleEquip = VehicleType::None;
    Hud().DeactiveExitVehicleButton();
    if (!ride) return;
    if (_pThirdPersonController) {
        auto& player = Player();
        const Vec3 seat = ride->_playerPos->position();
        player.object().SetParent(transform());
        player.transform().SetRotation(Yaw(ride->transform().yaw()));
        // The rider lands under the seat at the height of the ride's own origin: a seat at (4,
        // 1.2, 7) on a ride at height 0 puts the player at (4, 0, 7). Only the ride's yaw is kept,
        // so a tilted ride still leaves the player upright.
        player.Teleport({seat.x, ride->transform().position().y, seat.z});
        player.controller->SetEnabled(true);
        player.SetEnabled(true);
        PlayerAction().ridePose = pThirdPersonAction::NormalPose;
        PlayerAction().SetPlayerAnimationType(PlayerAction().stealing ? pThirdPersonAction::CarryPose
                                                                      : PlayerAction().RestPose());
        followPlayer->SetTarget(player.lookAtPoint);
        if (followPlayer->_cameraCollider) followPlayer->_cameraCollider->SetDistancePlayerMax(OnFootCameraDistance);
        KeepInSightDownTo(Common::OccluderFade::OnFootDrop);
    }
    // The ride goes back last: its seat and pose are read above, and the player must be out from
    // under it or would go to the pool along with it.
    Shared::ReturnToPool(Ref<Component>(ride));
}

void GameControllerZibbit::GetWeapon(WeaponType type) {
    constexpr int Stock = 100;
    GameManager02::Instance()->PlayerProfile().inventoryProfile.AddWeaponInventory(type, Stock);
}

void GameControllerZibbit::CheckRateBonusGold() {
    const auto& tables = GameManager02::Instance()->tables;
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    // Both sums start from zero, so the count can be repeated without growing. Owning is enough,
    // equipped or not: two owned pets with a ProfitBonus of 100 and 200 give 1 + 2 = 3.
    inventory.goldPercentBonusVehicle = inventory.goldPercentBonusPet = 0;
    for (const auto& row : tables.rawVehicleData.rawVehicles) {
        if (std::ranges::find(inventory.vehicleUnlocked, row.VehicleType) != inventory.vehicleUnlocked.end()) {
            inventory.goldPercentBonusVehicle += row.ProfitBonus / 100;
        }
    }
    for (const auto& row : tables.rawPetData.rawPets) {
        if (std::ranges::find(inventory.petUnlocked, row.PetType) != inventory.petUnlocked.end()) {
            inventory.goldPercentBonusPet += row.ProfitBonus / 100;
        }
    }
}

void GameControllerZibbit::ChangeTextGoldRateCollectionPlayer() {
    // The bonuses are recounted before the rate is read, so the slots get a rate that knows of the
    // newest pet or ride. Without a home, only the bonuses change.
    CheckRateBonusGold();
    if (const auto home = PlayerHome())
        home->UpdateAllSlotsGoldRate(GameManager02::Instance()->PlayerProfile().GetRateGold());
}

void GameControllerZibbit::UnlockAllLvZibbit() {
    auto& profile = GameManager02::Instance()->PlayerProfile();
    profile.LvZibbitUnlock.clear();
    // Cleared and refilled with each number from 0 to LVZibbitCount - 1, so no kind is listed
    // twice. The list is saved before the event is raised, so listeners find it complete.
    for (int type = 0; type < LVZibbitCount; ++type) profile.LvZibbitUnlock.push_back(type);
    profile.SaveLvZibbitUnlock();
    Store::Flush();
    Raise(OnStealZibbit{});
    Log::Info("Unlocked all LVZibbit");
}

void GameControllerZibbit::LoadListLvZibbit() const {
    Log::Info("<color=cyan>=== LV ZIBBIT UNLOCK LIST ===</color>");
    const auto& list = GameManager02::Instance()->PlayerProfile().LvZibbitUnlock;
    for (int index = 0; index < std::ssize(list); ++index) {
        // A stored number that matches no kind is logged as UNKNOWN with its number, and the
        // listing goes on.
        const auto type = EnumFromNumber<LVZibbitType>(list[index]);
        Log::Info("Index {}: <color=green>{}</color> (<color=orange>{}</color>)", index,
                  type ? std::string(EnumName(*type)) : std::string("UNKNOWN"), list[index]);
    }
    Log::Info("<color=cyan>================================</color>");
}

void GameControllerZibbit::TestShop(CharacterType type) {
    GameManager02::Instance()->PlayerProfile().CharacterUsing = type;
}

void GameControllerZibbit::CleanUp() {
    // The body comes off the ride before both go back to the pool, but the ride stays the player's choice: the next
    // visit starts on it.
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    // Kept aside because ExitVehicle overwrites the stored choice with None, even when no ride is
    // in use.
    const VehicleType ridden = inventory.vehicleEquip;
    ExitVehicle();
    inventory.vehicleEquip = ridden;
    for (const auto& pet : petControllers) Shared::ReturnToPool(Ref<Component>(pet));
    petControllers.clear();
    if (_pThirdPersonController) {
        // The camera lets go of the body before the pool takes it, so it does not follow a
        // returned object.
        followPlayer->SetTarget(nullptr);
        Pool().DestroyPlayer(_pThirdPersonController);
        _pThirdPersonController = nullptr;
    }
    // Nothing is pointed at once the player has gone.
    if (guideHome) guideHome->player = guideHome->target = nullptr;
    if (thiefArrow) thiefArrow->player = thiefArrow->target = nullptr;
}

void LunvikCleanUp() {
    // Leaves through the interface's own way home, and does nothing when the interface is already
    // gone.
    if (const auto ui = UIMainManager::Instance()) ui->inGamePanel->OnHome();
}

}  // namespace Lunvik
