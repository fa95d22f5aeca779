#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/pool/fast_pool.h"

namespace TessarGame::Core::Runtime::Pool {

/// Holds every pool, keyed by its template's id or by an id of the caller's own.
///
/// No scene needs to hold one: the first request makes it in the oldest loaded scene, so the hub and the mode beside it
/// share it and it goes with the next single load. Keep a template and pass the same one each time: calling its recipe
/// function again makes another template, with another pool.
class FastPoolManager : public Component {
public:
    /// Set up when the manager wakes.
    std::vector<FastPoolSettings> predefinedPools;

    static Ref<FastPoolManager> Instance();

    /// A pool that already exists is returned as it is.
    static Ref<FastPool> CreatePool(const FastPoolSettings& settings);
    static Ref<FastPool> CreatePool(const AnyTemplate& source, bool warmOnLoad, int preloadCount, int capacity);
    static Ref<FastPool> CreatePool(int id, const AnyTemplate& source, bool warmOnLoad, int preloadCount, int capacity);

    /// The same, without a complaint about an empty template.
    static Ref<FastPool> CreatePoolC(const AnyTemplate& source, bool warmOnLoad, int preloadCount, int capacity);
    static void CreatPoolIfNotExisted(const AnyTemplate& source, bool warmOnLoad, int preloadCount, int capacity);

    /// Every form creates a missing pool: with five copies for an untyped template, with none for a typed one or an id.
    static Ref<FastPool> GetPool(const AnyTemplate& source, int preloadCount = 5);
    static Ref<FastPool> GetPool(const AnyTemplate& source, bool) = delete;
    static Ref<FastPool> GetPool(int id, const AnyTemplate& source);

    template <class T>
    static Ref<FastPool> GetPool(const Template<T>& source) {
        return GetPool(source, 0);
    }

    static void DestroyPool(Ref<FastPool> pool);

    /// Empties the pools one after another, a copy a frame.
    static Task CoDestroyPoolSlowly();

    const std::map<int, std::unique_ptr<FastPool>>& Pools() const { return pools; }

private:
    static FastPoolManager& Provide();
    void OnWake() override;

    std::map<int, std::unique_ptr<FastPool>> pools;
};

/// Shortcuts that go through the pool of a template.
///
///     const auto spark = FastInstantiate(sparkTemplate, position);
///     FastDestroy(spark, sparkTemplate);
namespace FastPoolExtensions {

/// `where` is a parent, or a position with an optional rotation and parent.
template <class T, class... Where>
Ref<T> FastInstantiate(const Template<T>& source, Where&&... where) {
    return FastPoolManager::GetPool(source)->template FastInstantiate<T>(where...);
}

template <class... Where>
Ref<Object> FastInstantiate(const AnyTemplate& source, Where&&... where) {
    return FastPoolManager::GetPool(source)->FastInstantiate(where...);
}

template <class... Where>
Ref<Object> FastInstantiate(int poolId, const AnyTemplate& source, Where&&... where) {
    return FastPoolManager::GetPool(poolId, source)->FastInstantiate(where...);
}

/// `copy` is an object or one of its components.
template <class Copy, std::derived_from<AnyTemplate> Source>
void FastDestroy(Copy&& copy, const Source& source) {
    if (const auto pool = FastPoolManager::GetPool(source)) pool->FastDestroy(copy);
}

template <class Copy>
void FastDestroy(Copy&& copy, Ref<FastPool> pool) {
    pool->FastDestroy(copy);
}

template <class Copy>
void FastDestroy(Copy&& copy, int poolId) {
    if (const auto pool = FastPoolManager::GetPool(poolId, {})) pool->FastDestroy(copy);
}

}  // namespace FastPoolExtensions
}  // namespace TessarGame::Core::Runtime::Pool
