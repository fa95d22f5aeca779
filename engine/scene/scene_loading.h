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
    Additive,  // beside the loaded ones, in one frame
    Beside,    // beside the loaded ones, built over several frames while play goes on
};

/// A load or an unload that happens at the start of a later frame. A task can await it.
class SceneOperation {
public:
    struct State;

    SceneOperation() = default;
    explicit SceneOperation(std::shared_ptr<State> state) : state(std::move(state)) {}

    /// While held, the operation waits just short of happening. A load beside play goes on building while held, and
    /// waits only to wake: a loading screen can build the scene behind it and let it wake when the screen is done.
    /// Its scene comes after those loaded meanwhile once it wakes, as if it had been loaded in that frame.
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

/// Operations happen one after another: a later one waits until a load beside play has finished.
///
/// A load beside play runs the recipe in its first frame, then builds the trees that it left to `Scene::AddTree` a few
/// a frame, each of them whole before the engine's components in it wake. Then the work that those components spread
/// over the load (the navigation mesh) is done in slices. Only then do the game's components of the scene wake, all
/// together and in the order in which they were made, so that they find the scene whole, as after any other load.
/// How much is done in a frame is counted in pieces of work, never in time, so a run stays the same on every machine.
SceneOperation Load(SceneKey key, LoadMode mode);
SceneOperation Unload(Ref<Scene> scene);

/// False while the scene is being loaded beside play: it is there, but its game components have not woken yet.
bool IsWhole(const Scene& scene);

/// Heard after a scene has woken and before its components start.
Signal<Scene&>& Loaded();

/// For the engine's components: while `scene` is being loaded beside play, `slice` is called once a frame after all
/// its trees are built, until it returns true, and the game's components wait for it. Returns false when the scene
/// is not being loaded so: the caller then does its work at once.
bool SpreadOverLoad(Scene& scene, const Owner& owner, std::function<bool()> slice);

/// For the frame loop: carries out the operations that are not held, oldest first.
void RunOperations();

}  // namespace Scenes
}  // namespace Engine
