/*
 * Adds roots to a scene and searches the loaded scenes. AddTree wraps its recipe as a part, and
 * AddPart either queues that or has the world build it at once. The searches by tag share one
 * depth-first walk, so their results follow the order of scenes and roots.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace Engine {
namespace {

void Visit(Object& object, const std::function<void(Object&)>& visit, Inactive inactive) {
    // An inactive object hides its whole subtree, as nothing below it can be active.
    if (inactive == Inactive::Skip && !object.IsActive()) return;
    visit(object);
    for (int i = 0; i < object.childCount(); ++i) Visit(object.child(i), visit, inactive);
}

}  // namespace

Object& Scene::Add(std::string name, Vec3 position, Quat rotation) {
    Object& root = *rootList.emplace_back(new Object(std::move(name), *this));
    root.SetLocalPose(position, rotation);
    TheWorld().NoteRearranged();
    return root;
}

void Scene::AddTree(std::string name, std::function<void(Object&)> recipe, Vec3 position, Quat rotation) {
    // The part may run after this call has returned, so it owns its name and recipe. It gives the
    // name away, so it is good for one run.
    AddPart([this, name = std::move(name), recipe = std::move(recipe), position, rotation]() mutable {
        recipe(Add(std::move(name), position, rotation));
    });
}

void Scene::AddPart(std::function<void()> part) {
    if (inSteps) return laterParts.push_back(std::move(part));
    TheWorld().Build(part);
}

Scene& Scenes::Latest() {
    return *TheWorld().scenes().back();
}

Scene& Scenes::Oldest() {
    const auto& scenes = TheWorld().scenes();
    // The lasting scene is at 0, so the oldest loaded one is at 1; with none loaded, Latest gives
    // the lasting scene.
    return scenes.size() > 1 ? *scenes[1] : Latest();
}

Ref<Scene> Scenes::Named(std::string_view name) {
    for (const auto& scene : TheWorld().scenes()) {
        if (scene->name() == name) return scene.get();
    }
    return {};
}

void Scenes::ForEachObject(const std::function<void(Object&)>& visit, Inactive inactive) {
    for (const auto& scene : TheWorld().scenes()) {
        for (int i = 0; i < scene->rootCount(); ++i) Visit(scene->root(i), visit, inactive);
    }
}

std::vector<Ref<Object>> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    ForEachObject([&](Object& object) {
        if (object.HasTag(tag)) found.emplace_back(object);
    });
    return found;
}

Ref<Object> Scenes::FindWithTag(std::string_view tag) {
    const auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Engine
