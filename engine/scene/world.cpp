/*
 * Owns the scenes and takes components through their lives. Recipes collect what they make, the
 * outermost build admits it, and settling wakes and enables it; a component's start comes before
 * its first pass. Destruction disables, calls the destroy hooks, ends lifetimes and moves the
 * memory to a list that is freed at the end of the frame, so raw pointers held further up the
 * stack stay valid until then. Hooks may switch, build or destroy things, so state is looked at
 * again before each call.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace Engine {

World::World()
    : passes{{{Component::FixedPass, &Component::OnFixedUpdate},
              {Component::UpdatePass, &Component::OnUpdate},
              {Component::LatePass, &Component::OnLateUpdate}}} {
    AddScene("Lasting");
}

Scene& World::AddScene(std::string name) {
    return *sceneList.emplace_back(new Scene(std::move(name)));
}

void World::MoveSceneLast(Scene& scene) {
    const auto place = std::ranges::find(sceneList, &scene, &std::unique_ptr<Scene>::get);
    // The others keep their order: moving B in A, B, C, D gives A, C, D, B. A scene in first place
    // is left there.
    if (place != sceneList.end() && place != sceneList.begin()) std::rotate(place, place + 1, sceneList.end());
}

void World::DestroyScenes(const std::vector<Scene*>& doomed) {
    // A destroy hook may leave something new behind, such as an effect: go round until nothing is left.
    for (;;) {
        std::vector<Object*> roots;
        for (const Scene* scene : doomed) {
            for (const auto& root : scene->rootList) {
                // Destroy does not detach a root that is already dying, so counting one would keep
                // this loop going round without end.
                if (!root->dying) roots.push_back(root.get());
            }
        }
        if (roots.empty()) break;
        Destroy(roots);
    }
    for (Scene* scene : doomed) {
        // The lasting scene loses its roots but stays in the list.
        if (scene == &lastingScene()) continue;
        const auto place = std::ranges::find(sceneList, scene, &std::unique_ptr<Scene>::get);
        scene->EndLife();
        destroyed.push_back(std::move(*place));
        sceneList.erase(place);
    }
}

// A nested call only adds to `built`; the outermost one admits and wakes the lot, so nothing wakes
// before the whole recipe has run. The outermost call's `heldBack` decides, and that of a nested
// call is not looked at.
void World::Build(const std::function<void()>& recipe, std::vector<Ref<Component>>* heldBack) {
    const std::size_t before = built.size();
    ++recipeDepth;
    try {
        recipe();
    } catch (...) {
        // Half-wired components never wake.
        --recipeDepth;
        // Drops only what this recipe added: with 3 collected before it and 5 now, the last 2 go
        // and an outer recipe keeps its 3.
        built.resize(before);
        throw;
    }
    if (--recipeDepth > 0) return;

    std::vector<Component*> components;
    // The list is taken out before anything wakes, since a hook that runs in Settle may build
    // again and fill it anew.
    for (const auto& component : std::exchange(built, {})) {
        if (!component) continue;
        // What is held back stays unadmitted, and Wake refuses it until WakeHeld admits it, even
        // if its object is activated meanwhile.
        if (heldBack && !component->isBuiltIn) {
            heldBack->push_back(component);
            continue;
        }
        component->admitted = true;
        components.push_back(component.Get());
    }
    Settle(components);
}

void World::WakeHeld(const std::vector<Ref<Component>>& held) {
    std::vector<Component*> components;
    for (const auto& component : held) {
        if (!component || component->dying) continue;
        // All are admitted before Settle wakes the first. Those destroyed while they waited are
        // left out.
        component->admitted = true;
        components.push_back(component.Get());
    }
    Settle(components);
}

void World::Admit(Component& component) {
    ++madeCount;
    ++componentVersion;
    // Inside a recipe this only collects the component; outside one it is itself the outermost
    // build, and the component wakes at once.
    Build([&] { built.emplace_back(component); });
}

bool World::ShouldRun(const Component& component) {
    return component.awake && component.switchedOn && component.host->IsActive() && !component.dying;
}

void World::Call(Component& component, void (Component::*hook)()) {
    Guarded(typeid(component), [&] { (component.*hook)(); });
}

// Brings components in line with their switches. What must stop does so first, the game's before
// the engine's; then the engine's wake and are enabled before the game's wake. Within a kind, the
// whole group has its turn to wake before the first is enabled.
void World::Settle(std::span<Component* const> components) {
    // Any hook may switch anything again, so each step looks at the switches afresh.
    for (const bool builtIn : {false, true}) {
        for (Component* component : components) {
            if (component->isBuiltIn != builtIn) continue;
            if (!ShouldRun(*component)) Disable(*component);
            if (!component->host->IsActive()) component->StopRoutines();
        }
    }
    for (const bool builtIn : {true, false}) {
        for (Component* component : components) {
            if (component->isBuiltIn == builtIn) Wake(*component);
        }
        for (Component* component : components) {
            if (component->isBuiltIn == builtIn) Enable(*component);
        }
    }
}

void World::Wake(Component& component) {
    if (component.awake || !component.admitted || !component.host->IsActive() || component.dying) return;
    // Set before the hook, so that a Settle caused by OnWake does not wake it a second time.
    component.awake = true;
    Call(component, &Component::OnWake);
}

void World::Enable(Component& component) {
    if (component.running || !ShouldRun(component)) return;
    component.running = true;
    // Entries in the lists carry this count. If a component is switched off and on while an old
    // entry remains, the count goes from, say, 1 to 2; the entry with 1 is no longer current, and
    // the component does not run twice in a pass.
    ++component.enableCount;
    component.started ? JoinPasses(component) : unstarted.push_back({component, component.enableCount});
    component.runningSignal(true);
    Call(component, &Component::OnEnable);
}

void World::Disable(Component& component) {
    if (!std::exchange(component.running, false)) return;
    Call(component, &Component::OnDisable);
    // OnDisable may have switched it on again, and Enable has then already signalled true; a late
    // false would contradict that.
    if (!component.running) component.runningSignal(false);
}

void World::JoinPasses(Component& component) {
    for (Pass& pass : passes) {
        if (component.passes & pass.bit) pass.entries.push_back({component, component.enableCount});
    }
}

Component* World::Entry::Current() const {
    Component* live = component.Get();
    return live && live->running && live->enableCount == enableCount ? live : nullptr;
}

void World::RunStarts(const Object* within) {
    // Walked by index with the size read each time, because an OnStart may enable others, which
    // are appended and started in this same round.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Current();
        if (!component || (within && !component->host->IsWithin(*within))) continue;
        // Marked before the hook: if OnStart switches the component off and on, it joins the
        // passes again instead of queuing for a second start.
        component->started = true;
        JoinPasses(*component);
        Call(*component, &Component::OnStart);
    }
    // Entries outside `within` that have not started stay for a later round.
    std::erase_if(unstarted, [](const Entry& entry) { return !entry.Current() || entry.component->started; });
}

void World::RunPass(Pass& pass, const Object* within) {
    RunStarts(within);
    bool anyLeft = false;
    // What joins during the pass waits for the next one.
    for (std::size_t i = 0, count = pass.entries.size(); i < count; ++i) {
        Component* component = pass.entries[i].Current();
        if (component && (!within || component->host->IsWithin(*within))) Call(*component, pass.hook);
        // Entries are removed only after the loop, so that indexes hold. A component whose
        // `passes` has lost this bit leaves too.
        anyLeft |= !component || !(component->passes & pass.bit);
    }
    if (!anyLeft) return;
    std::erase_if(pass.entries,
                  [&](const Entry& entry) { return !entry.Current() || !(entry.component->passes & pass.bit); });
}

void World::FixedUpdate() {
    RunPass(passes[0]);
}
void World::Update() {
    RunPass(passes[1]);
}
void World::LateUpdate() {
    RunPass(passes[2]);
}
void World::UpdateOnly(const Object& tree) {
    RunPass(passes[1], &tree);
}

void World::MarkDying(Object& object, std::vector<Object*>& objects, std::vector<Component*>& components) {
    if (std::exchange(object.dying, true)) return;
    objects.push_back(&object);
    for (const auto& component : object.componentList) {
        if (!std::exchange(component->dying, true)) components.push_back(component.get());
    }
    for (const auto& child : object.childList) MarkDying(*child, objects, components);
}

void World::Retire(std::span<Component* const> components) {
    // Game code goes first, while the engine's components still work.
    for (const bool builtIn : {false, true}) {
        for (Component* component : components) {
            if (component->isBuiltIn == builtIn) Disable(*component);
        }
        for (Component* component : components) {
            if (component->isBuiltIn == builtIn && component->awake) Call(*component, &Component::OnDestroy);
        }
    }
    for (Component* component : components) {
        // Lifetimes end after the last OnDestroy, so one component's hook does not run after
        // another's lifetime in the group has been ended here.
        component->StopRoutines();
        component->EndLife();
    }
}

void World::Destroy(const std::vector<Object*>& trees) {
    std::vector<Object*> tops, objects;
    std::vector<Component*> components;
    for (Object* tree : trees) {
        // Asked before marking: for a parent followed by its child, the child is already dying at
        // its turn and leaves with the parent.
        if (!tree->dying) tops.push_back(tree);
        MarkDying(*tree, objects, components);
    }
    Retire(components);
    for (Object* object : objects) {
        object->active = false;
        object->EndLife();
    }
    for (Object* top : tops) destroyed.push_back(top->Detach());
}

void World::RemoveNow(Component& component) {
    if (std::exchange(component.dying, true)) return;
    Component* const self = &component;
    Retire({&self, 1});
    Object& host = *component.host;
    // Moving the object calls through these raw pointers, so the component must leave this list as
    // well as the owning one.
    std::erase(host.builtIns, self);
    const auto place = std::ranges::find(host.componentList, self, &std::unique_ptr<Component>::get);
    destroyed.push_back(std::move(*place));
    host.componentList.erase(place);
    ++componentVersion;
}

void World::EndFrame() {
    // Hooks may doom more while these are destroyed, so it goes on until both lists stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) RemoveNow(*component);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) Destroy({object.Get()});
        }
    }
    Tasks::Sweep();
    std::exchange(destroyed, {});
}

void World::NotifyAll(const std::function<void(Component&)>& notify) {
    for (const auto& component : Scenes::FindAll<Component>()) {
        Component* live = component.Get();
        // Looked up afresh for each one, as an earlier notification may have destroyed or
        // deactivated it. `switchedOn` is not asked here.
        if (live && live->awake && live->host->IsActive()) Guarded(typeid(*live), [&] { notify(*live); });
    }
}

void World::NotifyFocus(bool focused) {
    NotifyAll([=](Component& component) { component.OnFocus(focused); });
}

void World::NotifyPause(bool paused) {
    NotifyAll([=](Component& component) { component.OnPause(paused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnQuit(); });
}

}  // namespace Engine
