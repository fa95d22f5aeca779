#include "engine/scene/template.h"

#include "engine/scene/world.h"

namespace Engine {

struct AnyTemplate::Shared {
    int id;
    std::string name;
    std::function<void(Object&)> recipe;
};

AnyTemplate::AnyTemplate(std::string name, std::function<void(Object&)> recipe) {
    // Not per run: an id is a template's identity for the whole process, as an address would be, and a template can
    // outlive the run that made it. Rules see only the order of ids, which is the order of making.
    static int lastId = 1 << 20;  // clear of the small ids that game code chooses for its pools
    shared = std::make_shared<const Shared>(++lastId, std::move(name), std::move(recipe));
}

const AnyTemplate::Shared& AnyTemplate::Checked() const {
    if (!shared) throw Fault("an empty template was used");
    return *shared;
}

int AnyTemplate::id() const {
    return shared ? shared->id : 0;
}
const std::string& AnyTemplate::name() const {
    return Checked().name;
}

Object& AnyTemplate::Instantiate(const Placement& placement) const {
    Object& root = placement.parent ? placement.parent->object().AddChild(name()) : Scenes::Current().Add(name());
    root.SetLocalPose(placement.position, placement.rotation);
    try {
        Build([&] {
            shared->recipe(root);
            if (!placement.active) root.SetActive(false);
        });
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}

void Build(const std::function<void()>& recipe) {
    TheWorld().Build(recipe);
}

}  // namespace Engine
