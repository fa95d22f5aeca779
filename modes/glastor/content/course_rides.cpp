/*
 * Lays the speed strip and the rides of a course, up to the closing bus. A ride method places its
 * objects relative to the cursor `at`, ties its component to seats and end points, and then moves
 * `at` to where the next step begins; the bus leaves it alone. LayStep picks the method and calls
 * EndPath first for the rides, but not for the strip. Without a root nothing is built, yet the
 * cursor moves by the same amounts. Sign, Call and AddVolume use the root unchecked, so they stay
 * inside that test.
 */
#include <cmath>
#include <vector>

#include "art/level/level.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "modes/glastor/content/course.h"
#include "modes/glastor/world/doors.h"
#include "modes/glastor/world/obstacles.h"
#include "modes/glastor/world/props.h"
#include "modes/glastor/world/rides.h"
#include "modes/glastor/world/spline_follower.h"
#include "modes/glastor/world/zones.h"
#include "modes/shared/leads_away.h"

namespace Glastor::Course {

namespace Kit = Art::Level;
namespace Hue = Art::Hue;

void CourseBuilder::AddSpeedStrip(float length) {
    if (root) {
        // The strip's origin is its middle, hence half a length ahead: a strip of 10 covers 0 to
        // 10. It has to be placed before AddFloor moves the cursor.
        Object& strip = root->AddChild("SpeedZone", at + Vec3{0, 0.02f, length / 2});
        const auto belt =
            Kit::Block(strip, "Belt", {0, 0.05f, 0}, {Width - 2, 0.1f, length},
                       {.color = Hue::Yellow, .pattern = Pattern::Stripes, .patternSize = 2}, Kit::Movable)
                .FindInChildren<MeshRenderer>();
        strip.Add<BoxCollider>(Vec3{Width - 2, 2, length}, Vec3{0, 1, 0}).SetTrigger();
        strip.Add<UpSpeed>().speedNew = 5;
        auto& scroll = strip.Add<ScrollTexture>();
        scroll.rend = belt;
        scroll.scrollSpeed = {0, 0.8f};
        Sign("SPEED!", length / 2);
    }
    // Outside the test, because AddFloor moves the cursor with or without a root.
    AddFloor(length);
}

void CourseBuilder::AddBox(float gap) {
    if (root) {
        Object& ride = root->AddChild("BoxRide", at + Vec3{0, 0, -2.5f});
        // The box is a child of its own, so it can move while the ride object stays as a fixed
        // frame for the end point.
        Object& body = ride.AddChild("Box");
        Kit::Block(body, "Crate", {0, 0, 0}, {3.2f, 1.2f, 3.2f}, {.color = look.accent, .pattern = Pattern::Stripes},
                   Kit::Movable);
        Object& seat = body.AddChild("Seat", {0, 0.1f, 0});
        Kit::Label(body, "RideLabel", {0, 2.6f, 0}, "HOP IN!", 0.7f, look.accent);
        auto& box = body.Add<boxQay>();
        box.body = body;
        box.point = seat;
        // An offset, not a place. With a gap of 10 the box starts 2.5 before the edge and travels
        // 15, to 2.5 past the far edge.
        box.travel = {0, 0, gap + 5};
        body.Add<BoxCollider>(Vec3{2.6f, 2, 2.6f}, Vec3{0, 1, 0}).SetTrigger();
        // Hung on the ride and not on the body, so it does not move with the box. For a gap of 10
        // it lies at 14.5, two metres beyond the box's last position.
        box.pointEnd = ride.AddChild("Off", {0, 0, gap + 7});
        Kit::Sign(*root, at + Vec3{Width / 2 + 1.5f, 0, -3}, 180, "RIDE THE BOX", look.accent, {4, 1.4f});
    }
    at.z += gap;
}

void CourseBuilder::AddTeleport(float gap) {
    if (root) {
        auto pad = Kit::Pad(*root, "Teleporter", at + Vec3{0, 0, -2},
                            {.color = Hue::Purple, .label = "TELEPORT", .icon = Art::Icon("fly"), .diameter = 3});
        Object& arrival = root->AddChild("TeleportEnd", at + Vec3{0, 0.5f, gap + 2});
        pad.root->Add<tranport>().portEnd = arrival;
    }
    // The cursor crosses the gap before the floor is laid. With a gap of 10 the floor runs from 10
    // to 14, and the arrival point at 12 is over its middle.
    at.z += gap;
    AddFloor(4);
}

void CourseBuilder::AddPulley(float gap) {
    constexpr float Hang = 2.6f;  // metres from the pulley to the feet
    if (root) {
        // Both ends are Hang above their floors, so a hand Hang below the pulley is level with the
        // way at the start and 1.5 higher at the end.
        const Vec3 start = at + Vec3{0, Hang, -1}, end = at + Vec3{0, Hang + 1.5f, gap + 1.5f};
        for (const Vec3& foot : {at + Vec3{Width / 2 - 0.5f, 0, -1}, at + Vec3{Width / 2 - 0.5f, 1.5f, gap + 1.5f}})
            Kit::Block(*root, "Pole", foot + Vec3{0, Hang + 0.6f, 0}, {0.3f, Hang + 0.6f, 0.3f}, {.color = look.edge});
        Kit::Block(*root, "Line", (start + end) / 2.0f + Vec3{0, 0.3f, 0}, {0.05f, 0.05f, Length(end - start)},
                   {.color = Color::Hex(0x3a3a48)}, Kit::Decoration);
        Object& pulley = root->AddChild("Pulley", start);
        Kit::Drum(pulley, "Wheel", {0, 0.3f, 0}, 0.5f, 0.3f, {.color = look.accent}, Kit::Movable);
        auto& line = pulley.Add<rongroc>();
        line.point = pulley.AddChild("Hand", {0, -Hang, 0});
        // Both ends are children of the root: under the pulley they would move along with it.
        line.pointStart = root->AddChild("PulleyStart", start);
        line.pointEnd = root->AddChild("PulleyEnd", end);
        // The box is 3.1 high and centred 1.3 below the pulley, so it reaches 0.25 above the
        // wheel's origin and 0.25 below the hand.
        line.boxCollider = pulley.Add<BoxCollider>(Vec3{2.5f, Hang + 0.5f, 1.5f}, Vec3{0, -Hang / 2, 0}).SetTrigger();
        line.boxCollider->SetEnabled(false);

        auto button = Kit::Pad(*root, "PulleyButton", at + Vec3{0, 0, -4},
                               {.color = Hue::Red, .label = "PULLEY", .icon = Art::Icon("play"), .diameter = 2.4f});
        auto& push = button.root->Add<pushButton>();
        push._behaviours.push_back(line);
        push.entered.Add(&line, &rongroc::OnPush);  // every step brings the pulley back for another go
        Call("JUMP TO LET GO", {2.8f, 3.5f, gap});  // over the far side, where a rider lets go
    }
    // The rise matches the 1.5 built into the line's end; change one and the rider arrives above
    // or below the next floor.
    at += Vec3{0, 1.5f, gap};
}

void CourseBuilder::AddCoaster(float gap) {
    if (root) {
        Object& ride = root->AddChild("Coaster", at + Vec3{0, 0, -2});
        Object& car = ride.AddChild("Car");
        Kit::Block(car, "Cart", {0, 0.6f, 0}, {2.2f, 0.8f, 2.6f}, {.color = look.accent, .pattern = Pattern::Dots},
                   Kit::Movable);
        auto& coaster = ride.Add<TauLuon>();
        coaster.point = car.AddChild("Seat", {0, 0.6f, 0});
        // On the ride and not on the car, so the boarding trigger stays at the near edge.
        ride.Add<BoxCollider>(Vec3{2.2f, 2, 2.2f}, Vec3{0, 1, 0}).SetTrigger();
        auto& track = car.Add<SplineFollower>();
        const Vec3 base = at + Vec3{0, 0, -2};
        for (int i = 1; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8;
            // Half a sine wave: the fourth point is the top, 5 up, and the eighth is back at the
            // base's height. With a gap of 10 it ends at 12, two past the far edge.
            track.points.push_back(base + Vec3{0, std::sin(t * Pi) * 5, t * (gap + 4)});
        }
        track.onEnded.Add(&coaster, &TauLuon::OnCompleted);
        coaster.spline = track;
        // Sleepers along the curve the car will follow.
        std::vector<Vec3> through{base};
        // The track's points leave out the place where the car stands, so the base is put in front
        // or the sleepers would miss the first stretch.
        through.insert(through.end(), track.points.begin(), track.points.end());
        for (const Vec3& point : SplineFollower::Curve(through, 2))
            Kit::Block(*root, "Rail", point + Vec3{0, -0.1f, 0}, {0.6f, 0.2f, gap / 14}, {.color = look.edge},
                       Kit::Decoration);
        coaster.pointEnd = root->AddChild("CoasterEnd", at + Vec3{0, 1, gap + 3});
        Sign("ALL ABOARD", -3);
    }
    at.z += gap;
}

void CourseBuilder::AddSpin(float gap) {
    if (root) {
        Object& ride = root->AddChild("Spinner", at + Vec3{0, 0.1f, -2});
        Object& disc = ride.AddChild("Disc");
        Kit::Drum(disc, "Plate", {0, 0.3f, 0}, 3, 0.3f, {.color = look.accent, .pattern = Pattern::Checker},
                  Kit::Movable);
        auto& spin = ride.Add<doXoay>();
        spin.spinner = disc;
        spin.point = disc.AddChild("Seat", {0, 0.3f, 0});
        // A place in the root's space, unlike the box's travel, so the ride's own position is
        // added. With a gap of 10 it goes from -2 to 12, and the end point waits at 13.
        spin.moveEnd = ride.localPosition() + Vec3{0, 0, gap + 4};
        spin.delay = 1;
        spin.duration = 5;
        spin.pointEnd = root->AddChild("SpinnerEnd", at + Vec3{0, 1, gap + 3});
        ride.Add<BoxCollider>(Vec3{2.6f, 2, 2.6f}, Vec3{0, 1, 0}).SetTrigger();
        Call("SPIN ACROSS", {2.8f, 2.6f, -5});  // read on the way to the seat, and behind a rider
    }
    at.z += gap;
}

void CourseBuilder::AddCar(float gap) {
    if (root) {
        Object& car = root->AddChild("Taxi", at + Vec3{0, 0, -2.5f});
        Kit::Block(car, "Body", {0, 1.1f, 0}, {2.4f, 1, 3.6f}, {.color = Hue::Yellow}, Kit::Movable);
        Kit::Block(car, "Roof", {0, 1.7f, -0.3f}, {2, 0.6f, 2}, {.color = Hue::Yellow}, Kit::Movable);
        car.Add<BoxCollider>(Vec3{2.6f, 2, 3.8f}, Vec3{0, 1, 0}).SetTrigger();
        auto& taxi = car.Add<CarBarry>();
        car.Add<LeadsAway>();  // the player is out of sight for the ride
        // The taxi's end is off to the side, halfway over the gap, while the player's is straight
        // ahead on the far side. Neither hangs on the car, so neither moves with it.
        taxi.posEnd = root->AddChild("TaxiEnd", at + Vec3{Width + 6, 0, gap / 2});
        taxi.posPlayer = root->AddChild("TaxiDrop", at + Vec3{0, 0.5f, gap + 2});
        Sign("TAXI", -3);
    }
    at.z += gap;
}

void CourseBuilder::AddLift(float rise) {
    if (root) {
        // Centred at 6 and 4 deep, the shaft fills 4 to 8, so the next step begins at its back
        // edge. The platform, 3.6 deep around 2, ends at 3.8 and clears it by 0.2.
        Kit::Block(*root, "Shaft", at + Vec3{0, rise, 6}, {Width, rise + SlabDepth, 4}, Paint());
        Object& lift = root->AddChild("Lift", at + Vec3{0, 0, 2});
        Kit::Block(lift, "Platform", {0, 0, 0}, {3.6f, 0.4f, 3.6f}, {.color = look.accent, .pattern = Pattern::Studs},
                   Kit::Movable);
        auto& mover = lift.Add<thangmay>();
        mover.target = lift;
        // Both stops are in the lift's parent space, and differ by the same rise that the cursor
        // takes.
        mover.first = lift.localPosition();
        mover.end = lift.localPosition() + Vec3{0, rise, 0};
        mover.waitFirst = 3;
        mover.waitEnd = 3;
        Call("LIFT", {2.9f, 2.4f, 3.7f});  // on the shaft beside the platform
    }
    at += Vec3{0, rise, 8};
}

void CourseBuilder::AddKart(float length) {
    if (root) {
        Object& kart = root->AddChild("GoKart", at + Vec3{0, 0, 2});
        Kit::Block(kart, "KartModel", {0, 0.5f, 0}, {1.4f, 0.5f, 2.2f}, {.color = Color::Hex(0xff4d5a)}, Kit::Movable);
        kart.Add<BoxCollider>(Vec3{2, 1.5f, 2.6f}, Vec3{0, 0.75f, 0}).SetTrigger();
        kart.Add<go_kit>().meshRenderer = kart.FindInChildren<MeshRenderer>();
        // The end volume and the arch stand one metre short of the end of the floor, and are
        // placed before AddFloor moves the cursor past them.
        AddVolume(*root, "KartEnd", at + Vec3{0, 0, length - 1}, {Width, 3, 1}).Add<endDriving>();
        Kit::Arch(*root, at + Vec3{0, 0, length - 1}, 0, Width + 1, 4, "PIT STOP", look.accent);
        // Down the straight: from the box that arrives beside the kart it stands far enough ahead to be read in the
        // open, not under the HUD's buttons at the right, and the kart drives past it.
        Sign("DRIVE!", 9);
    }
    AddFloor(length);
}

void CourseBuilder::AddBus() {
    // The cursor stays where it is, so a step laid after the bus would start at the same place.
    if (!root) return;
    Object& stop = root->AddChild("BusStop", at + Vec3{0, 0, -4});
    Object& body = stop.AddChild("Bus");
    Object& coach = Kit::Block(body, "Coach", {0, 2.2f, 0}, {3, 2, 7},
                               {.color = Hue::Yellow, .pattern = Pattern::Stripes}, Kit::Movable);
    for (const float z : {-2.2f, 2.2f}) {
        for (const float x : {-1.5f, 1.5f}) {
            Kit::Drum(body, "Wheel", {x, 0.6f, z}, 1.1f, 0.6f, {.color = Color::Hex(0x2a2a38)}, Kit::Movable);
        }
    }
    auto& bus = stop.Add<Glastor::Bus>();
    bus.body = body;
    // A child of the coach, so the seat rides along with it.
    bus.seat = coach.AddChild("Seat", {0, -2.2f, 0});  // where the body stands, under the coach
    bus.travel = {0, 0, 40};
    stop.Add<BoxCollider>(Vec3{4, 3, 8}, Vec3{0, 1.5f, 0}).SetTrigger();
    stop.Add<LeadsAway>();
    Kit::Label(stop, "BusLabel", {0, 5, 0}, "BUS HOME", 0.8f, Hue::Yellow);
    // The trigger is the fence that acts, one metre wider than the way at each side; the pickets
    // below are decoration.
    Object& fence = AddVolume(*root, "Fence", at + Vec3{0, 0, 6}, {Width + 2, 4, 1});
    fence.Add<Glastor::Fence>();
    fence.Add<LeadsAway>();
    for (float x = -Width / 2; x <= Width / 2; x += 1) {
        Kit::Block(*root, "Picket", at + Vec3{x, 1.2f, 6}, {0.2f, 1.2f, 0.2f}, {.color = Colors::White},
                   Kit::Decoration);
    }
}

}  // namespace Glastor::Course
