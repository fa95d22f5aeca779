#pragma once

#include <optional>
#include <vector>

#include "core/namespaces.h"

namespace TessarGame::Core::Runtime::Pool {

/// Which `IFastPoolItem` components hear that their copy was taken or returned.
enum class PoolItemNotificationType {
    None,
    Interface,         // those on the copy's root
    SendMessage,       // the same
    BroadcastMessage,  // those in its whole tree
};

/// A component that wants to know when its object is reused. A newly made copy is not told that it was taken.
class IFastPoolItem {
public:
    virtual ~IFastPoolItem() = default;
    virtual void OnFastInstantiate() = 0;
    virtual void OnFastDestroy() = 0;
};

struct FastPoolSettings {
    AnyTemplate sourcePrefab;
    bool WarmOnLoad = true;  // preloaded copies do not wake until they are first taken
    int PreloadCount = 0;
    int Capacity = 0;             // most copies kept; 0: no limit
    std::optional<int> customID;  // the pool's key; without one, the template's id
    PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
    bool ParentOnCache = false;  // returned copies move under the manager
};

/// Copies of one template. A returned copy is deactivated and kept; the last one returned is the next one taken.
class FastPool : public Owner {
public:
    /// `root` is the manager's own transform.
    FastPool(FastPoolSettings settings, Ref<Transform> root);

    int ID() const { return settings.customID.value_or(settings.sourcePrefab.id()); }
    bool IsValid() const { return static_cast<bool>(settings.sourcePrefab); }
    const std::string& Name() const { return settings.sourcePrefab.name(); }
    int Cached() const { return static_cast<int>(cache.size()); }

    /// An active copy, or its component `T`. The pose is local; without a parent, a reused copy keeps the one it had.
    template <class T = Object>
    Ref<T> FastInstantiate(Vec3 position, Quat rotation = {}, Ref<Transform> parent = {}) {
        if constexpr (std::is_same_v<T, Object>) {
            return Take(position, rotation, parent);
        } else {
            return Take(position, rotation, parent).template Find<T>();
        }
    }

    template <class T = Object>
    Ref<T> FastInstantiate(Ref<Transform> parent = {}) {
        return FastInstantiate<T>(Vec3{}, Quat{}, parent);
    }

    /// Takes a copy back. One that is already back is left alone.
    void FastDestroy(Ref<Object> copy);
    void FastDestroy(Ref<Component> component) { FastDestroy(component ? Ref(component->object()) : nullptr); }

    void ClearCache();

    /// Lets go of a cached copy that is about to be destroyed, so that it is never handed out again.
    void Forget(const Object& copy) {
        std::erase_if(cache, [&copy](const Ref<Object>& held) { return held.Get() == &copy; });
    }

    /// Destroys one cached copy a frame.
    Task CoClearCache();

private:
    void Init();
    Object& Take(Vec3 position, Quat rotation, Ref<Transform> parent);
    void DestroyTop();
    void Notify(Object& copy, void (IFastPoolItem::*hook)()) const;

    FastPoolSettings settings;
    Ref<Transform> parentTransform;
    std::vector<Ref<Object>> cache;
};

}  // namespace TessarGame::Core::Runtime::Pool
