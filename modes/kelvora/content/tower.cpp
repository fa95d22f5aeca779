#include "modes/kelvora/content/tower.h"

#include <memory>

#include "art/ui/hues.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_text.h"
#include "hub/kit/labels.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/content/pieces.h"
#include "modes/kelvora/world/check_point.h"

namespace Kelvora {

namespace Hue = Art::Hue;

namespace {

// Metres.
constexpr float HalfCorner = Leg::CornerSize / 2;
constexpr float Brink = HalfCorner - 1.5f;   // from a corner's middle to where a climber lands or takes off
constexpr float Margin = HalfCorner - 0.8f;  // from a corner's middle to its ornaments
constexpr float SummitRise = 7;

constexpr Vec2 CheckPointPause{1, 4};  // seconds that a rival rests there

Material PaintOf(const Stage& stage) {
    return {.color = stage.color, .pattern = stage.pattern, .patternSize = 3};
}

/// Lays the course from the ground up. It always stands on the middle of a corner, facing along the next leg.
class TowerBuilder {
public:
    TowerBuilder(Object& root, int stageCount)
        : root(root), checkPoints(root.Add<CheckPointController>()), stageCount(stageCount) {
        AddCheckPoint(root.AddChild("Start", Layout::Start));
    }

    void AddStage(const Stage& stage, int number) {
        Object& group = root.AddChild(fmt::format("Stage{}", number));
        const float bottom = corner.y;
        for (const Leg& leg : stage.legs) {
            Object& frame = AddCorner(group, PaintOf(stage));
            if (&leg == &stage.legs.front()) {
                AddGateway(frame, stage, number);
            } else {
                AddBend(frame, stage);
            }
            AddLeg(frame, leg, PaintOf(stage));
        }
        AddKeepFloor(group, stage, bottom, corner.y);
    }

    /// Stairs lead from the last corner over the keep's shoulder to its roof.
    Tower Finish() {
        Object& group = root.AddChild("Summit");
        const Material gold{.color = Hue::Yellow, .pattern = Pattern::Checker, .patternSize = 3};
        Object& frame = AddCorner(group, gold);
        AddCheckPoint(frame, 45);
        trail.markers = group.AddChild("Route");

        const Vec3 inwards = Flat(Layout::TowerCenter - corner);
        Object& way = group.AddChild("Way", corner, Yaw(YawOf(inwards)));
        const Vec3 foot{0, 0, 3}, head{0, SummitRise, Length(inwards) - SummitRadius + 0.3f};
        Kit::Stairs(way, foot, head, 6, {Hue::Red});
        Object& roof = way.AddChild("Roof", {0, SummitRise, Length(inwards)});
        trail.Walk(way, foot);
        trail.Walk(way, head);
        trail.Walk(roof, {});
        return {checkPoints, AddSummit(roof), std::move(trail.waypoints)};
    }

private:
    Object& AddCorner(Object& group, const Material& paint) {
        Object& frame = group.AddChild("Leg", corner, Yaw(yaw));
        if (corner.y > 0) {
            AddSlab(frame, {}, Vec2(Leg::CornerSize), paint);
            AddBracket(frame, paint.color);
            trail.Jump(frame, {Brink, 0, 0});
            trail.Walk(frame, {});
        }
        return frame;
    }

    /// Ties a corner to the keep's turret.
    static void AddBracket(Object& frame, Color color) {
        Object& bracket = frame.AddChild("Bracket", Axis::Down * 1.6f, Euler(25, 45, 0));
        Kit::Block(bracket, "Beam", {0, 0, 8}, {1.8f, 1.6f, 15}, {color.Darker(0.25f)},
                   {.solid = false, .castsShadow = false});
    }

    /// It stands off to the side: anything over the way would come between the camera and the first jump. Seen from
    /// a stage above, far below at the screen's edge, its letters give way to the HUD's buttons.
    static void AddSign(Object& frame, const Stage& stage, std::string_view text) {
        Object& ledge = frame.AddChild("Ledge", {-HalfCorner - 5.3f, 0, HalfCorner + 5}, Yaw(145));
        Kit::Block(ledge, "Plank", {0, 0.02f, 0}, {9, 0.7f, 2}, {stage.color});
        Common::LabelLayout::GivesWay(Kit::Sign(ledge, {}, 0, text, Hue::Slate, {7.6f, 3.4f}));
        Kit::Prop(ledge, stage.prop, {0, 0, 0.3f}, {.scale = 0.33f, .solid = false});
    }

