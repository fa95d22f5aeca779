/*
 * Keeps the object tree: who owns whom, which scene a node belongs to and whether it is active. An
 * object is owned by its parent's childList or, as a root, by its scene's rootList, and siblings()
 * picks the list from above and home. Changes of parent or scene go through MoveUnder. Changes of
 * activity are gathered over the subtree and settled by the world in one batch.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

Task DestroyLater(Object& object, float delay) {
    co_await Seconds(delay);
    object.Destroy();
}

}  // namespace

Object::Object(std::string name, Scene& scene) : objectName(std::move(name)), home(&scene) {}
Object::~Object() = default;

Object& Object::SetName(std::string name) {
    objectName = std::move(name);
    return *this;
}

Object& Object::SetTag(std::string tag) {
    objectTag = std::move(tag);
    return *this;
}

Object& Object::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) throw Fault(fmt::format("there is no layer {}", layer));
    objectLayer = layer;
    for (BuiltInComponent* builtIn : builtIns) builtIn->OnLayerChanged();
    return *this;
}

Object& Object::SetActive(bool on) {
    switchedOn = on;
    RefreshActive();
    return *this;
}

void Object::RefreshActive() {
    std::vector<Component*> affected;
    // The parent's flag already stands for the whole chain above it, so one look upwards is
    // enough; a root counts as having an active parent.
    SpreadActive(!above || above->object().active, affected);
    if (!affected.empty()) TheWorld().Settle(affected);
}

void Object::SpreadActive(bool parentActive, std::vector<Component*>& affected) {
    const bool now = switchedOn && parentActive;
    // An unchanged flag ends the walk, since nothing below can change either. A child that is
    // switched off stays inactive when its parent comes on, and its subtree is passed over.
    if (std::exchange(active, now) == now) return;
    TheWorld().NoteRearranged();
    for (const auto& component : componentList) affected.push_back(component.get());
    for (const auto& child : childList) child->SpreadActive(now, affected);
}

Object& Object::root() {
    return above ? above->object().root() : *this;
}

bool Object::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (above && above->object().IsWithin(ancestor));
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    if (dying) throw Fault(fmt::format("'{}' was added to '{}', which is being destroyed", name, objectName));
    Object& child = *childList.emplace_back(new Object(std::move(name), *home));
    child.above = this;
    // A new object is switched on, so its state is simply its parent's: below an inactive one it
    // begins inactive.
    child.active = active;
    child.SetLocalPose(localPosition, localRotation);
    TheWorld().NoteRearranged();
    return child;
}

void Object::SetParent(Ref<Transform> parent, Keep keep) {
    Object* const next = parent ? &parent->object() : nullptr;
    // IsWithin counts the object itself, so it is refused as its own parent, as is anything below
    // it; either would make a cycle of owners.
    if (next && next->IsWithin(*this)) throw Fault(fmt::format("'{}' cannot be put below itself", objectName));
    if (next != above) MoveUnder(next, next ? *next->home : *home, keep);
}

void Object::MoveToScene(Scene& scene) {
    if (above || home != &scene) MoveUnder(nullptr, scene, Keep::WorldPose);
}

void Object::KeepAcrossLoads() {
    MoveUnder(nullptr, TheWorld().lastingScene(), Keep::WorldPose);
}

void Object::MoveUnder(Object* parent, Scene& scene, Keep keep) {
    // Clean-up code often hands things back while the tree is going down; there is nothing left to move then.
    if (dying || (parent && parent->dying)) return;
    const Pose before = World();
    // Detach must come before above and home change, because it finds the owning list through
    // them. Until the push below, self alone owns the object.
    auto self = Detach();
    above = parent;
    EnterScene(scene);
    siblings().push_back(std::move(self));
    if (keep == Keep::WorldPose) {
        SetPose(before.position, before.rotation);
        const Vec3 inherited = parent ? parent->scale() : Vec3(1);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. A zero on any axis
        // cannot be divided out, so the local scale then stays as it was.
        if (inherited.x != 0 && inherited.y != 0 && inherited.z != 0) SetLocalScale(before.scale / inherited);
    }
    Invalidate();
    RefreshActive();
}

void Object::EnterScene(Scene& scene) {
    home = &scene;
    for (BuiltInComponent* builtIn : builtIns) builtIn->OnReparented();
    for (const auto& child : childList) child->EnterScene(scene);
}

Object::Siblings& Object::siblings() const {
    return above ? above->object().childList : home->rootList;
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = siblings().begin() + siblingIndex();
    auto self = std::move(*place);
    siblings().erase(place);
    TheWorld().NoteRearranged();
    return self;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> all;
    for (const auto& child : childList) all.emplace_back(child.get());
    return all;
}

Ref<Object> Object::FindChild(std::string_view name) const {
    for (const auto& child : childList) {
        if (child->objectName == name) return child.get();
        if (const auto deeper = child->FindChild(name)) return deeper;
    }
    return {};
}

int Object::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this, &std::unique_ptr<Object>::get) - siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying) return;
    auto self = Detach();
    // The object is already out of the list, so the index counts the others: in A, B, C, moving A
    // to 2 gives B, C, A, and any larger index does the same.
    siblings().insert(siblings().begin() + std::clamp(index, 0, static_cast<int>(siblings().size())), std::move(self));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Object::Attach(std::unique_ptr<Component> component) {
    if (dying) throw Fault(fmt::format("a component was added to '{}', which is being destroyed", objectName));
    component->host = this;
    if (component->isBuiltIn) builtIns.push_back(static_cast<BuiltInComponent*>(component.get()));
    TheWorld().Admit(*componentList.emplace_back(std::move(component)));
}

// A test that returns false each time makes the search visit everything, which is how FindAll
// collects its matches.
Component* Object::FirstComponent(const Test& test) const {
    for (const auto& component : componentList) {
        if (test(*component)) return component.get();
    }
    return nullptr;
}

Component* Object::FirstComponentBelow(const Test& test, Inactive inactive) const {
    if (Component* own = FirstComponent(test)) return own;
    for (const auto& child : childList) {
        // Asks for the child's own switch, not IsActive, so a search begun in an inactive object
        // still goes through its switched-on children.
        if (inactive == Inactive::Skip && !child->switchedOn) continue;
        if (Component* found = child->FirstComponentBelow(test, inactive)) return found;
    }
    return nullptr;
}

Component* Object::FirstComponentAbove(const Test& test) const {
    Component* own = FirstComponent(test);
    return own || !above ? own : above->object().FirstComponentAbove(test);
}

void Object::Destroy() {
    TheWorld().DestroyAtEndOfFrame(*this);
}
void Object::Destroy(float delay) {
    Run(DestroyLater(*this, delay));
}
void Object::DestroyNow() {
    TheWorld().Destroy({this});
}

}  // namespace Engine
