#include "engine/scene/scene_loading.h"

#include <algorithm>
#include <optional>

#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace Engine {

struct SceneOperation::State {
    std::function<std::optional<bool>(State&)> perform;  // nothing yet: it goes on in the next frame
    Ref<Scene> scene;
    bool held = false;
    bool buildsWhileHeld = false;  // a load beside play: holding keeps it from waking, not from building
    bool done = false;
    bool succeeded = false;
};

/// The loader's way into a scene that is built in steps.
class SceneBuilder {
public:
    static bool& InSteps(Scene& scene) { return scene.inSteps; }
    static bool InSteps(const Scene& scene) { return scene.inSteps; }
    static auto& Parts(Scene& scene) { return scene.laterParts; }
};

namespace {

// What a frame of a load beside play builds: trees until this many components have been made since the frame began.
constexpr std::size_t ComponentsPerFrame = 120;

/// A scene being loaded beside play.
struct Stepwise {
    struct Slice {
        Lifetime owner;
        std::function<bool()> work;
    };

    bool started = false;
    Ref<Scene> scene;
    std::vector<Ref<Component>> held;  // the game's, which wake when the scene is whole
    std::vector<Slice> slices;
};

struct Loader {
    std::vector<SceneRecord> catalogue;
    std::vector<std::shared_ptr<SceneOperation::State>> queue;
    Signal<Scene&> loaded;
    Scene* building = nullptr;  // whose recipe is running
    Ref<Scene> named;
    Stepwise* stepwise = nullptr;  // whose trees are being built or whose slices run
};

/// Makes a load beside play the one that `SpreadOverLoad` serves while it lives.
class Serving {
public:
    explicit Serving(Stepwise& load) : outer(std::exchange(PerRun<Loader>().stepwise, &load)) {}
    ~Serving() { PerRun<Loader>().stepwise = outer; }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;

private:
    Stepwise* outer;
};

/// While it lives, `scene` is the one that new roots join.
class Building {
public:
    explicit Building(Scene& scene) : outer(std::exchange(PerRun<Loader>().building, &scene)) {}
    ~Building() { PerRun<Loader>().building = outer; }
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

private:
    Scene* outer;
};

/// Runs part of a scene's recipe with that scene as the one that new roots join, also while what it made wakes.
void BuildIn(Scene& scene, const std::function<void()>& recipe, std::vector<Ref<Component>>* heldBack = nullptr) {
    const Building building(scene);
    TheWorld().Build(recipe, heldBack);
}

/// Builds the next trees and pieces; true once none is left.
bool BuildTrees(Stepwise& load) {
    Scene& scene = *load.scene;
    auto& parts = SceneBuilder::Parts(scene);
    const std::uint64_t before = TheWorld().componentsMade();
    while (!parts.empty() && TheWorld().componentsMade() - before < ComponentsPerFrame) {
        auto part = std::move(parts.front());
        parts.pop_front();
        const std::size_t waiting = parts.size();
        BuildIn(scene, part, &load.held);
        // What the piece asked for comes before the pieces that were waiting, as it would in a load at once.
        std::rotate(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(waiting), parts.end());
    }
    return parts.empty();
}

/// Gives each slice of work one turn; true once all are done.
bool RunSlices(Stepwise& load) {
    std::erase_if(load.slices, [](const Stepwise::Slice& slice) { return slice.owner.IsOver(); });
    for (std::size_t i = 0; i < load.slices.size();) {
        bool finished = true;
        const auto work = load.slices[i].work;  // a slice may add another
        Guarded(typeid(Scene), [&] { finished = work(); });
        finished ? void(load.slices.erase(load.slices.begin() + static_cast<std::ptrdiff_t>(i))) : void(++i);
    }
    return load.slices.empty();
}

SceneOperation Enqueue(bool buildsWhileHeld, std::function<std::optional<bool>(SceneOperation::State&)> perform) {
    auto& state = PerRun<Loader>().queue.emplace_back(std::make_shared<SceneOperation::State>(std::move(perform)));
    state->buildsWhileHeld = buildsWhileHeld;
    return SceneOperation(state);
}

void DestroyLoadedScenes() {
    std::vector<Scene*> doomed;
    for (const auto& scene : TheWorld().scenes()) {
        if (scene.get() != &TheWorld().lastingScene()) doomed.push_back(scene.get());
    }
    TheWorld().DestroyScenes(doomed);
}

}  // namespace

SceneOperation SceneOperation::Hold(bool held) const {
    if (state) state->held = held;
    return *this;
}

