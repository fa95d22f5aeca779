/*
 * Fills spawn points near the player and living rivals with zibbits, and takes back wild ones that
 * everybody has left behind. One routine does it: each tick gathers the positions of those
 * present, despawns, then spawns a limited number. A point's `occupant` is the shared record of
 * what stands where; pick-up and expiry events clear it between ticks, and the despawn pass clears
 * what they did not.
 */
#include "modes/vannoch/world/zibbits/zibbit_spawner.h"

#include <map>

#include "modes/vannoch/events.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/rivals/bot_controller.h"
#include "modes/vannoch/rivals/bot_spawner.h"

namespace Vannoch {

namespace {

bool IsNearAny(Vec3 position, const std::vector<Vec3>& anchors, float radius) {
    // Compares squares, which spares a root: a radius of 30 tests against 900, and the edge counts
    // as near. With no anchors the answer is false, so nothing spawns and the wild ones are taken
    // back.
    return std::ranges::any_of(anchors,
                               [&](Vec3 anchor) { return LengthSquared(anchor - position) <= radius * radius; });
}

}  // namespace

void Vh_ZibBitSpawnController::OnWake() {
    ListenAlways(this, [this](const EventHolder::ZibBitPickedUpEvent& event) { HandleRemoveMonster(event.ZibBitObj); });
    ListenAlways(this, [this](const EventHolder::ZibBitExpiredEvent& event) { HandleRemoveMonster(event.ZibBitObj); });
}

void Vh_ZibBitSpawnController::OnStart() {
    // The later loops dereference every point without a test, so empty entries must go first.
    std::erase(allSpawnPoints, nullptr);
    if (allSpawnPoints.empty()) Log::Warning("[ZibBitSpawn] Không có điểm spawn nào được gán thủ công!");
    BuildRandomizers();
    Run(TickRoutine());
}

void Vh_ZibBitSpawnController::BuildRandomizers() {
    for (const auto& row : Game().rawZibbitData.vhRawZibbits) {
        // The lookup creates an entry even when the row is then turned down. That is how a rarity
        // with rows but no usable one gets its warning below.
        auto& randomizer = rarityRandomizers[row.RarityType];
        if (row.takeData && row.ZibbitType != ZibbitType::None && row.Rate > 0)
            randomizer.AddOrUpdateValue(row.ZibbitType, row.Rate);
    }
    for (const auto& [rarity, randomizer] : rarityRandomizers) {
        if (!randomizer.ElementList().empty()) continue;
        Log::Warning("[ZibBitSpawn] Rarity {} không có zibbit nào hợp lệ (takeData=true & Rate>0)", rarity);
    }
}

Task Vh_ZibBitSpawnController::TickRoutine() {
    co_await Seconds(startDelay);
    const double start = Time::Now();
    while (true) {
        const auto elapsed = static_cast<float>(Time::Now() - start);
        const float warmth = elapsed < warmupDuration ? elapsed / warmupDuration : 1;
        const Anchors anchors = FindAnchors();
        // Despawning first frees points and lowers the counts, so that the same tick can fill them
        // again.
        Despawn(anchors);
        // With the default 5 for both settings, the limit is 1 at the start, 3 after 2.5 seconds
        // and 5 from 5 seconds on.
        Spawn(anchors, static_cast<int>(std::ceil(static_cast<float>(maxSpawnPerTick - 1) * warmth + 1)));
        co_await Seconds(checkInterval);
    }
}

Vh_ZibBitSpawnController::Anchors Vh_ZibBitSpawnController::FindAnchors() const {
    Anchors anchors;
    if (const auto player = Level().player) anchors.push_back(player->transform().position());
    for (const auto& bot : Level().aiPlayerController->GetActiveBots()) {
        if (!bot->isDead) anchors.push_back(bot->transform().position());
    }
    return anchors;
}

void Vh_ZibBitSpawnController::Despawn(const Anchors& anchors) {
    for (const auto& point : allSpawnPoints) {
        const auto zibbit = point->occupant;
        if (!zibbit) continue;
        if (!zibbit->object().IsActive() || zibbit->isSpawnedInSlot || zibbit->isBeingCarried) {
            // It is inactive, housed or carried, so the point only forgets it; sending it to the
            // pool here would take it from whoever has it.
            point->occupant = nullptr;
        } else if (!IsNearAny(zibbit->transform().position(), anchors, despawnRadius)) {
            // With the default radii a zibbit 35 metres away stays, though none would spawn there.
            // The gap keeps one near the edge from coming and going with every step.
            Pool().DestroyZibbitMonster(std::exchange(point->occupant, nullptr));
        }
    }
}

void Vh_ZibBitSpawnController::Spawn(const Anchors& anchors, int attempts) {
    std::map<RarityType, int> standing;
    std::vector<Ref<PosSpawnZibbitType>> candidates;
    for (const auto& point : allSpawnPoints) {
        if (point->occupant) {
            // Occupied points count towards the limit of their rarity wherever they are, near
            // somebody or not.
            ++standing[point->zibBitType];
        } else if (IsNearAny(point->transform().position(), anchors, spawnRadius)) {
            candidates.push_back(point);
        }
    }
    // Shuffles the candidates; otherwise the points listed first would use up the attempts tick
    // after tick.
    for (int n = static_cast<int>(candidates.size()); n > 1; --n)
        std::swap(candidates[n - 1], candidates[Random().Range(0, n)]);

    for (const auto& point : candidates) {
        int& count = standing[point->zibBitType];
        // A point skipped here uses no attempt. With 21 of a rarity standing and a limit of 22,
        // one more may come, and the rest of that rarity are passed over.
        if (count >= maxActiveSpawns || Random().Value() > spawnProbability) continue;
        SpawnAt(*point);
        ++count;
        if (--attempts <= 0) break;
    }
}

void Vh_ZibBitSpawnController::SpawnAt(PosSpawnZibbitType& point) {
    const ZibbitType type = rarityRandomizers[point.zibBitType].GetRandom();
    if (type == ZibbitType::None) return;
    const auto zibbit = Pool().InstantiateZibbitMonster(type, point.transform().position(), {}, true);
    if (!zibbit) return;
    point.occupant = zibbit;
    zibbit->PlaySpawnAnimation();
}

std::vector<Ref<ZibBitController>> Vh_ZibBitSpawnController::GetActiveZibBits() const {
    std::vector<Ref<ZibBitController>> wild;
    for (const auto& point : allSpawnPoints) {
        if (point->occupant && point->occupant->IsWild()) wild.push_back(point->occupant);
    }
    return wild;
}

void Vh_ZibBitSpawnController::HandleRemoveMonster(Ref<ZibBitController> zibbit) {
    const auto point = std::ranges::find_if(allSpawnPoints, [&](const auto& each) { return each->occupant == zibbit; });
    // A zibbit that no point holds is simply ignored.
    if (point != allSpawnPoints.end()) (*point)->occupant = nullptr;
}

}  // namespace Vannoch
