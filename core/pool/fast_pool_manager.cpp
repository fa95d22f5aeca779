/*
 * Keeps the pools in a map by id and creates them on demand. The static calls reach the map
 * through Provide, which makes the manager when there is none, so even a lookup can create it.
 * Most requests end in CreatePool, which returns the existing pool for an id or builds one. A
 * pool's key is its custom id or else its template's id, the same value that FastPool::ID gives,
 * and DestroyPool relies on that match.
 */
#include "core/pool/fast_pool_manager.h"

namespace TessarGame::Core::Runtime::Pool {
namespace {

Ref<FastPoolManager>& Stored() {
    return PerRun<Ref<FastPoolManager>>();
}

}  // namespace

Ref<FastPoolManager> FastPoolManager::Instance() {
    return Stored();
}

FastPoolManager& FastPoolManager::Provide() {
    if (!Stored()) Stored() = Scenes::Oldest().Add("FastPoolManager").Add<FastPoolManager>();
    return *Stored();
}

void FastPoolManager::OnWake() {
    const auto predefined = std::exchange(predefinedPools, {});
    if (Stored() && Stored() != this) {
        return Log::Error("You cannot have more than one instance of FastPoolManager in the scene!");
    }
    // Set before the pools are built: preloading can wake components, and one that asks for a pool
    // must find this manager instead of making another.
    Stored() = this;
    for (const auto& settings : predefined) {
        auto pool = std::make_unique<FastPool>(settings, transform());
        // Read before the call below, which moves the pointer away.
        const int id = pool->ID();
        // An invalid pool is dropped without a second message, as its constructor has logged one.
        // With a repeated id the first pool stays.
        if (!pool->IsValid() || pools.try_emplace(id, std::move(pool)).second) continue;
        Log::Error(
            "FastPoolManager has a several pools with the same ID. Please make sure that all your pools have unique "
            "IDs");
    }
}

Ref<FastPool> FastPoolManager::CreatePool(const FastPoolSettings& settings) {
    if (!settings.sourcePrefab) {
        Log::Error("Creating pool with null object");
        return nullptr;
    }
    FastPoolManager& manager = Provide();
    const int id = settings.customID.value_or(settings.sourcePrefab.id());
    // Checked first because building a pool already preloads its copies. For an existing id the
    // new settings are ignored: a pool with Capacity 10 keeps it when 50 is asked for.
    if (!manager.pools.contains(id))
        manager.pools.emplace(id, std::make_unique<FastPool>(settings, manager.transform()));
    return *manager.pools.at(id);
}

Ref<FastPool> FastPoolManager::CreatePool(const AnyTemplate& source, bool warmOnLoad, int preloadCount, int capacity) {
    return CreatePool({source, warmOnLoad, preloadCount, capacity});
}

Ref<FastPool> FastPoolManager::CreatePool(int id, const AnyTemplate& source, bool warmOnLoad, int preloadCount,
                                          int capacity) {
    return CreatePool({source, warmOnLoad, preloadCount, capacity, id});
}

Ref<FastPool> FastPoolManager::CreatePoolC(const AnyTemplate& source, bool warmOnLoad, int preloadCount, int capacity) {
    return source ? CreatePool(source, warmOnLoad, preloadCount, capacity) : nullptr;
}

void FastPoolManager::CreatPoolIfNotExisted(const AnyTemplate& source, bool warmOnLoad, int preloadCount,
                                            int capacity) {
    CreatePoolC(source, warmOnLoad, preloadCount, capacity);
}

Ref<FastPool> FastPoolManager::GetPool(const AnyTemplate& source, int preloadCount) {
    if (source) return CreatePool(source, true, preloadCount, 0);
    Log::Error("Trying to get pool for null object");
    return nullptr;
}

Ref<FastPool> FastPoolManager::GetPool(int id, const AnyTemplate& source) {
    const auto& pools = Provide().pools;
    const auto found = pools.find(id);
    // The id is looked up before the template matters, so FastDestroy by id can pass an empty one.
    // If the id is unknown too, CreatePool logs an error and the result is empty.
    return found == pools.end() ? CreatePool(id, source, true, 0, 0) : *found->second;
}

void FastPoolManager::DestroyPool(Ref<FastPool> pool) {
    // Comes before the erase, which destroys the pool and with it the only list of its cached
    // copies. Copies in use are not touched.
    pool->ClearCache();
    Provide().pools.erase(pool->ID());
}

Task FastPoolManager::CoDestroyPoolSlowly() {
    // The pools are listed up front because the map may change between frames, which could
    // invalidate an iterator held across the wait. Pools destroyed meanwhile are skipped, later
    // ones are not visited, and the emptied pools stay in the map.
    std::vector<Ref<FastPool>> all;
    for (const auto& [id, pool] : Provide().pools) all.emplace_back(*pool);
    for (const auto& pool : all) {
        if (pool) co_await pool->CoClearCache();
    }
}

}  // namespace TessarGame::Core::Runtime::Pool
