/*
 * Stages a still scene of the mode, a runner with a guard behind on a path before a lodge, and
 * gives the view to portray it from. The frame in PictureView is in the same coordinates as the
 * scene, so moving the figures may mean moving the frame.
 */
#include "art/characters/character.h"
#include "art/items/item.h"
#include "art/level/level.h"
#include "art/zibbits/zibbit.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/content/lands.h"

namespace Fendly {

using namespace Art;

void BuildPicture(Object& root) {
    // A copy on purpose: the vector is a temporary, and a reference into it would dangle after
    // this line.
    const Land meadow = LoadLands().front();
    Level::Ground(root, {-200, -200}, {200, 40}, meadow.ground);
    Level::Block(root, "Path", {0, 0.02f, 0}, {10, 0.1f, 50}, meadow.paving);
    // Needs at least two wall colours in the first row.
    Level::Lodge(root, "Lodge", {0, 0, -32}, 0, {meadow.houseWalls[1], meadow.houseRoofs[0], 1});
    Level::Scatter(root, {-34, 0, -34}, {-12, 0, -16}, {.kinds = meadow.props, .count = 6, .largest = 1.6f});
    Level::Scatter(root, {12, 0, -34}, {22, 0, -10}, {.kinds = meadow.props, .count = 6, .largest = 1.6f});
    AddItem(root.AddChild("Box", {4.2f, 0, -1.5f}, Yaw(-15)), "Box");

    Object& runner = root.AddChild("Zibbit", {0.9f, 0.3f, 2}, Euler(10, 20, -8));
    runner.SetLocalScale(1.5f);
    AddZibbit(runner, {"NoobiniPizzanini"});
    Object& guard = root.AddChild("Guard", {-3.6f, 0, -2}, Euler(8, 35, 0));
    guard.SetLocalScale(2.3f);
    AddCharacter(guard, GuardSkin(3), Moves::Guard);
}

PortraitSettings PictureView() {
    return {.yaw = 10,
            .pitch = 6,
            .fieldOfView = 42,
            .frame = Bounds{{-4, 0, -1}, {4, 5, 1}},
            .atmosphere = Level::Sky("meadow")};
}

}  // namespace Fendly
