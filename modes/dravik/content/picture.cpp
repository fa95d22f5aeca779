/*
 * Lays out a small still scene, with ground, props, three zibbits and a hunter, and separately
 * gives the camera settings to view it with. The frame in the settings is a fixed box, so it has
 * to be adjusted by hand when the figures move.
 */
#include "art/characters/character.h"
#include "art/level/level.h"
#include "art/zibbits/zibbit.h"
#include "engine/render/portrait.h"
#include "modes/dravik/content/content.h"

namespace Dravik {

namespace Kit = Art::Level;

void BuildPicture(Object& root) {
    Kit::Ground(root, {-12, -10}, {12, 10}, {.color = Color::Hex(0x8fd96b), .pattern = Pattern::Grass}, 0, 2);
    Kit::Prop(root, "palm", {-6, 0, -4}, {.scale = 1.4f});
    Kit::Prop(root, "flowers", {4, 0, 1});
    const std::array<std::pair<const char*, Vec3>, 3> zibbits{
        {{"TralaleroTralala", {-2.6f, 0, 0}}, {"BrBrBrPatapim", {2.8f, 0, -0.5f}}, {"TimCheese", {0.4f, 0, -3}}}};
    // The name serves twice, as the child object's name and as the zibbit's base, so it must be
    // one the zibbit art knows.
    for (const auto& [name, place] : zibbits) Art::AddZibbit(root.AddChild(name, place), {.base = name});
    Object& hunter = root.AddChild("Hunter", {0, 0, 2.2f}, Euler(0, 200, 0));
    Art::AddCharacter(hunter, "Adventurer");
}

PortraitSettings PictureView() {
    return {.yaw = 0,
            .pitch = 10,
            .fieldOfView = 42,
            .frame = Bounds{{-5, 0, -1}, {5, 4.5f, 1}},
            .atmosphere = Kit::Sky("lagoon")};
}

}  // namespace Dravik
