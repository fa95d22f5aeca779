#include "engine/scene/scene_loading.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace Engine {

struct SceneOperation::State {
    std::function<bool(State&)> perform;
    Ref<Scene> scene;
    bool held = false;
    bool done = false;
    bool succeeded = false;
};

namespace {

struct Loader {
    std::vector<SceneRecord> catalogue;
    std::vector<std::shared_ptr<SceneOperation::State>> queue;
    Signal<Scene&> loaded;
};

SceneOperation Enqueue(std::function<bool(SceneOperation::State&)> perform) {
    return SceneOperation(
        PerRun<Loader>().queue.emplace_back(std::make_shared<SceneOperation::State>(std::move(perform))));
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
    return Enqueue([key = std::move(key), mode](SceneOperation::State& operation) {
        const SceneRecord* record = Lookup(key);
        if (!record) {
            std::visit([](const auto& missing) { Log::Error("There is no scene '{}'", missing); }, key);
            return false;
        }
        if (mode == LoadMode::Single) DestroyLoadedScenes();
        Scene& scene = TheWorld().AddScene(record->name);
        operation.scene = scene;
        TheWorld().Build([&] { record->recipe(scene); });
        Loaded()(scene);
        return true;
    });
}

SceneOperation Scenes::Unload(Ref<Scene> scene) {
    return Enqueue([scene](SceneOperation::State&) {
        if (!scene) return false;
        TheWorld().DestroyScenes({scene.Get()});
        return true;
    });
}

Signal<Scene&>& Scenes::Loaded() {
    return PerRun<Loader>().loaded;
}

void Scenes::RunOperations() {
    auto& queue = PerRun<Loader>().queue;
    for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
        SceneOperation::State& operation = *queue[i];
        if (operation.held) continue;
        Guarded(typeid(Scene), [&] { operation.succeeded = operation.perform(operation); });
        operation.done = true;
        TheWorld().EndFrame();  // owners that are members of destroyed components end now, before their tasks resume
    }
    std::erase_if(queue, [](const auto& operation) { return operation->done; });
}

}  // namespace Engine
