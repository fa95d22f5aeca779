#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/component.h"

namespace Engine {

/// Where a new copy goes. The pose is local to the parent; without one the copy is a root of the current scene.
struct Placement {
    Vec3 position;
    Quat rotation;
    Ref<Transform> parent;
    bool active = true;  // false: nothing in it wakes until it is activated
};

/// A named recipe for a tree of objects, whatever its type. Copies of this value are the same template.
class AnyTemplate {
public:
    AnyTemplate() = default;
    AnyTemplate(std::string name, std::function<void(Object&)> recipe);

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const AnyTemplate&) const = default;

    /// Different for every template of a run; 0 for an empty one.
    int id() const;
    const std::string& name() const;

    /// Runs the recipe on a new root, then wakes the tree. An empty template is a fault.
    Object& Instantiate(const Placement& placement = {}) const;

private:
    struct Shared;
    const Shared& Checked() const;

    std::shared_ptr<const Shared> shared;
};

/// A template whose recipe puts a `T` on the root and returns it, so the compiler checks the wiring.
///
///     Template<Guard> GuardTemplate(Color coat) {
///         return {"Guard", [=](Object& root) -> Guard& {
///             auto& guard = root.Add<Guard>();
///             guard.holdPoint = root.AddChild("HoldPoint", {0, 2, 0});
///             return guard;
///         }};
///     }
template <class T>
class Template : public AnyTemplate {
public:
    Template() = default;

    template <class Recipe>
        requires std::convertible_to<std::invoke_result_t<Recipe, Object&>, T&>
    Template(std::string name, Recipe recipe) : AnyTemplate(std::move(name), std::move(recipe)) {}

    T& Instantiate(const Placement& placement = {}) const {
        const auto made = AnyTemplate::Instantiate(placement).template Find<T>();
        return *made;
    }
};

/// Runs a one-off recipe on live objects: what it adds wakes when it has finished, with its fields set.
void Build(const std::function<void()>& recipe);

}  // namespace Engine
