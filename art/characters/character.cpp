/*
 * Dresses the shared skeleton in looks built from recipe files. One Wardrobe a run holds the
 * recipes, the finished models and the painted icons, so characters of the same skin share meshes.
 * AddCharacter builds joints, sockets and animator, then calls Dress, which can be called again
 * later to swap the meshes alone.
 */
#include "art/characters/character.h"

#include "art/characters/rig.h"
#include "art/model/recipe.h"
#include "engine/platform/data.h"
#include "engine/render/portrait.h"

namespace Art {
namespace {

constexpr int HeadPart = 1;          // in wardrobe.json: where a shape goes that names no part
constexpr float GripPitch = 55;      // a hanging hand holds things up and forward
constexpr float CarryHeight = 2.1f;  // metres

class Wardrobe {
public:
    Wardrobe() {
        book.Read(Data::Load("art/characters/wardrobe.json"));
        skins = Read("art/characters/skins.json");
        guards = Read("art/characters/guards.json");
    }

    // Only names from the skins and guards files pass: a recipe that comes from wardrobe.json
    // alone is a piece, not a look, and is a fault here. The returned reference stays good as more
    // looks are built, since a map does not move its entries.
    const Model& Look(std::string_view skin) {
        if (const auto made = looks.find(skin); made != looks.end()) return made->second;
        if (!std::ranges::count(skins, skin) && !std::ranges::count(guards, skin)) {
            throw Fault(fmt::format("there is no skin '{}'", skin));
        }
        ModelBuilder builder;
        book.AddTo(builder, skin, {}, HeadPart);
        const Model written = builder.Build();
        return looks.emplace(skin, Model{Rig::Fit(*written.near), Rig::Fit(*written.far)}).first->second;
    }

    /// Builds the first look that no one has worn yet; false once there is none.
    bool BuildNext() {
        // Skins come before guards, and a call builds one look at most, so a caller can spread the
        // work over many frames.
        for (const auto* names : {&skins, &guards}) {
            const auto unbuilt =
                std::ranges::find_if(*names, [&](const std::string& skin) { return !looks.contains(skin); });
            if (unbuilt == names->end()) continue;
            Look(*unbuilt);
            return true;
        }
        return false;
    }

    std::vector<std::string> skins, guards;
    std::map<std::string, Sprite> icons;

private:
    /// Returns the names that the file adds.
    std::vector<std::string> Read(std::string_view file) {
        // The count before reading marks where the new names start, so this relies on the book
        // adding names at its end.
        const auto known = std::ssize(book.names());
        book.Read(Data::Load(file));
        return {book.names().begin() + known, book.names().end()};
    }

    RecipeBook book;
    std::map<std::string, Model, std::less<>> looks;
};

Object& AddSocket(Object& model, std::string_view joint, std::string name, Vec3 position, Quat rotation = {}) {
    return model.FindChild(joint)->AddChild(std::move(name), position, rotation);
}

// The skin alone is the key, so one map must serve a single clip and a single set of settings; a
// second clip would get the first one's picture.
Sprite KeptPortrait(std::map<std::string, Sprite>& kept, const std::string& skin, std::string_view clip,
                    const PortraitSettings& settings) {
    if (!kept.contains(skin)) {
        // The lambda copies the skin's text but only a view of the clip's, so the clip name must
        // outlive the painting.
        kept[skin] = Portrait([=](Object& stage) { Rig::Strike(AddCharacter(stage, skin).object(), clip); }, settings);
    }
    return kept[skin];
}

}  // namespace

void Character::Dress(std::string_view skin) {
    // Looking up first means that an unknown name throws before the renderer or the name has
    // changed.
    const Model& look = PerRun<Wardrobe>().Look(skin);
    auto& renderer = object().Get<MeshRenderer>();
    renderer.SetMesh(look.near);
    renderer.farMesh = look.far;
    skinName = skin;
}

Character& AddCharacter(Object& parent, std::string_view skin, Moves moves) {
    Object& model = parent.AddChild("Model");
    // The order of these joints must match the part numbers in the fitted mesh, and they must
    // exist before the sockets below look them up by name.
    model.Add<MeshRenderer>().parts = Rig::AddJoints(model);

    auto& character = model.Add<Character>();
    const Quat grip = Euler(GripPitch, 0, 0) * Yaw(90);
    character.rightHand = AddSocket(model, "HandR", "RightHand", {}, grip);
    character.leftHand = AddSocket(model, "HandL", "LeftHand", {}, grip);
    character.back = AddSocket(model, "Body", "Back", {0, 0.35f, -0.3f});
    character.headTop = AddSocket(model, "Head", "HeadTop", {0, 0.8f, 0});
    character.carryPoint = model.AddChild("CarryPoint", {0, CarryHeight, 0});
    character.animator = model.Add<Animator>(Rig::Graph(moves));
    character.Dress(skin);
    return character;
}

const std::vector<std::string>& SkinNames() {
    return PerRun<Wardrobe>().skins;
}

bool BuildNextSkin() {
    return PerRun<Wardrobe>().BuildNext();
}

std::string GuardSkin(int rank) {
    // Rank -3 gives "Guard0" and rank 20 gives "Guard14".
    return fmt::format("Guard{}", std::clamp(rank, 0, GuardRanks - 1));
}

Sprite SkinIcon(std::string_view skin) {
    const PortraitSettings whole{.width = 256, .height = 256, .yaw = -20, .pitch = 8, .outline = 4};
    return KeptPortrait(PerRun<Wardrobe>().icons, std::string(skin), "wave", whole);
}

}  // namespace Art
