#pragma once

#include "modes/shared/camera/follow_player.h"
#include "modes/vannoch/world/map_controller.h"

namespace Shared {
class FlyingCoins;
}

namespace Vannoch {

class Player;
class PlayerHouseController;
class SkinMapManager;
class Vh_AIPlayerController;
class Vh_Rating;
class Vh_TsunamSpawnController;
class Vh_TutorialManager;
class Vh_ZibBitSpawnController;

using vh_ParticleImageController = Shared::FlyingCoins;

/// Starts the level, spawns the player, and takes the level down when the player goes home.
class Vh_GameController : public SerializedSingleton<Vh_GameController> {
public:
    Ref<Player> player;  // empty until the level is prepared
    Ref<Pavrel::pz_FollowPlayer> followPlayer;
    Ref<Vh_AIPlayerController> aiPlayerController;
    Ref<Vh_TsunamSpawnController> tsunamSpawnController;
    Ref<Vh_MapController> mapController;
    Ref<Vh_ZibBitSpawnController> zibBitSpawnController;
    Ref<PlayerHouseController> houseController;
    Ref<SkinMapManager> skinMapManager;
    Ref<Vh_TutorialManager> tutorialManager;
    Ref<vh_ParticleImageController> particleImageController;
    Ref<Vannoch::Vh_Rating> Vh_Rating;

    // The parents of what is spawned.
    Ref<Object> ZibBitHolder, BotHolder, EnemyHolder, SkinRewardHolder, PlayerHolder;

    void PrepareLevel();

    /// Replaces the player with one in the outfit that is worn now: at the start, or where the old one stood.
    void RespawnPlayerOnly(bool resetPosition);

    void CleanupLevel();

    std::string GetRandomBotName() const;

private:
    void Init() override;
    void OnStart() override { Run(LoadFirstTime()); }
    Task LoadFirstTime();
    Task StartWavesAndRivals();
    Task SettleIn(Ref<Player> newcomer);
};

inline Vh_GameController& Level() {
    return *Vh_GameController::Instance();
}

}  // namespace Vannoch
