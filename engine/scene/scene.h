#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// Root objects that are loaded and destroyed together.
class Scene final : public Owner {
public:
    const std::string& name() const { return sceneName; }

    /// A new root.
    Object& Add(std::string name, Vec3 position = {}, Quat rotation = {});

    int rootCount() const { return static_cast<int>(rootList.size()); }
    Object& root(int index) const { return *rootList.at(index); }

private:
    friend class Object;
    friend class World;

    explicit Scene(std::string name) : sceneName(std::move(name)) {}

    std::string sceneName;
    std::vector<std::unique_ptr<Object>> rootList;
};

namespace Scenes {

/// The scene that was loaded last. New objects without a parent go into it.
Scene& Current();

/// The scene that has been loaded longest: additive scenes come and go beside it.
Scene& Oldest();

/// The loaded scene of that name, if any.
Ref<Scene> Named(std::string_view name);

/// Visits every object of every loaded scene, depth first. The visit must not change the tree.
void ForEachObject(const std::function<void(Object&)>& visit, Inactive inactive = Inactive::Skip);

/// These searches walk every loaded scene: keep the result rather than asking each frame.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    ForEachObject([&](Object& object) { std::ranges::copy(object.FindAll<T>(), std::back_inserter(found)); }, inactive);
    return found;
}

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    ForEachObject([&](Object& object) { found = found ? found : object.Find<T>(); }, inactive);
    return found;
}

/// Active objects only.
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
Ref<Object> FindWithTag(std::string_view tag);

}  // namespace Scenes
}  // namespace Engine
