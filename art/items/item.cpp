/*
 * Builds items from one recipe book and paints their icons. AddItem and PrepareItem ask the same
 * book for a model, so preparing an item spares the later call the work; ItemIcon stages the item
 * through AddItem and keeps the picture by name.
 */
#include "art/items/item.h"

#include "art/model/recipe.h"
#include "engine/render/portrait.h"

namespace Art {
namespace {

constexpr Vec3 HookMuzzle{0.24f, 0.55f, 0};

// A type of its own, because PerRun keeps its objects by type.
struct ItemIcons : std::map<std::string, Sprite> {};

RecipeBook& Book() {
    return RecipeBook::Load("art/items/items.json");
}

/// Long things lie across the corners of their picture, and the gun points sideways.
Quat PoseInIcon(std::string_view item) {
    if (item == "Box") return {};
    if (item == "HookHead") return Euler(-45, -90, 0);
    // Degrees of tilt in the picture: the gun is laid nearly flat at 72, other held things lean by
    // 28.
    return Euler(0, 0, item == "Hook" ? 72 : 28);
}

}  // namespace

Object& AddItem(Object& parent, std::string_view item) {
    const Model& model = Book().Get(item);
    Object& object = parent.AddChild(std::string(item));
    AddModel(object, model, {.gloss = 0.5f});
    if (item == "Hook") object.AddChild("Muzzle", HookMuzzle);
    return object;
}

void PrepareItem(std::string_view item) {
    Book().Get(item);
}

const std::vector<std::string>& ItemNames() {
    // Recipes whose names begin in lower case are only pieces of the others.
    struct Names : std::vector<std::string> {
        Names() {
            std::ranges::copy_if(Book().names(), std::back_inserter(*this),
                                 [](const std::string& name) { return std::isupper(name.front()); });
        }
    };
    return PerRun<Names>();
}

Sprite ItemIcon(std::string_view item) {
    const std::string name(item);
    auto& icons = PerRun<ItemIcons>();
    if (!icons.contains(name)) {
        // The name is captured as a copy, so the painter does not depend on the caller's text.
        icons[name] = Portrait([name](Object& stage) { AddItem(stage, name).SetLocalRotation(PoseInIcon(name)); },
                               {.width = 224, .height = 224, .yaw = 20, .outline = 4});
    }
    return icons[name];
}

}  // namespace Art
