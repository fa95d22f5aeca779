#pragma once

#include <string_view>
#include <vector>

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

    /// Makes this copy the instance, or takes it away when there already is one. `copies` are all that have been
    /// made of the class, so that waking need not search every object of the scenes for them.
    void Settle(Ref<SingletonBase>& instance, std::vector<Ref<SingletonBase>>& copies, bool survivesLoads);
};

/// A component of which one copy lives. The first to wake is kept; a later one is destroyed with its whole object.
template <class T>
class Singleton : public SingletonBase {
public:
    static constexpr SingletonAttribute Attribute{};

    /// Empty until a copy has woken and after it is destroyed. Never creates one.
    static Ref<T> Instance() { return static_cast<T*>(Stored().Get()); }

protected:
    Singleton() { Known().copies.emplace_back(*this); }

    static Ref<SingletonBase>& Stored() { return Known().instance; }

private:
    struct Slot {
        Ref<SingletonBase> instance;
        std::vector<Ref<SingletonBase>> copies;  // those destroyed read as empty until the next wake clears them
    };

    static Slot& Known() { return PerRun<Slot>(); }

    void OnWake() final { Settle(Stored(), Known().copies, T::Attribute.IsDontDestroy); }
};

/// Recipes can fill fields of any type, so managers with maps among their settings need nothing more.
template <class T>
using SerializedSingleton = Singleton<T>;

}  // namespace TessarGame::Core::Runtime::Singleton
