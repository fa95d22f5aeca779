#include "modes/pavrel/world/niche_view.h"

#include "engine/physics/physics.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/player/player.h"
#include "modes/shared/camera/follow_player.h"

namespace Pavrel {
namespace {

constexpr float TurnTime = 0.5f;        // seconds
constexpr float CheckInterval = 0.25f;  // seconds
constexpr float Clear = 0.8f;           // of the rig's distance: a camera pulled in nearer has lost the view

/// From high over the back wall, looking out and a little up the lane; or, failing that, in from the lane, high
/// enough that the posts at the mouth leave the player in sight.
constexpr float OverPitch = 58, OverAskew = 20;  // degrees
constexpr float InPitch = 30, MostInAskew = 30;
constexpr std::array SteepPitches{45.0f, 55.0f};  // below `OverPitch`, by which a view is told to be over
constexpr float SteepAskew = 20;
/// The lowest of the player that must be seen, in metres above the ground, and how far on either side of it: the
/// player's width, and from the lane the caps of the posts.
constexpr float OverLowest = 0.5f, OverSpare = 0.6f;
constexpr float InLowest = 0.5f, InSpare = 1.2f;

/// The rig's backward ray, along which the camera stands.
Vec3 Behind(Vec2 view) {
    return -(Euler(view.x, view.y, 0) * Axis::Forward);
}

Vec2 ViewOf(const pz_FollowPlayer& rig) {
    const Vec3 angles = EulerAngles(rig.transform().localRotation());
    return {DeltaAngle(0, angles.x), angles.y};
}

Vec3 PivotOf(const pz_FollowPlayer& rig, const Transform& player) {
    return player.position() + Axis::Up * rig.CameraCollider().heightOffset;
}

/// Whether the camera stands at the rig's whole distance there and sees the player's feet past the walls.
bool Sees(const pz_FollowPlayer& rig, Vec3 pivot, Vec2 view) {
    const bool over = view.x >= OverPitch;
    const float lowest = over ? OverLowest : InLowest, spare = over ? OverSpare : InSpare;
    const auto& collider = rig.CameraCollider();
    const Vec3 behind = Behind(view);
    if (const auto wall = Physics::Raycast(pivot, behind, collider.dis_max, collider._layerMask, Triggers::Ignore);
        wall && wall->distance < Clear * collider.dis_max)
        return false;
    const Vec3 eye = pivot + behind * collider.dis_max;
    const Vec3 across = Normalized(Cross(Axis::Up, behind));
    const Vec3 middle = pivot + Axis::Down * (collider.heightOffset - lowest);
    for (const float aside : {-spare, 0.0f, spare}) {
        // As far to that side as the player has room: by a wall the player's side is against it, not in it.
        float room = std::abs(aside);
        const Vec3 way = aside < 0 ? -across : across;
        if (const auto wall = Physics::Raycast(middle, way, room, collider._layerMask, Triggers::Ignore))
            room = std::max(0.0f, wall->distance - 0.1f);
        const Vec3 feet = middle + way * room;
        const float distance = Distance(eye, feet);
        if (Physics::Raycast(eye, (feet - eye) / distance, distance - 0.1f, collider._layerMask, Triggers::Ignore))
            return false;
    }
    return true;
}

/// The yaw that looks along x towards `towardsX`, turned by `askew` degrees towards the finish.
float Yaw(float towardsX, float askew) {
    const float turn = Radians(askew);
    return EulerAngles(LookRotation({towardsX * std::cos(turn), 0, std::sin(turn)})).y;
}

}  // namespace

Vec2 NicheView::BestView(Vec3 pivot) const {
    const auto& rig = *Level().followPlayer;
    // Up the lane first, where the enemies come from; down it for a player at the near end, whom the end wall would
    // hide from a camera that stands further back.
    for (const float towards : {1.0f, -1.0f}) {
        if (const Vec2 over{OverPitch, Yaw(-side, towards * OverAskew)}; Sees(rig, pivot, over)) return over;
    }
    for (const float towards : {1.0f, -1.0f}) {
        for (float askew = MostInAskew; askew > 0; askew -= 5) {
            if (const Vec2 in{InPitch, Yaw(side, towards * askew)}; Sees(rig, pivot, in)) return in;
        }
    }
    // Against the back wall, from higher over the lane, square to it, where neither wall of the ends stands between.
    for (const float pitch : SteepPitches) {
        for (const float askew : {0.0f, SteepAskew, -SteepAskew}) {
            if (const Vec2 in{pitch, Yaw(side, askew)}; Sees(rig, pivot, in)) return in;
        }
    }
    return {SteepPitches.back(), Yaw(side, 0)};
}

void NicheView::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other);
    if (!player || !Level().followPlayer) return;
    const auto& rig = *Level().followPlayer;
    before = ViewOf(rig);
    for (const auto& sign : signs) sign->SetActive(false);  // they mark the niche from afar, and would stand in view
    // From where the player will stand, not from the mouth where it comes in.
    TurnTo(BestView(PivotOf(rig, transform())));
    watching = RunRoutine(Watch());
}

void NicheView::OnTriggerExit(Collider& other) {
    if (!PlayerOf(other) || !Level().followPlayer) return;
    watching.Stop();
    TurnTo(before);
    for (const auto& sign : signs) sign->SetActive(true);
}

// The player moves about inside, where the walls may cut off the view or open a better one. A view that the player
// has turned by dragging is kept for as long as it sees the player.
Task NicheView::Watch() {
    constexpr float Kept = 2;  // degrees: nearer the chosen view than that, the player has not turned it
    while (true) {
        co_await Seconds(CheckInterval);
        const auto rig = Level().followPlayer;
        const auto player = Level().player;
        if (!rig || !player || turning.IsActive()) continue;
        const Vec3 pivot = PivotOf(*rig, player->transform());
        const Vec2 now = ViewOf(*rig);
        const bool untouched =
            std::abs(DeltaAngle(now.x, chosen.x)) < Kept && std::abs(DeltaAngle(now.y, chosen.y)) < Kept;
        if (untouched || !Sees(*rig, pivot, now)) {
            const Vec2 best = BestView(pivot);
            if (std::abs(DeltaAngle(best.x, now.x)) >= Kept || std::abs(DeltaAngle(best.y, now.y)) >= Kept)
                TurnTo(best);
        }
    }
}

void NicheView::TurnTo(Vec2 view) {
    chosen = view;
    const auto rig = Level().followPlayer;
    const Vec2 from = ViewOf(*rig);
    const Vec2 to{view.x, from.y + DeltaAngle(from.y, view.y)};
    turning.Kill();
    turning = TweenValue(*rig, from, to, TurnTime, [rig](Vec2 each) {
        if (rig) rig->transform().SetLocalRotation(Euler(each.x, each.y, 0));
    });
}

}  // namespace Pavrel
