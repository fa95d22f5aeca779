#pragma once

#include "engine/render/world_sprite.h"
#include "modes/fendly/pool.h"
#include "modes/shared/hud/flying_coins.h"

namespace Fendly {

class HouseNpcManager;
class MapManager;
class SafeZone;
class ZoneTranformerBox;
class fyCameraController;
class fyRatingOnMap;
class fySkinMapManager;

using fyParticleImageController = Shared::FlyingCoins;

/// The hub of the scene: it keeps the player on the map, holds the draw, and knows where everything is.
class fyGameController : public Singleton<fyGameController> {
public:
    Ref<fyPlayerController> playerController;
    Ref<fyCameraController> _CameraController;
    Ref<fyParticleImageController> particleImageController;
    Ref<Transform> pointSpawn;
    Ref<Transform> pointA, pointB;  // the two ends of the ride
    Ref<Transform> shopPoint;       // where rivals go shopping
    Ref<MapManager> mapManager;
    Ref<HouseNpcManager> houseNpcManager;
    Ref<SafeZone> safeZone;
    Ref<ZoneTranformerBox> zoneTranformerBox;
    Ref<fySkinMapManager> skinMapManager;
    Ref<Object> SkinRewardHolder;
    Ref<fyRatingOnMap> FyRatingOnMap;
    Ref<Object> posFree;  // the free zibbit's place

    Ref<WorldSprite> zibbitRandomRenderer;  // flickers through the pictures of a draw
    float randomZibbitDuration = 2;         // seconds
    float randomZibbitInterval = 0.08f;     // seconds of one picture
    bool hideZibbitAfterRandom = true;
    Vec3 offset{0, 1.25f, 0};  // of the pictures from the player
    Vec3 offsetEffect{};       // of the light and the smoke

    /// Back to the spawn point, empty-handed and in control.
    void RespawnPlayer();

    /// Dresses the player in the skin that is worn now, where it stands.
    Task UniSetOutfit();

    /// Shows the equipped slap in the player's hand and on its button.
    Task SyncEquipAfterSpawn();

    /// A rival's slap has hit the player.
    void TakeDamageFromEnemy(Vec3 attackerPosition);

    /// The show before a draw. Its pictures say nothing of the outcome.
    Task PlayRandomZibbitEffect(int houseId, Callback<> onComplete);

    /// The draw itself. Nothing comes from a house that has no zibbit to give.
    Ref<FyZibbit> SpawnZibbitByHouseId(int houseId, Vec3 position);

    /// An effect from the pool, kept under the controller while it plays.
    Ref<fyEffect> ShowEffect(EffectType type, Vec3 position, float scale = 1);

private:
    void OnStart() override;
    void SpawnPlayer();
    void SetInfo();
    Task KeepSmoking(fyEffect& smoke);
    Task FlickerThrough(std::vector<Sprite> pictures);
    Vec3 PlayerPosition() const;
    void Flicker(const Sprite& picture);

    Tween zibbitRandomSeq;
    bool isDrawPlaying = false;
    RandomStream flickerOrder;
};

inline fyGameController& Controller() {
    return *fyGameController::Instance();
}

}  // namespace Fendly
