/*
 * Runs the coin hunt, from coins on the map to the zibbit that the machine gives for them. A coin
 * the player touches reports its type to `SetCoin`, which shows the mounted coin of that type and
 * counts it; the third opens the zone. Standing there fills the ring, whose action runs
 * `SpawnZibbitAsync`: shake, pop out a zibbit, then clear the count and send the map coins to new
 * points. `PointDraw`, which picks those points, also serves the bots.
 */
#include "modes/dravik/world/coin_machine.h"

#include "engine/async/tweens.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/world/spawn_manager.h"
#include "modes/dravik/world/zibbit.h"

namespace Dravik {

// Draws indices until one is unused: with four points and 0 and 2 used, it repeats until it gets 1
// or 3. An empty list gives the zero vector, which callers can't tell from a real point.
Vec3 PointDraw::SetRandomStartPoint() {
    if (_botPoints.empty()) {
        Log::Warning("Fishing points list is empty or null.");
        return {};
    }
    // Must come before the draw: with every index used, the loop below would never end.
    if (_usedIndices.size() >= _botPoints.size()) {
        Log::Warning("All fishing points have been used.");
        ResetUsedPoints();
    }
    int index = 0;
    do index = Random().Range(0, static_cast<int>(_botPoints.size()));
    while ((std::ranges::find(_usedIndices, index) != std::end(_usedIndices)));
    _usedIndices.push_back(index);
    return _botPoints[index]->position();
}

void CoinOnMap::OnEnable() {
    if (CanTween) PlayIdleTween();
}

void CoinOnMap::PlayIdleTween() {
    constexpr float TurnTime = 2, BobTime = 0.8f, BobHeight = 0.2f;  // seconds, metres
    // Ends the earlier pair of tweens, so that two never drive one coin. The height is then taken
    // afresh, which makes the coin bob about the place where it was switched on.
    StopIdleTween();
    startPos = transform().position();
    Transform& coin = transform();
    rotateTween = TweenValue(*this, 0.0f, 360.0f, TurnTime, [&coin](float yaw) { coin.SetRotation(Yaw(yaw)); })
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::Forever, LoopType::Restart);
    moveTween = TweenValue(*this, 0.0f, BobHeight, BobTime,
                           [this](float height) {
                               // Only the height comes from `startPos`; x and z are read on each
                               // step, so the bob doesn't undo a sideways move.
                               const Vec3 position = transform().position();
                               transform().SetPosition({position.x, startPos.y + height, position.z});
                           })
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void CoinOnMap::StopIdleTween() {
    rotateTween.Kill();
    moveTween.Kill();
}

void CoinOnMap::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    Controller().coinMachine->SetCoin(type);
    object().SetActive(false);
    PlaySound(Dk_SoundType::Coin);
}

void CoinMachine::OnWake() {
    eff->SetActive(false);
    if (machineVisual) {
        // The rest pose is kept before any shake has touched it, since each shake starts from it
        // and returns to it.
        originalLocalPos = machineVisual->localPosition();
        originalLocalRot = machineVisual->localRotation();
    }
}

void CoinMachine::OnEnable() {
    // Paired with the removal in `OnDisable`, so the ring calls the machine only while it is
    // enabled.
    progressReward->action.Add(this, &CoinMachine::Action);
}

void CoinMachine::OnDisable() {
    progressReward->action.Remove(this);
}

void CoinMachine::OnStart() {
    currentCoin = 0;
    SetInfo();
    Collider->SetEnabled(false);
    HideAllMachineCoins();
}

void CoinMachine::SetInfo() {
    txtMachine->SetText(fmt::format("Find the 3 Coins! \n ({}/3)", currentCoin));
}

void CoinMachine::HideAllMachineCoins() {
    for (const auto& coin : machineCoins) coin->object().SetActive(false);
}

// Gives a null reference when no mounted coin has the type.
Ref<CoinOnMap> CoinMachine::GetMachineCoinByType(CoinType type) const {
    const auto coin = std::ranges::find_if(machineCoins, [type](const auto& mounted) { return mounted->type == type; });
    return coin == machineCoins.end() ? Ref<CoinOnMap>{} : *coin;
}

void CoinMachine::ShowEffectZone() {
    Collider->SetEnabled(true);
    eff->SetActive(true);
}

void CoinMachine::SetCoin(CoinType type) {
    const auto mounted = GetMachineCoinByType(type);
    // A type with no mounted coin is ignored and doesn't raise the count.
    if (!mounted) return;
    mounted->object().SetActive(true);
    // The count goes up before the test, so the third coin makes it 3 and opens the zone.
    if (++currentCoin > 2) ShowEffectZone();
    SetInfo();
}

