/*
 * Hands out copies of a template and keeps returned ones in a stack for reuse. Preloading goes
 * through the same return path as ordinary use, so capacity, parenting and notification apply to
 * it as well. Entries are weak: a cached copy destroyed elsewhere leaves an empty one, which is
 * dropped when it comes to the top.
 */
#include "core/pool/fast_pool.h"

namespace TessarGame::Core::Runtime::Pool {

FastPool::FastPool(FastPoolSettings settings, Ref<Transform> root)
    : settings(std::move(settings)), parentTransform(root) {
    Init();
}

void FastPool::Init() {
    if (!IsValid()) return Log::Error("Creating pool with null prefab!");
    for (int i = 0; i < settings.PreloadCount; ++i) {
        // With a Capacity of 3 and a PreloadCount of 5, the fourth and fifth copies are destroyed
        // as soon as they are made.
        FastDestroy(settings.sourcePrefab.Instantiate({.active = !settings.WarmOnLoad}));
    }
}

Object& FastPool::Take(Vec3 position, Quat rotation, Ref<Transform> parent) {
    while (!cache.empty()) {
        Object* const copy = cache.back().Get();
        cache.pop_back();
        if (!copy) {
            Log::Warning("The pool with the {} prefab contains null entry. Don't destroy cached items manually!",
                         Name());
            continue;
        }
        copy->SetLocalPose(position, rotation);
        // Keeps the local pose just set, so position and rotation count relative to the new
        // parent.
        if (parent) copy->SetParent(parent, Keep::LocalPose);
        copy->SetActive(true);
        Notify(*copy, &IFastPoolItem::OnFastInstantiate);
        return *copy;
    }
    Object& copy = settings.sourcePrefab.Instantiate({position, rotation, parent, !settings.WarmOnLoad});
    return settings.WarmOnLoad ? copy.SetActive(true) : copy;
}

void FastPool::FastDestroy(Ref<Object> copy) {
    if (!copy) return Log::Warning("Attempt to destroy a null object");
    // A copy cached twice would later be handed to two takers.
    if (std::ranges::find(cache, copy) != cache.end()) return;
    if (settings.Capacity > 0 && Cached() >= settings.Capacity) return copy->Destroy();

    // Cached before the hooks run, so a hook that returns the same copy again is stopped by the
    // search above.
    cache.push_back(copy);
    if (settings.ParentOnCache) copy->SetParent(parentTransform, Keep::LocalPose);
    Notify(*copy, &IFastPoolItem::OnFastDestroy);
    // A hook may have destroyed the copy.
    if (copy) copy->SetActive(false);
}

void FastPool::Notify(Object& copy, void (IFastPoolItem::*hook)()) const {
    if (settings.NotificationType == PoolItemNotificationType::None) return;
    const bool wholeTree = settings.NotificationType == PoolItemNotificationType::BroadcastMessage;
    for (const auto& item : wholeTree ? copy.FindAllInChildren<IFastPoolItem>() : copy.FindAll<IFastPoolItem>()) {
        if (item) std::invoke(hook, *item);
    }
}

void FastPool::DestroyTop() {
    if (cache.empty()) return;
    if (cache.back()) cache.back()->Destroy();
    cache.pop_back();
}

void FastPool::ClearCache() {
    while (!cache.empty()) DestroyTop();
}

Task FastPool::CoClearCache() {
    while (!cache.empty()) {
        // The cache can be emptied during this wait, which DestroyTop tolerates. Copies returned
        // meanwhile are destroyed as well, since the loop runs until nothing is left.
        co_await EndOfFrame();
        DestroyTop();
    }
}

}  // namespace TessarGame::Core::Runtime::Pool
