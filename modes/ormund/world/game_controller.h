#pragma once

#include "engine/render/camera.h"
#include "modes/ormund/interface/game_manager.h"

namespace Shared {
class OrbitFollow;
class ShakeCamera;
}  // namespace Shared

namespace Ormund {

class BoosterManager;
class CameraController;
class HouseManager;
class PetController;
class PosSpawnManager;
class RenderModelManager;
class SpawnZibbitForUpgrade;
class TrapManager;
class VehicleController;
class House;
class InGamePanel;
class MapManager;
class MapStands;
class SpawnZibbitRatting;
class MiniEventManager;
class UpgradePanel;
class ZibbitMonster;
class ZibbitSpawnManager;
class pThirdPersonController;

inline constexpr std::string_view SceneName = "0_Ormund";

/// The root of the mode's scene: it sets the mode up in order, owns the player's character, and does what several
/// panels and pieces of the world ask of the player.
class GameController : public Singleton<GameController> {
public:
    static constexpr SingletonAttribute Attribute{"OrmundGameController", false};
    static constexpr float OnFootCameraDistance = 10;  // metres from the pivot to the camera, with no wall between

    Ref<Shared::OrbitFollow> _CameraController;
    Ref<Camera> _MainCamera;                // in the rig
    Ref<Shared::ShakeCamera> _ShakeCamera;  // on the rig
    Ref<CameraController> _cameraRig;       // on the rig: into the eyes and out, and the zoom
    Ref<pThirdPersonController> _pThirdPersonController;
    Ref<HouseManager> _houseManager;
    Ref<ZibbitSpawnManager> _zibbitSpawnManager;
    Ref<InGamePanel> _inGamePanel;
    Ref<TrapManager> _trapManager;
    Ref<BoosterManager> _boosterManager;
    Ref<PosSpawnManager> _posSpawnManager;
    Ref<MapStands> _mapStands;
    Ref<MapManager> _mapManager;
    Ref<SpawnZibbitRatting> _spawnZibbitRatting;
    Ref<MiniEventManager> _miniEventManager;
    Ref<UpgradePanel> _upgradePanel;
    Ref<RenderModelManager> _renderModelManager;  // the zibbit book's turntable
    Ref<SpawnZibbitForUpgrade> _spawnZibbitForUpgrade;
    Ref<VehicleController> _vehicleController;  // the ride, while the player rides
    std::vector<Ref<PetController>> petControllers;
    Ref<Object> characterCache;
    std::vector<Ref<Transform>> botPoints;  // where rivals stroll
    Quat rotate{};                          // of the character as it was before a change of skin
    CharacterType charType{};               // the skin that `SetCharacterType` applies: the one worn

    /// The weapon in the player's hands until the inventory chooses another.
    WeaponType weaponTypeChoose = WeaponType::Sword;

    /// What the player holds: the inventory's choice once it has made one. Rivals answer a hit by it, whoever dealt
    /// it.
    WeaponType ChosenWeapon() const;

    /// Puts that weapon into the player's hands; a trap is held while it is placed.
    void SetActiveWeapon(WeaponType type);

    /// The world that this scene was set up with. A portal changes the saved one, and the scene is then built again.
    GameMode sceneMode = GameMode::Normal;

    /// The player's house.
    House& PlayerHouse() const;
    int PlayerHouseId() const;

    /// While the player reels from a hit or stands stunned, the stands on the map do not start for him.
    bool IsPlayerHitOrStunned() const;

    /// The other pieces of the set-up.
    void SetInfo();

    /// Starts the rivals' minds.
    Task EnableBot();

    /// Dresses the character in the skin chosen in the hub, keeping whatever it holds, rides or is followed by.
    void SpawnCharacter();

    /// A frame from now: the weapon of the HUD's button in the hands, in a big puff of smoke.
    Task SetType();

    /// Gives the skin of `charType` its swing, a man's or a woman's.
    void SetCharacterType();

    /// The view flies round to the player's front while a full-screen panel is open, and back when it closes.
    void SwitchCameraShop();
    void SwitchThirdPersionCamera();

    /// Shakes the camera for that long, by up to `magnitude` metres, while it neither follows nor keeps off walls.
    void ShakeCamera(float duration, float magnitude);

    /// Home, with whatever is carried given back first.
    Task HouseBack();

    /// A rival's weapon or a bullet reached the player, or his ride.
    void TakeDamageFromEnemy(Vec3 attackerPosition, float forceHorizontal);
    void PlayerTriggerSpikeTrap();
    void PlayerTriggerBearTrap();

    // Pets: at most three follow the player.
    void InitPetEquiped();
    void EquipPet(PetType type);
    void UnequipPet(PetType type);
    void UnlockPet(PetType type);

    /// One of the mode's outfits becomes the player's, with the cups of its row.
    void GetSkin(CharacterType type);

    // Rides.
    void GetVehicle(VehicleType type);
    void EquipVehicle(VehicleType type);
    void ExitVehicle();

    /// What unlocked pets and rides add to the gold rate, and the label of the player's house.
    void CheckRateBonusGold();
    void ChangeTextGoldRateCollectionPlayer();

    /// The portal: the other world, saved, and the mode built again in it.
    void SwitchWorld();

    /// The player goes home: what the scene holds goes back, and the profile is saved.
    void CleanUp();

    /// Zibbits that the player bought and that may still be on their way to his house.
    std::vector<Ref<ZibbitMonster>> _paidForOnTheWay;

    /// Before any save: what is paid for is in the save, even if it never arrives in this scene.
    void FilePaidForOnTheWay();

private:
    void Init() override {}
    void OnStart() override;
    void OnDisable() override;
    void SpawnCharacterInit();
    void InitPet(PetType type);
    void UseVehicle(VehicleType type);
    Task UniSpawnCharacter();

    bool respawning = false;
    bool switching = false;
};

inline GameController& Root() {
    return *GameController::Instance();
}

/// The profile of the running mode.
inline PlayerProfiles& Profile() {
    return *Manager().PlayerProfile();
}

}  // namespace Ormund