bool SceneOperation::IsDone() const {
    return !state || state->done;
}
bool SceneOperation::Succeeded() const {
    return state && state->succeeded;
}
Ref<Scene> SceneOperation::scene() const {
    return state ? state->scene : nullptr;
}

void Scenes::SetCatalogue(std::vector<SceneRecord> catalogue) {
    PerRun<Loader>().catalogue = std::move(catalogue);
}

const SceneRecord* Scenes::Lookup(const SceneKey& key) {
    const int* index = std::get_if<int>(&key);
    const std::string* text = std::get_if<std::string>(&key);
    for (const SceneRecord& record : PerRun<Loader>().catalogue) {
        if (index && *index >= 0 && record.index == *index) return &record;
        if (text && !text->empty() && (record.name == *text || record.address == *text)) return &record;
    }
    return nullptr;
}

SceneOperation Scenes::Load(SceneKey key, LoadMode mode) {
    auto load = std::make_shared<Stepwise>();
    return Enqueue(mode == LoadMode::Beside,
                   [key = std::move(key), mode, load](SceneOperation::State& operation) -> std::optional<bool> {
                       if (!std::exchange(load->started, true)) {
                           const SceneRecord* record = Lookup(key);
                           if (!record) {
                               std::visit([](const auto& missing) { Log::Error("There is no scene '{}'", missing); },
                                          key);
                               return false;
                           }
                           if (mode == LoadMode::Single) DestroyLoadedScenes();
                           Scene& scene = TheWorld().AddScene(record->name);
                           operation.scene = load->scene = scene;
                           if (mode != LoadMode::Beside) {
                               BuildIn(scene, [&] { record->recipe(scene); });
                               Loaded()(scene);
                               return true;
                           }
                           SceneBuilder::InSteps(scene) = true;
                           const Serving serving(*load);
                           BuildIn(scene, [&] { record->recipe(scene); }, &load->held);
                           return std::nullopt;
                       }

                       if (!load->scene) return false;  // unloaded before it was whole
                       Scene& scene = *load->scene;
                       bool whole = false;
                       {
                           const Serving serving(*load);
                           whole = BuildTrees(*load) && RunSlices(*load);
                       }
                       if (!whole || operation.held) return std::nullopt;
                       SceneBuilder::InSteps(scene) = false;
                       // Scenes loaded while it was held come before it: it counts as loaded now, as it wakes.
                       TheWorld().MoveSceneLast(scene);
                       {
                           // What the level's components make as they wake is the level's, as in a load at once.
                           const Building building(scene);
                           TheWorld().WakeHeld(std::exchange(load->held, {}));
                       }
                       Loaded()(scene);
                       return true;
                   });
}

SceneOperation Scenes::Unload(Ref<Scene> scene) {
    return Enqueue(false, [scene](SceneOperation::State&) -> std::optional<bool> {
        if (!scene) return false;
        TheWorld().DestroyScenes({scene.Get()});
        return true;
    });
}

bool Scenes::SpreadOverLoad(Scene& scene, const Owner& owner, std::function<bool()> slice) {
    Stepwise* const load = PerRun<Loader>().stepwise;
    if (!SceneBuilder::InSteps(scene) || !load || load->scene.Get() != &scene) return false;
    load->slices.push_back({owner.lifetime(), std::move(slice)});
    return true;
}

Scene& Scenes::Current() {
    const Loader& loader = PerRun<Loader>();
    if (loader.building) return *loader.building;
    return loader.named ? *loader.named : Latest();
}

void Scenes::SetCurrent(Scene& scene) {
    PerRun<Loader>().named = scene;
}

bool Scenes::IsWhole(const Scene& scene) {
    return !SceneBuilder::InSteps(scene);
}

Signal<Scene&>& Scenes::Loaded() {
    return PerRun<Loader>().loaded;
}

void Scenes::RunOperations() {
    auto& queue = PerRun<Loader>().queue;
    for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
        SceneOperation::State& operation = *queue[i];
        if (operation.held && !operation.buildsWhileHeld) continue;
        std::optional<bool> outcome = false;
        Guarded(typeid(Scene), [&] { outcome = operation.perform(operation); });
        if (outcome) {
            operation.succeeded = *outcome;
            operation.done = true;
        }
        TheWorld().EndFrame();  // owners that are members of destroyed components end now, before their tasks resume
        if (!outcome) break;    // the rest wait for it
    }
    std::erase_if(queue, [](const auto& operation) { return operation->done; });
}

}  // namespace Engine
