/*
 * Sets up a small still scene for the mode's picture and the view that frames it. BuildPicture
 * puts ground, road and house under the given root, with a zibbit and a thief in front, while
 * PictureView gives the angles, bounds and sky. The bounds are fixed numbers, so they must be
 * changed by hand when the figures move.
 */
#include "art/characters/character.h"
#include "art/level/level.h"
#include "art/ui/sprites.h"
#include "art/zibbits/zibbit.h"
#include "hub/mode_record.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/content/layout.h"

namespace Ormund {

using namespace Art;

void BuildPicture(Object& root) {
    Level::Ground(root, {-200, -200}, {200, 40}, {.color = Color::Hex(0x7fd35a), .pattern = Pattern::Grass});
    Level::Block(root, "Road", {0, 0.03f, 1}, {60, 0.06f, 6}, {.color = Color::Hex(0x8a8fa3)});
    const Material walls{.color = Color::Hex(0xffd23f), .pattern = Pattern::Bricks};
    Level::Block(root, "House", {0, 8, -10}, {14, 8, 10}, walls);
    Level::Block(root, "Roof", {0, 8.6f, -10}, {15, 0.6f, 11}, {.color = Color::Hex(0x6a4a3a)});
    Level::Block(root, "Door", {0, 4, -4.9f}, {5, 4, 0.2f}, {.color = Color::Hex(0x4a2f24)});
    Level::Emblem(root, "Home", {0, 10.4f, -5}, Art::Icon("home"), 2.2f);

    Object& zibbit = root.AddChild("Zibbit", {2.6f, 0, 1.5f}, Yaw(-25));
    zibbit.SetLocalScale(1.6f);
    AddZibbit(zibbit, ZibbitLook::Parse("TimCheese_Golden"));
    Object& thief = root.AddChild("Thief", {-3.2f, 0, 0.5f}, Yaw(30));
    thief.SetLocalScale(1.8f);
    // Takes the first skin, so the list of names must not be empty.
    auto& character = AddCharacter(thief, SkinNames().front());
    // The thief's scale applies here too: 0.5 times 1.8 makes 0.9, before any scale within the
    // character itself.
    AddZibbit(*character.carryPoint, ZibbitLook::Parse("PipiKiwi")).object().SetLocalScale(0.5f);
}

PortraitSettings PictureView() {
    // The frame holds both figures, at x 2.6 and -3.2, but not the house, which is centred at z
    // -10 and serves as a backdrop.
    return {.yaw = 8,
            .pitch = 8,
            .fieldOfView = 42,
            .frame = Bounds{{-5, 0, -1}, {5, 6, 2}},
            .atmosphere = Level::Sky(Layout::Sky)};
}

}  // namespace Ormund
