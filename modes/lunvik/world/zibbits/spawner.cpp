/*
 * Keeps the zone stocked: it draws types by weight, takes a copy of each from the pool, stands it
 * on a point chosen by rarity, and replaces the whole batch when the timer runs out. The weights
 * are loaded on enable, and spawning refuses to run without them. A sweep first frees batch
 * members from the player and the rivals, then shrinks the batch back into the pool and releases
 * the points. Membership in listZibbitChars decides what a sweep takes, so dropping an entry from
 * it spares that zibbit.
 */
#include "modes/lunvik/world/zibbits/spawner.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/map_manager.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rivals/bot.h"

namespace Lunvik {

Vec3 ListPointSpawn::SetRandomStartPoint() {
    if (_botPoints.empty()) {
        Log::Info("Fishing points list is empty or null.");
        return {};
    }
    const int count = static_cast<int>(_botPoints.size());
    // Every point is taken: one is shared rather than none given, or the draw would never end.
    if (IsFull()) return _botPoints[Random().Range(0, count)]->position();
    // Drawing among the free indices needs one draw and no retries. With four points and 0 and 2
    // used, free holds 1 and 3; the draw picks a place in free, and that place gives the point.
    std::vector<int> free;
    for (int index = 0; index < count; ++index) {
        if (std::ranges::find(_usedIndices, index) == _usedIndices.end()) free.push_back(index);
    }
    const int picked = free[Random().Range(0, static_cast<int>(free.size()))];
    _usedIndices.push_back(picked);
    return _botPoints[picked]->position();
}

// Gives the position in listPointSpawns, which therefore has to be filled in this order. Epic and
// Legend share a band, and rarities not named here fall into band 0.
int SpawnZibbitManager::ListIndex(RarityType rarity) {
    switch (rarity) {
        case RarityType::Epic:
        case RarityType::Legend: return 1;
        case RarityType::Mythic: return 2;
        case RarityType::ZibbitGod: return 3;
        case RarityType::Secret: return 4;
        default: return 0;
    }
}

Ref<ListPointSpawn> SpawnZibbitManager::GetPointListByRaritySafe(RarityType rarity) const {
    const int index = ListIndex(rarity);
    // With three lists, a ZibbitGod (index 3) gets null here, as does a hole in the list; the
    // caller has to check.
    if (index >= std::ssize(listPointSpawns) || !listPointSpawns[index]) {
        Log::Error("No spawn point list for rarity: {}", rarity);
        return {};
    }
    return listPointSpawns[index];
}

void SpawnZibbitManager::InitSpawnRandom() {
    spawnRandom = WeightedRandomizer<LVZibbitType>(LVZibbitCount);
    // Stays false if the table is empty, and SpawnLVZibbit then does nothing but log.
    hasRandomizer = false;
    const auto& rows = GameManager02::Instance()->tables.rawLVZibbitData.rawLVZibbits;
    if (rows.empty()) return Log::Info("rawLVZibbits list is null or empty!");
    // Rows and types are matched by position, so the shorter of the two sets the limit. With 40
    // rows and 50 types, types 40 to 49 get no weight.
    const int count = std::min<int>(LVZibbitCount, static_cast<int>(rows.size()));
    for (int index = 0; index < count; ++index) {
        const auto type = static_cast<LVZibbitType>(index);
        if (!IsTree(type)) spawnRandom.AddOrUpdateValue(type, rows[index].ApearRate);
    }
    if (count < LVZibbitCount) {
        Log::Info("rawLVZibbits count ({}) < enum count ({}). Some enum values have no weight!", count, LVZibbitCount);
    }
    hasRandomizer = true;
}

void SpawnZibbitManager::OnStart() {
    SpawnLVZibbit();
    // Each zibbit's own countdown starts from the same TimeDie, which keeps the labels in step
    // with the sweep.
    timeSpawn = GameManager02::Instance()->gameConfig.TimeDie;
}

void SpawnZibbitManager::SpawnLVZibbit() {
    if (!hasRandomizer) return Log::Info("spawnRandom is null!");
    if (!parentZibbit) return Log::Info("parentZibbit is null!");
    // A skipped draw is not repeated, so a batch can be smaller than numberSpawn.
    for (int draw = 0; draw < numberSpawn; ++draw) {
        const LVZibbitType type = spawnRandom.GetRandom();
        if (IsTree(type)) continue;
        const auto zibbit = Pool().InstantiateZibbitChar(type, {});
        if (!zibbit) {
            Log::Info("InstantiateZibbitChar returned null for type: {}", type);
            continue;
        }
        zibbit->object().SetName(EnumName(type));
        // Listed before its point is looked up, so a zibbit without a point list is still returned
        // to the pool by the next sweep.
        listZibbitChars.push_back(zibbit);
        // The call made from the zibbit's OnEnable waits for its settling time; this one fills in
        // the data and label at once.
        zibbit->SetInfor();
        const auto points = GetPointListByRaritySafe(zibbit->GetRarity());
        if (!points) continue;
        zibbit->transform().SetPosition(points->SetRandomStartPoint());
        zibbit->transform().SetLocalScale(0);
        ScaleTo(zibbit->transform(), 1, 0.5f).SetEase(Ease::OutBack);
        zibbit->object().SetParent(parentZibbit);
    }
}

void SpawnZibbitManager::OnUpdate() {
    if (timeSpawn > 0) {
        timeSpawn -= Time::Delta();
        return;
    }
    ClearLVZibbit();
    SpawnLVZibbit();
    timeSpawn = GameManager02::Instance()->gameConfig.TimeDie;
}

void SpawnZibbitManager::ClearLVZibbit() {
    // Both steps test against the list, so they must come before it is cleared. They also come
    // before the shrinking, so that nobody is left holding a zibbit on its way to the pool.
    HideZibbitWhenStealing();
    FreeBotsHoldingTheBatch();
    for (const auto& zibbit : listZibbitChars) {
        if (!zibbit) continue;
        // Ends a pop-in that may still be running, which would pull the scale the other way.
        KillTweens(zibbit->transform());
        // The callback keeps its own reference, because the list is emptied long before the 0.4
        // seconds are over.
        ScaleTo(zibbit->transform(), 0, 0.4f).SetEase(Ease::InBack).OnComplete(zibbit.Get(), [zibbit] {
            Pool().DestroyZibbitChar(zibbit);
        });
    }
    for (const auto& points : listPointSpawns) points->ResetUsedPoints();
    listZibbitChars.clear();
}

bool SpawnZibbitManager::Contains(const ZibbitChar& zibbit) const {
    return std::ranges::any_of(listZibbitChars, [&](const auto& entry) { return entry.Get() == &zibbit; });
}

// The sweep takes exactly the batch. A player holding one of it is freed first; a load that is no longer the
// batch's (carried out of the zone, or taken from a home) stays in the hands, and a pick target of the batch goes.
void SpawnZibbitManager::HideZibbitWhenStealing() {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController) return;
    auto& action = controller->PlayerAction();
    const bool holdsBatch = action.stealing && action.zibbitChar && Contains(*action.zibbitChar);
    if (holdsBatch) {
        // Back under the zone's parent, it shrinks where it is instead of following the player.
        action.zibbitChar->object().SetParent(parentZibbit);
        action.HideZibbitWhenStealing();
    } else if (!action.stealing) {
        // Here the zibbit is only on offer, not held: the offer and its button go before the
        // target does.
        if (action.zibbitChar && Contains(*action.zibbitChar)) {
            action.ClearPickZibbit();
            Hud().stealZibbitBtn->SetActive(false);
        }
        if (!action.StealedNotDrop) action.HideZibbitWhenStealing();
    }
}

// A rival carrying one of the batch lets it go where it is (the sweep takes it), walks at its own speed again, and
// chooses what to do next a moment later.
void SpawnZibbitManager::FreeBotsHoldingTheBatch() {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_mapManager || !controller->_mapManager->spawnBotManager) return;
    for (const auto& bot : controller->_mapManager->spawnBotManager->ListBot) {
        if (!bot || !bot->stealing || !bot->curZibbit || !Contains(*bot->curZibbit)) continue;
        bot->stealing = false;
        bot->SetSpeed(bot->orginalSpeed);
        bot->SetCarryAnim(false);
        bot->curZibbit->object().SetParent(parentZibbit);
        bot->curZibbit = nullptr;
        After(0.1f, [bot] {
            // Checked again because the rival may have gone or been switched off during the delay.
            if (bot && bot->object().IsActive()) bot->ChangeState(BotBehaviorSelector::ChooseBehavior(*bot));
        }).Unscaled();
    }
}

void SpawnZibbitManager::RemoveInList(Ref<ZibbitChar> zibbit) {
    // Does nothing if the zibbit is not listed. Its point stays marked as used until the next
    // sweep resets the points.
    std::erase(listZibbitChars, zibbit);
}

}  // namespace Lunvik