    void AddGateway(Object& frame, const Stage& stage, int number) {
        AddSign(frame, stage,
                fmt::format("<color=#ffd335>{}/{} {}</color>\n{}", number, stageCount, stage.name, stage.hint));
        if (number > 1) AddCheckPoint(frame);
        trail.markers = frame.parent()->AddChild("Route");
        // A new rival heads for the stop after its nearest one, which had better be a walk away.
        if (number == 1) trail.Walk(root, Layout::BotSpawnCenter);
    }

    /// A corner within a stage.
    static void AddBend(Object& frame, const Stage& stage) {
        for (const float z : {-1.0f, 1.2f}) AddArrow(frame, {0, 0, z});
        if (!stage.tip.empty()) return AddSign(frame, stage, stage.tip);
        Kit::Prop(frame, stage.prop, {-Margin, 0, Margin}, {.scale = 0.7f, .solid = false});
    }

    /// Whoever starts from it faces `facing` degrees from the frame's +Z.
    void AddCheckPoint(Object& frame, float facing = 0) {
        constexpr Kit::Options Lit{.isStatic = false, .solid = false, .castsShadow = false};
        const int id = static_cast<int>(checkPoints.allCheckPoints.size());
        Object& zone = Kit::Zone(frame, fmt::format("CheckPoint{}", id), {}, {Leg::CornerSize, 4, Leg::CornerSize});
        zone.SetLocalRotation(Yaw(facing));
        auto& checkPoint = zone.Add<CheckPoint>();
        checkPoint.ID = id;
        checkPoints.allCheckPoints.emplace_back(checkPoint);

        Kit::Drum(zone, "Rim", Axis::Up * 0.04f, 5, 0.1f, {Hue::Paper}, Kit::Decoration);
        checkPoint.lights.emplace_back(
            Kit::Drum(zone, "Light", Axis::Up * 0.07f, 4.2f, 0.1f, {}, Lit).Get<MeshRenderer>());
        if (id == 0) return;

        const Vec3 pole{Margin, 4.4f, -Margin};
        Kit::Drum(frame, "Pole", pole, 0.22f, pole.y, {Hue::Paper}, Kit::Decoration);
        Object& flag = Kit::Block(frame, "Flag", pole + Vec3{1, -0.1f, 0}, {1.9f, 1.2f, 0.1f}, {}, Lit);
        checkPoint.lights.emplace_back(flag.Get<MeshRenderer>());
        // Along the outer edge, so that resting rivals hide neither the player nor each other.
        Shared::Waypoint& stop = trail.waypoints.back();
        for (const float z : {-3.2f, -1.6f, 0.0f, 1.6f, 3.2f})
            stop.seats.push_back(frame.TransformPoint({-Margin, 0, z}));
        stop.waitTime = CheckPointPause;
    }

    void AddLeg(Object& frame, const Leg& leg, const Material& paint) {
        AddArrow(frame, {0, 0, Brink + 0.4f});
        trail.Walk(frame, {0, 0, Brink});
        float height = 0, distance = HalfCorner;
        for (const Step& step : leg.steps) {
            height += step.rise;
            distance += leg.gap;
            AddPiece({frame.AddChild(EnumName(step.piece) + "Step", {step.side, height, distance + step.length / 2}),
                      step, paint, trail});
            height += step.climb;
            distance += step.length;
        }
        corner = frame.TransformPoint({0, height + Leg::CornerRise, Leg::Length});
        yaw += 90;
    }

    Object& root;
    CheckPointController& checkPoints;
    int stageCount;
    Trail trail;
    Vec3 corner = Layout::FirstCorner;
    float yaw = 0;
};

}  // namespace

void AddTower(Scene& scene, Object& map, std::function<void(const Tower&)> built) {
    auto stages = std::make_shared<const std::vector<Stage>>(LoadStages());
    auto builder = std::make_shared<TowerBuilder>(map.AddChild("Tower"), static_cast<int>(stages->size()));
    for (std::size_t i = 0; i < stages->size(); ++i) {
        scene.AddPart([=] { builder->AddStage((*stages)[i], static_cast<int>(i) + 1); });
    }
    scene.AddPart([builder, built = std::move(built)] { built(builder->Finish()); });
}

}  // namespace Kelvora