void CoinMachine::OnTriggerEnter(Engine::Collider& other) {
    if (other.HasTag(Tags::Player)) progressReward->StartFillAsync();
}

void CoinMachine::OnTriggerExit(Engine::Collider& other) {
    if (other.HasTag(Tags::Player)) progressReward->StopFillAsync();
}

void CoinMachine::Action() {
    Run(SpawnZibbitAsync());
}

Task CoinMachine::SpawnZibbitAsync() {
    // The flag stays set across the waits below, so a ring that fills again during the shake or
    // the pop starts no second spawn.
    if (isSpawning) co_return;
    isSpawning = true;
    Collider->SetEnabled(false);
    eff->SetActive(false);
    co_await PlayMachineShakeEffect();

    const Vec3 from = pointSpawnZibbit->position();
    // Can be null when the draw finds no locked kind. The pop is then skipped, but the round still
    // starts over below.
    dkZibbit = Controller().mapManager->spawnManager->SpawnFromRocket(from, false);
    if (dkZibbit) {
        Transform& zibbit = dkZibbit->transform();
        zibbit.SetPosition(from);
        zibbit.SetLocalScale(startScale);
        // Growth and slide run together for 0.4 seconds: from 0.2 to full size, while moving 2.5
        // metres along the spawn point's right.
        const Sequence pop =
            Sequence(*dkZibbit)
                .Append(ScaleTo(zibbit, endScale, zibbitPopDuration).SetEase(Ease::OutBack))
                .Join(MoveTo(zibbit, from + pointSpawnZibbit->right() * zibbitPopDistance, zibbitPopDuration)
                          .SetEase(Ease::OutCubic));
        co_await pop;
    }
    // Reached only after the pop has ended, so the mounted coins stay on show until the zibbit is
    // out.
    currentCoin = 0;
    SetInfo();
    HideAllMachineCoins();
    Controller().mapManager->spawnCoinManager->ResetSpawnedCoins();
    isSpawning = false;
}

Task CoinMachine::PlayMachineShakeEffect() {
    if (!machineVisual) co_return;
    Transform& visual = *machineVisual;
    // A shake cut short could leave the machine tilted, so old tweens end and the rest pose is
    // restored first.
    KillTweens(visual);
    visual.SetLocalPosition(originalLocalPos);
    visual.SetLocalRotation(originalLocalRot);
    // Each tilt is measured from the rest rotation and not from the current one, so errors don't
    // add up.
    const auto tilt = [&](float degrees) {
        return LocalRotateTo(visual, originalLocalRot * AngleAxis(degrees, Axis::Forward), shakeStepDuration)
            .SetEase(Ease::InOutSine);
    };
    Sequence shake(visual);
    // With a count of 2 and an angle of 3 the tilts are 3, -3, 3, -3 and a last 0: five steps of
    // 0.08 seconds, 0.4 in all.
    for (int i = 0; i < shakeCount; ++i) shake.Append(tilt(shakeAngle)).Append(tilt(-shakeAngle));
    shake.Append(tilt(0));
    co_await shake;
}

void SpawnCoinManager::SpawnCoinOnce() {
    // Coins are made once; later rounds reuse those in `allCoins`.
    if (!allCoins.empty()) return;
    Log::Info("SpawnCoinOnce");
    for (const CoinType type : EnumValues<CoinType>()) {
        const Vec3 point = listPointCoin->SetRandomStartPoint();
        const auto coin = Pool().InstantiateCoin(type, point);
        if (!coin) continue;
        coin->transform().SetPosition(point);
        coin->transform().SetRotation({});
        // `allCoins` keeps the coins for good, while `spawnedCoins` is emptied at each reset and
        // filled again as they come out.
        allCoins.push_back(coin);
        spawnedCoins.push_back(coin);
    }
}

void SpawnCoinManager::ResetSpawnedCoins() {
    spawnedCoins.clear();
    for (const auto& coin : allCoins) {
        // Drawn now and not in the delayed call, so each coin's point is settled before it is
        // hidden.
        const Vec3 point = listPointCoin->SetRandomStartPoint();
        Log::Info("spawnPos : +({}, {}, {})", point.x, point.y, point.z);
        // Moved first and then switched on, so that it bobs about its new point.
        coin->object().SetActive(false);
        After(0.1f, [this, coin, point] {
            // The coin may have gone during the delay.
            if (!coin) return;
            coin->transform().SetPosition(point);
            coin->transform().SetRotation({});
            coin->object().SetActive(true);
            // Two resets close together would otherwise list the same coin twice.
            if (!(std::ranges::find(spawnedCoins, coin) != std::end(spawnedCoins))) spawnedCoins.push_back(coin);
        });
    }
}

}  // namespace Dravik
