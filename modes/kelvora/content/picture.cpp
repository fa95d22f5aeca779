/*
 * Composes a still scene from the course's own parts, with a climber in front of a tower, and
 * gives the view to portray it with. Nothing here notes a trail, so the slabs are scenery and not
 * a route.
 */
#include "art/characters/character.h"
#include "engine/render/portrait.h"
#include "modes/kelvora/content/content.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/content/pieces.h"
#include "modes/kelvora/content/tower.h"

namespace Kelvora {

void BuildPicture(Object& root) {
    constexpr float FloorHeight = 16;  // metres
    const std::vector<Stage> stages = LoadStages();
    // AddKeepFloor places each floor at TowerCenter, so taking that away here puts the tower's
    // middle at (-26, -30, -70).
    Object& keep = root.AddChild("Keep", Vec3{-26, -30, -70} - Layout::TowerCenter);
    for (int i = 0; i < 5; ++i) AddKeepFloor(keep, stages[i], i * FloorHeight, (i + 1) * FloorHeight);

    // The slabs recede up and to the left, from (3.2, 0.3, 1) to (-19.8, 7.8, -21.5). The last one
    // reads `stages[5]`, so at least six stages must be loaded.
    for (int i = 0; i < 6; ++i) {
        const Vec3 top = Vec3{3.2f, 0.3f, 1} + Vec3{-4.6f, 1.5f, -4.5f} * static_cast<float>(i);
        AddSlab(root, top, {4, 4}, {.color = stages[i].color, .pattern = stages[i].pattern, .patternSize = 3});
    }
    Kit::Prop(root, "balloon", {22, 0, -48});
    for (const Vec3& place : {Vec3{18, -10, -50}, Vec3{-4, -14, -40}, Vec3{40, 14, -90}})
        Kit::Prop(root, "cloud", place);

    Object& climber = root.AddChild("Climber", {1.6f, 1.7f, 1.5f}, Euler(8, -35, 12));
    climber.SetLocalScale(1.6f);
    Art::AddCharacter(climber, "StarCadet");
}

PortraitSettings PictureView() {
    return {.yaw = 0,
            .pitch = 8,
            .fieldOfView = 42,
            .frame = Bounds{{-4, 0, -1}, {4, 6, 1}},
            .atmosphere = Kit::Sky("candy")};
}

}  // namespace Kelvora
