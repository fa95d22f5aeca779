#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/world/map_manager.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/camera/shake_camera.h"
#include "modes/shared/guide/guide_arrow.h"

namespace Common {
class ArrowToTarget;
}

namespace Lunvik {

class BoosterManager;
class CameraController;
class BotPointManager;
class LVHouseManager;
class PetManager;
class VehicleManager;
class LvModelZibbit;
class SpawnZibbitForUpgrade;
class ModelZibbitPreview;
}  // namespace Lunvik

namespace Ormund {
class PetController;
class PosSpawnManager;
class VehicleController;
}  // namespace Ormund

namespace Lunvik {
class ZibbitChar;
class pThirdPersonAction;
class TrapManager;
class pThirdPersonController;

/// The scene's root: it spawns the player in the hub's skin, knows the map, and starts the rest.
class GameControllerZibbit : public Singleton<GameControllerZibbit> {
public:
    Ref<Transform> pointSpawnPlayer;
    Ref<Transform> gatePlayer;
    Ref<Shared::OrbitFollow> followPlayer;
    Ref<Shared::ShakeCamera> _shakeCamera;    // on the camera rig
    Ref<CameraController> _CameraController;  // the rig's switches to a fixed camera and back
    Ref<MapManager> _mapManager;
    Ref<BoosterManager> boosterManager;
    Ref<PetManager> _petManager;          // the pet pads
    Ref<VehicleManager> _vehicleManager;  // the ride pads
    Ref<BotPointManager> _botPointManager;
    Ref<Ormund::PosSpawnManager>
        _posSpawnManager;  // free places for booster pickups  // the patrol points of tree rivals, where a map has them
    Ref<TrapManager> trapManager;
    Ref<SpawnZibbitForUpgrade> _spawnZibbitForUpgrade;  // the base upgrade's display models
    Ref<Shared::GuideArrow> guideHome;                  // marches from a carrier to the home's door
    Ref<Transform> homeDoor;
    Ref<ArrowToTarget> thiefArrow;  // over the heads, from the player to a rival that carries off a zibbit of his
    Ref<pThirdPersonController> _pThirdPersonController;
    Ref<Transform> pointModel;     // on the index's turntable
    Ref<Object> modelZibbitIndex;  // what stands on it, shown while the index is open
    Ref<LvModelZibbit> currentLvModelZibbit;
    Ref<ModelZibbitPreview> modelZibbitPreview;  // the turntable's close-up

    void HideModelZibbit() { modelZibbitIndex->SetActive(false); }
    void ShowModelZibbit() { modelZibbitIndex->SetActive(true); }

    /// That kind's display model on the turntable, in place of the one there.
    void ShowOnTurntable(LVZibbitType type);

    void SpawnPlayer();
    void SetInfo();

    pThirdPersonController& Player() const { return *_pThirdPersonController; }
    pThirdPersonAction& PlayerAction() const;
    LVHouseManager* PlayerHome() const;

    /// A rival's blow: thrown away from the blow.
    void TakeDamageFromEnemy(Vec3 attacker);

    /// The view jolts; the rig stops following meanwhile.
    void ShakeCamera(float duration, float magnitude);

    /// A skin owned and worn, and its cups. The body stays, with whatever it holds.
    void GetSkin(CharacterType type);
    void EquipSkin(CharacterType type);

    /// A pet owned, and the home's income rate with its bonus.
    void UnlockPet(PetType type);

    /// At most three pets follow the player; one already following is not taken twice.
    void EquipPet(PetType type);
    void UnequipPet(PetType type);
    void InitPetEquiped();
    void InitPet(PetType type);  // its follower, beside those that follow already
    std::vector<Ref<Ormund::PetController>> petControllers;

    /// Rides: the player sits on the ride, which the stick steers. A ride held already is ridden at once.
    Ref<Ormund::VehicleController> _vehicleController;
    void GetVehicle(VehicleType type);
    void EquipVehicle(VehicleType type);
    void ExitVehicle();

    /// What stands in the world for the player: its ride while it rides.
    Transform& PlayerBody() const;

    /// A hundred more of that weapon, on the weapon button.
    void GetWeapon(WeaponType type);

    /// The bonuses of owned vehicles and pets, for the gold rate.
    void CheckRateBonusGold();

    /// Gives every slot of the home the rate of gold now.
    void ChangeTextGoldRateCollectionPlayer();

    /// For development: every zibbit in the index, saved; and the index in the log.
    void UnlockAllLvZibbit();
    void LoadListLvZibbit() const;
    void TestShop(CharacterType type);

    /// The way home: the player and the rivals go back to the pool.
    void CleanUp();

private:
    void OnEnable() override;
    void UseVehicle(VehicleType type);
    /// Metres below the point that the camera looks at, down to which what comes in front of the player fades.
    void KeepInSightDownTo(float drop);
    void PlaySmoke() const;
    Task SetType();
    void ShowWeaponInHand(WeaponType type);
    static Vec3 FreeEndOfPush(const Ormund::VehicleController& ride, Vec3 from, Vec3 to);
    Ref<Transform> Thief() const;
    void SetFreezeBooster();
    void CheckIosPlatform();
    void StartShake();
    void EndShake();
    float rideSpeed = 0;  // the ride's own, before a load's cut
    void OnStart() override;
    void OnUpdate() override;
};

inline GameControllerZibbit& Controller() {
    return *GameControllerZibbit::Instance();
}

/// The way home.
void LunvikCleanUp();

}  // namespace Lunvik
