#pragma once

#include <string_view>

#include "core/namespaces.h"

namespace TessarGame::Core::Runtime::Singleton {

/// What a manager may declare about itself: `static constexpr SingletonAttribute Attribute{"GameManager", true};`
struct SingletonAttribute {
    std::string_view Name;       // of its object
    bool IsDontDestroy = false;  // it survives scene loads
};

/// The part of `Singleton<T>` that is the same for every `T`.
class SingletonBase : public Component {
protected:
    /// The manager's own set-up, in place of the wake hook. Only the copy that is kept runs it.
    virtual void Init() {}

    /// Makes this copy the instance, or takes it away when there already is one.
    void Settle(Ref<SingletonBase>& instance, bool (*isCopy)(const Component&), bool survivesLoads);
};

/// A component of which one copy lives. The first to wake is kept; a later one is destroyed with its whole object.
template <class T>
class Singleton : public SingletonBase {
public:
    static constexpr SingletonAttribute Attribute{};

    /// Empty until a copy has woken and after it is destroyed. Never creates one.
    static Ref<T> Instance() { return static_cast<T*>(Stored().Get()); }

protected:
    static Ref<SingletonBase>& Stored() {
        struct Slot {
            Ref<SingletonBase> instance;
        };
        return PerRun<Slot>().instance;
    }

private:
    void OnWake() final {
        const auto isCopy = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; };
        Settle(Stored(), isCopy, T::Attribute.IsDontDestroy);
    }
};

/// Recipes can fill fields of any type, so managers with maps among their settings need nothing more.
template <class T>
using SerializedSingleton = Singleton<T>;

}  // namespace TessarGame::Core::Runtime::Singleton
