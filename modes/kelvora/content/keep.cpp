#include "art/effects/effects.h"
#include "art/level/level.h"
#include "art/level/piece_meshes.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "art/zibbits/zibbit.h"
#include "engine/render/particle_system.h"
#include "hub/kit/labels.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/content/tower.h"

// The building that the course winds round.
namespace Kelvora {

using namespace Art;
namespace Kit = Art::Level;

namespace {

constexpr float KeepWidth = 30, TurretWidth = 9;  // metres

/// So large a thing would put whole stages in the dark.
constexpr Kit::Options Shadowless{.castsShadow = false};
constexpr Kit::Options Trim{.solid = false, .castsShadow = false};

/// Two arched windows, facing +Z.
SharedMesh Windows() {
    return Kit::CachedMesh("keep windows", [](ModelBuilder& builder) {
        const Figure arch{{-1, -2}, {1, -2}, {1, 1}, {0.7f, 1.7f}, {0, 2}, {-0.7f, 1.7f}, {-1, 1}};
        builder.Mirrored([&] {
            builder.Add(Shapes::Prism(arch, 0.3f), {.at = {5, 0, 0}, .scale = {1.9f, 1.6f, 1}, .color = Hue::Paper});
            builder.Add(Shapes::Prism(arch, 0), {.at = {5, 0, 0.25f},
                                                 .scale = {1.4f, 1.35f, 1},
                                                 .color = Color::Hex(0x453a9c),
                                                 .second = Color::Hex(0x8fa8ff),
                                                 .mix = Mix::Gradient});
        });
    });
}

}  // namespace

void AddKeepFloor(Object& parent, const Stage& stage, float bottom, float top) {
    const float height = top - bottom;
    const Material bricks{.color = stage.color.Lighter(0.45f), .pattern = Pattern::Bricks, .patternSize = 8};
    const Material stripes{.color = stage.color.Lighter(0.2f), .pattern = Pattern::Stripes, .patternSize = 7};
    Object& floor = parent.AddChild("Keep", Layout::TowerCenter + Axis::Up * top);
    Kit::Block(floor, "Walls", {}, {KeepWidth, height, KeepWidth}, bricks, Shadowless);
    Kit::Block(floor, "Cornice", Axis::Up * 0.05f, {KeepWidth + 3, 1.4f, KeepWidth + 3}, {Hue::Paper}, Trim);

    for (float yaw = 0; yaw < 360; yaw += 90) {
        Object& face = floor.AddChild("Face", {}, Yaw(yaw));
        const Vec3 turret{KeepWidth / 2, 0, KeepWidth / 2};
        Kit::Drum(face, "Turret", turret, TurretWidth, height, stripes, Shadowless);
        Kit::Drum(face, "Collar", turret + Axis::Up * 0.1f, TurretWidth + 2, 1.5f, {Hue::Paper}, Trim);
        Kit::Show(face.AddChild("Windows", {0, -height / 2, KeepWidth / 2}), Windows(), {}, Trim);
        Kit::Prop(face, stage.prop, {0, -height, KeepWidth / 2 + 1}, {.scale = 1.3f, .solid = false});
    }
}

ParticleSystem& AddSummit(Object& root) {
    const Material tiles{.color = Hue::Purple.Lighter(0.55f), .pattern = Pattern::Checker, .patternSize = 5};
    Kit::Drum(root, "Terrace", {}, 2 * SummitRadius, 1.5f, tiles, Shadowless);
    Kit::Drum(root, "Drum", Axis::Down * 1.5f, 2 * SummitRadius - 6, 6, {Hue::Yellow}, Shadowless);
    Kit::Block(root, "Carpet", {0, 0.03f, -SummitRadius / 2}, {5, 0.06f, SummitRadius - 0.6f}, {Hue::Red}, Trim);
    // High enough to just clear the camera. Seen from the summit's rim its banner stands high at the screen's side,
    // where its letters give way to the HUD's buttons.
    Common::LabelLayout::GivesWay(Kit::Arch(root, {0, 0, 2 - SummitRadius}, 180, 10, 7.2f, "THE TOP!", Hue::Orange));

    // The points of a crown stand all round, except at the gate.
    for (float yaw = -150; yaw <= 150; yaw += 30) {
        const Vec3 place = Yaw(yaw) * Axis::Forward * (SummitRadius - 1.8f);
        const Color color = Color::Hsv(Repeat(yaw / 330, 1), 0.65f, 1);
        // The camera swings through them rather than darting in front of one behind the player: they stop the
        // player and hold the hook, and fade as the camera comes near.
        Kit::Drum(root, "Pillar", place + Axis::Up * 3.0f, 2.4f, 3, {Hue::Yellow}).SetLayer(Layout::CrownLayer);
        Kit::Prop(root, "spire", place + Axis::Up * 3.0f, {.yaw = yaw, .scale = 0.6f, .color = color});
    }

    Kit::Drum(root, "Plinth", {0, 4, 10}, 9, 4, {.color = Hue::Purple, .pattern = Pattern::Stripes});
    Object& statue = root.AddChild("Statue", {0, 4, 10}, Yaw(180));
    const float statueHeight = AddZibbit(statue, {"TimCheese", ZibbitVariant::Golden}).height();
    statue.SetLocalScale(4);
    Kit::Prop(statue, "crown", Axis::Up * statueHeight, {.scale = 0.4f});
    AddEffect(statue, "sparkle");

    // Large enough to be seen from the opening flight.
    Object& beacon = Kit::Prop(root, "crown", Axis::Up * 24.0f, {.scale = 13});
    beacon.Get<MeshRenderer>().isStatic = false;
    Kit::Hover(beacon, 15, 1);

    const Kit::PadLook finish{.color = Hue::Yellow, .label = "Finish", .icon = Icon("trophy"), .diameter = 8};
    Object& pad = Kit::Pad(root, "Finish", {}, finish).root->SetTag(Tags::Summit);
    ParticleSystem& fireworks = AddEffect(pad, "confetti");
    for (const auto& emitter : fireworks.object().FindAllInChildren<ParticleSystem>()) {
        emitter->settings.playsOnEnable = false;
    }
    return fireworks;
}

}  // namespace Kelvora
