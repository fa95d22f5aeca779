#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/signal.h"
#include "engine/scene/scene.h"

namespace Engine {

/// One entry of the game's fixed catalogue of scenes.
struct SceneRecord {
    std::string name;
    int index = -1;       // -1: not loadable by index
    std::string address;  // empty: not loadable by address
    std::function<void(Scene&)> recipe;
};

/// An index, a name or an address.
using SceneKey = std::variant<int, std::string>;

enum class LoadMode {
    Single,    // every loaded scene is destroyed before the new one is built
    Additive,  // beside the loaded ones
};

/// A load or an unload that happens at the start of a later frame. A task can await it.
class SceneOperation {
public:
    struct State;

    SceneOperation() = default;
    explicit SceneOperation(std::shared_ptr<State> state) : state(std::move(state)) {}

    /// While held, the operation waits just short of happening.
    SceneOperation Hold(bool held = true) const;

    bool IsDone() const;

    /// Done, and the scene was there to load or unload.
    bool Succeeded() const;

    /// The scene that it loaded, for as long as that lives.
    Ref<Scene> scene() const;

private:
    std::shared_ptr<State> state;
};

inline Until operator co_await(SceneOperation operation) {
    return Until([operation] { return operation.IsDone(); });
}

namespace Scenes {

void SetCatalogue(std::vector<SceneRecord> catalogue);

/// The catalogue's entry, or null.
const SceneRecord* Lookup(const SceneKey& key);

SceneOperation Load(SceneKey key, LoadMode mode);
SceneOperation Unload(Ref<Scene> scene);

/// Heard after a scene has woken and before its components start.
Signal<Scene&>& Loaded();

/// For the frame loop: carries out the operations that are not held, oldest first.
void RunOperations();

}  // namespace Scenes
}  // namespace Engine
