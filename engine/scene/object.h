#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/transform.h"

namespace Engine {

class BuiltInComponent;
class Component;
class Scene;

/// Which pose an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a tag, a layer, a pose, children and components.
class Object final : public Transform {
public:
    ~Object() override;

    const std::string& name() const { return objectName; }
    Object& SetName(std::string name);

    const std::string& tag() const { return objectTag; }
    bool HasTag(std::string_view tag) const { return objectTag == tag; }
    Object& SetTag(std::string tag);

    /// 0..31; a new object is on layer 0 whatever its parent's.
    int layer() const { return objectLayer; }
    Object& SetLayer(int layer);

    /// Its own switch.
    bool activeSelf() const { return switchedOn; }

    /// Switched on, as are all the objects above it.
    bool IsActive() const { return active; }

    /// The components that this affects wake, are enabled or are disabled before it returns.
    Object& SetActive(bool on);

    Scene& scene() const { return *home; }
    Ref<Object> parent() const { return static_cast<Object*>(above); }

    /// The topmost object above it, or itself.
    Object& root();

    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const Transform& ancestor) const;

    Object& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    /// Makes it the last child of `parent`, or with none a root of its scene.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);

    /// Makes it a root of `scene`, where it stands: so it lives and dies with that scene from now on.
    void MoveToScene(Scene& scene);

    int childCount() const { return static_cast<int>(childList.size()); }
    Object& child(int index) const { return *childList.at(index); }

    /// A copy of the list, so the loop over it may reparent or destroy.
    std::vector<Ref<Object>> children() const;

    /// The first object of that name below it, depth first, active or not.
    Ref<Object> FindChild(std::string_view name) const;

    int siblingIndex() const;

    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Inside a recipe the component wakes with the rest of the tree; on a live object, before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// Its first component of that class or interface, enabled or not.
    template <class T>
    Ref<T> Find() const {
        return Cast<T>(FirstComponent(Is<T>));
    }

    /// The same, for a component that must be there: a missing one is a fault.
    template <class T>
    T& Get() const {
        return *Find<T>();
    }

    /// In itself, active or not, and then below it, depth first.
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FirstComponentBelow(Is<T>, inactive));
    }

    /// In itself and then upwards.
    template <class T>
    Ref<T> FindInParents() const {
        return Cast<T>(FirstComponentAbove(Is<T>));
    }

    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        FirstComponent(Collect(found));
        return found;
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        FirstComponentBelow(Collect(found), inactive);
        return found;
    }

    /// In the order in which they were added. Adding or destroying one invalidates the span.
    std::span<const std::unique_ptr<Component>> components() const { return componentList; }

    /// Destroys it and all below it at the end of the frame. Until then it lives and runs as before.
    void Destroy();

    /// Destroys it after that much scaled time.
    void Destroy(float delay);

    /// Every `Ref` to it is empty when this returns; its memory stays until the end of the frame.
    void DestroyNow();

    /// Makes it a root that no scene load destroys.
    void KeepAcrossLoads();

private:
    friend class Component;
    friend class Scene;
    friend class Transform;
    friend class World;

    using Siblings = std::vector<std::unique_ptr<Object>>;
    using Test = std::function<bool(Component&)>;

    Object(std::string name, Scene& scene);

    template <class T>
    static bool Is(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }

    template <class T>
    static Ref<T> Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    static Test Collect(std::vector<Ref<T>>& found) {
        return [&found](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
            return false;
        };
    }

    Component* FirstComponent(const Test& test) const;
    Component* FirstComponentBelow(const Test& test, Inactive inactive) const;
    Component* FirstComponentAbove(const Test& test) const;

    void Attach(std::unique_ptr<Component> component);
    Siblings& siblings() const;
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object* parent, Scene& scene, Keep keep);
    void EnterScene(Scene& scene);
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Component*>& affected);

    std::string objectName;
    std::string objectTag;
    int objectLayer = 0;
    bool switchedOn = true;
    bool active = true;
    bool dying = false;
    Scene* home;
    Siblings childList;
    std::vector<std::unique_ptr<Component>> componentList;
    std::vector<BuiltInComponent*> builtIns;
};

}  // namespace Engine
