#include "core/singleton.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace TessarGame::Core::Runtime::Singleton {
namespace {

/// Where an object comes in a walk of all loaded scenes, depth first: the scene, then the place at each level down.
std::vector<int> PlaceInScenes(const Object& object) {
    std::vector<int> place;
    const Object* at = &object;
    for (Ref<Object> parent = at->parent(); parent; at = parent.Get(), parent = parent->parent()) {
        int index = 0;
        while (&parent->child(index) != at) ++index;
        place.push_back(index);
    }
    const Scene& scene = at->scene();
    int root = 0;
    while (&scene.root(root) != at) ++root;
    place.push_back(root);
    const auto& scenes = TheWorld().scenes();
    place.push_back(static_cast<int>(std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get) - scenes.begin()));
    std::ranges::reverse(place);
    return place;
}

bool IsLoaded(const Scene& scene) {
    return std::ranges::any_of(TheWorld().scenes(), [&](const auto& each) { return each.get() == &scene; });
}

/// The objects of the active copies in the loaded scenes, other than the kept one's and those above it, in the order
/// of a walk of the scenes.
void DestroyOtherCopies(Component& kept, std::vector<Ref<SingletonBase>>& copies) {
    std::erase_if(copies, [](const Ref<SingletonBase>& copy) { return !copy; });
    std::vector<Ref<Object>> others;
    for (const auto& copy : copies) {
        Object& object = copy->object();
        if (!object.IsActive() || !IsLoaded(object.scene()) || kept.object().IsWithin(object)) continue;
        if (std::ranges::find(others, &object, &Ref<Object>::Get) == others.end()) others.emplace_back(object);
    }
    if (others.empty()) return;
    if (others.size() > 1) std::ranges::sort(others, {}, [](const Ref<Object>& each) { return PlaceInScenes(*each); });

    Log::Warning(
        "There is more than one instance of Singleton of type \"{}\". Keeping the first. Destroying the others.",
        TypeName(typeid(kept)));
    for (const auto& other : others) {
        if (other) other->DestroyNow();
    }
}

}  // namespace

void SingletonBase::Settle(Ref<SingletonBase>& instance, std::vector<Ref<SingletonBase>>& copies, bool survivesLoads) {
    if (instance && instance != this) {
        SetEnabled(false);  // it was never set up, so it must not run in the frame that it has left
        object().Destroy();
        return;
    }
    instance = this;
    DestroyOtherCopies(*this, copies);
    if (survivesLoads) object().KeepAcrossLoads();
    Init();
}

}  // namespace TessarGame::Core::Runtime::Singleton
