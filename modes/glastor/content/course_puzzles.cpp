/*
 * Builds the doors, machines and toys that the player has to work out. Most methods pair a
 * trigger, where the player or a ball arrives, with a component that holds references to what
 * should respond: hinges for a door, the draught for a button, a gate for the basket. Parts are
 * placed from `at` while it still marks the start of the step, and the floor is laid or `at` moved
 * last. That last part stands outside the root check, because a builder without a root must cover
 * the same distance to find where a later map begins.
 */
#include <vector>

#include "art/effects/effects.h"
#include "art/level/level.h"
#include "art/model/model_builder.h"
#include "art/model/shapes.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painted_texture.h"
#include "modes/glastor/content/course.h"
#include "modes/glastor/world/doors.h"
#include "modes/glastor/world/props.h"
#include "modes/glastor/world/zones.h"

namespace Glastor::Course {

namespace Kit = Art::Level;
namespace Hue = Art::Hue;

namespace {

/// The frames of a light that runs round a drum: one band of `lit` on `base`, a quarter further on in each frame.
std::vector<SharedTexture> RunningLight(Color base, Color lit) {
    constexpr int Frames = 4;
    std::vector<SharedTexture> frames;
    for (int frame = 0; frame < Frames; ++frame) {
        // The band is chosen by the quarter of the width that a pixel falls in: at uv.x = 0.3, 0.3
        // * 4 = 1.2 is cut to 1, so the pixel is lit in frame 1 only. Played in order, the frames
        // carry the light once round.
        frames.push_back(
            PaintTexture(32, 8, {}, [=](Vec2 uv) { return static_cast<int>(uv.x * Frames) == frame ? lit : base; }));
    }
    return frames;
}

}  // namespace

// Builds the frame and leaves but no trigger, so the caller adds the box that senses the player.
// The result is a DoorOpenWithKey exactly when `withKey` is true, which a caller that casts it
// relies on.
DoorAutoOpen& CourseBuilder::AddDoorFrame(Object& door, Color leafColor, bool withKey) {
    for (const float side : {-1.0f, 1.0f}) {
        // The posts stand wholly outside the course, from 4 to 4.6 metres out, so the doorway
        // keeps the full width.
        Kit::Block(door, "Post", {side * (Width / 2 + 0.3f), 4, 0}, {0.6f, 4, 0.6f}, {.color = look.edge});
    }
    Kit::Block(door, "Lintel", {0, 4.4f, 0}, {Width + 1.2f, 0.4f, 0.6f}, {.color = look.edge});
    DoorAutoOpen& opener = withKey ? door.Add<DoorOpenWithKey>() : door.Add<DoorAutoOpen>();
    for (const float side : {-1.0f, 1.0f}) {
        // The hinge is at the post and the leaf is set in from it by a quarter of the width, so
        // turning the hinge swings the leaf about its outer edge. On the left the hinge is at -4
        // and the leaf spans -3.95 to -0.05.
        Object& hinge = door.AddChild("Hinge", {side * Width / 2, 0, 0});
        Kit::Block(hinge, "Leaf", {-side * Width / 4, 4, 0}, {Width / 2 - 0.1f, 4, 0.3f},
                   {.color = leafColor, .pattern = Pattern::Planks}, Kit::Movable);
        opener.rotate.push_back(hinge);
        // Each angle belongs to the hinge at the same index, so the two lists must grow together.
        // Opposite signs swing both leaves to the same side of the frame, 10 degrees past square.
        opener.euler.push_back(Yaw(side * 100));
    }
    return opener;
}

void CourseBuilder::AddDoor() {
    if (root) {
        Object& door = root->AddChild("Door", at + Vec3{0, 0, 3});
        AddDoorFrame(door, look.accent, false);
        // The box reaches from 4.5 metres before the door to half a metre past it, so the leaves
        // can start to move before the player gets there.
        door.Add<BoxCollider>(Vec3{Width, 4, 5}, Vec3{0, 2, -2}).SetTrigger();
    }
    AddFloor(6);
}

void CourseBuilder::AddKeyDoor(float length) {
    if (root) {
        Object& keyObject = root->AddChild("Key", at + Vec3{0, 0, length / 2});
        keyObject.Add<BoxCollider>(Vec3{3, 2.5f, 2}, Vec3{0, 1.25f, 0}).SetTrigger();
        Object& model = keyObject.AddChild("KeyModel", {0, 1.3f, 0});
        Kit::Block(model, "Bow", {0, 0.3f, 0}, {0.5f, 0.5f, 0.15f}, {.color = Hue::Yellow}, Kit::Movable);
        Kit::Block(model, "Blade", {0, -0.2f, 0}, {0.15f, 0.7f, 0.15f}, {.color = Hue::Yellow}, Kit::Movable);
        Kit::Hover(model);
        keyObject.Add<key>();
        Kit::Label(keyObject, "KeyLabel", {0, 2.6f, 0}, "KEY", 0.6f, Hue::Yellow);

        Object& door = root->AddChild("KeyDoor", at + Vec3{0, 0, length});
        // The cast holds because `true` was passed for `withKey`; the lock and key fields need the
        // derived type.
        auto& opener = static_cast<DoorOpenWithKey&>(AddDoorFrame(door, Hue::Red, true));
        // The lock and the key turned in it hang at head height in the doorway: nothing to bump into, and nothing
        // that the camera behind a player in the doorway takes for a wall and comes in to the player's head for.
        constexpr Kit::Options InTheDoorway{.isStatic = false, .solid = false};
        Object& lock = door.AddChild("Lock", {0, 2, -0.4f});
        Kit::Block(lock, "Padlock", {0, 0.5f, 0}, {0.9f, 1, 0.3f}, {.color = Hue::Yellow}, InTheDoorway);
        opener.key_lock = lock;
        Object& used = door.AddChild("UsedKey", {0, 2.2f, -0.7f});
        Kit::Block(used, "Key", {0, 0.2f, 0}, {0.15f, 0.6f, 0.15f}, {.color = Hue::Yellow}, InTheDoorway);
        // The used key starts hidden, and the opener keeps the reference with which to show it.
        opener.key = used.SetActive(false);
        // This box ends at the door's own plane, so the lock is tried from the near side, within 4
        // metres.
        door.Add<BoxCollider>(Vec3{Width, 4, 4}, Vec3{0, 2, -2}).SetTrigger();
        Sign("FIND THE KEY", 0);
    }
    AddFloor(length + 3);
}

void CourseBuilder::AddFan(float rise) {
    if (root) {
        auto button = Kit::Pad(*root, "FanButton", at + Vec3{0, 0, 1.5f},
                               {.color = Hue::Red, .label = "FAN", .icon = Art::Icon("fly"), .diameter = 2.4f});
        Kit::Block(*root, "FanFloor", at + Vec3{0, 0, 3.5f}, {Width, SlabDepth, 7}, Paint());
        // The ledge is as deep as the climb plus a slab, so its underside is level with that of
        // the fan floor: for a rise of 4 it runs from 4 down to -1.5.
        Kit::Block(*root, "Ledge", at + Vec3{0, rise, 9}, {Width, rise + SlabDepth, 4}, Paint());
        Object& fanObject = root->AddChild("Fan", at + Vec3{0, 0, 5});
        // The blades have a parent of their own, so that turning it leaves the housing still.
        Object& blades = fanObject.AddChild("Blades", {0, 0.3f, 0});
        for (int i = 0; i < 3; ++i) {
            Object& blade = blades.AddChild("Blade", {}, Yaw(i * 120.0f));
            Kit::Block(blade, "Vane", {0, 0.1f, 0.9f}, {0.5f, 0.1f, 1.8f}, {.color = Hue::Teal}, Kit::Movable);
        }
        Kit::Drum(fanObject, "Housing", {0, 0.2f, 0}, 4.4f, 0.2f, {.color = Colors::Gray}, Kit::Movable);
        // The draught goes 1.2 metres above the ledge and 0.2 metres over its near edge, so a
        // player is carried clear of the lip and can step off.
        Object& draught = AddVolume(*root, "Draught", at + Vec3{0, 0, 5}, {4.4f, rise + 1.2f, 4.4f});
        auto& wind = draught.Add<fan>();
        wind.boxTrigger = draught.Find<BoxCollider>();
        wind.fanObject = blades;
        wind.usedSpeed = true;
        wind.speed = 7;
        auto& push = button.root->Add<pushButton>();
        push._behaviours.push_back(wind);
        Sign("STEP ON THE BUTTON", 1);
    }
    // The two slabs are 7 and 4 metres long, and the next piece starts at the height of the ledge.
    at += Vec3{0, rise, 11};
}

void CourseBuilder::AddHoops() {
    if (root) {
        Object& rack = root->AddChild("BallRack", at + Vec3{0, 0, 1.5f});
        rack.Add<BoxCollider>(Vec3{3, 2.5f, 1.5f}, Vec3{0, 1.25f, 0}).SetTrigger();
        auto& shelf = rack.Add<giaBongRo>();
        for (int i = 0; i < 3; ++i) {
            Object& model = rack.AddChild("RackBall", {2.6f, 1 + i * 0.7f, 0});
            Art::ModelBuilder ballModel;
            ballModel.Add(Art::Shapes::Ball({0.6f, 0.6f, 0.6f}, 10), {.color = Color::Hex(0xff8a2a)});
            Art::AddModel(model, ballModel.Build());
            shelf.balls.push_back(model);
        }
        Kit::Block(rack, "Shelf", {2.6f, 2.6f, 0}, {0.3f, 2.6f, 0.6f}, {.color = look.edge});

        Object& basket = root->AddChild("Basket", at + Vec3{0, 1.2f, 8});
        Kit::Drum(basket, "Hoop", {0, 1.3f, 0}, 3, 0.2f, {.color = Hue::Red}, Kit::Decoration);
        // A cube of 4 metres round a hoop of 3 is generous: a ball need not pass through the ring
        // to be inside it.
        basket.Add<BoxCollider>(Vec3{4, 4, 4}, Vec3{0, 1, 0}).SetTrigger();
        auto& hoop = basket.Add<votBongRo>();
        // The gate closes the whole width 4 metres past the basket, with 4 metres of floor left
        // behind it.
        Object& gate = root->AddChild("Gate", at + Vec3{0, 0, 12});
        Kit::Block(gate, "Bars", {0, 3, 0}, {Width, 3, 0.4f}, {.color = look.accent, .pattern = Pattern::Stripes},
                   Kit::Movable);
        hoop.opens.push_back(gate);
        Object& flash = basket.AddChild("Score");
        Art::AddEffect(flash, "confetti");
        hoop.eff = flash.SetActive(false);
        Kit::Label(basket, "HoopLabel", {0, 3.4f, 0}, "THROW A BALL IN!", 0.6f, Hue::Yellow);

        // A ball of the map's own, which the ball reset puts back when it rolls off the edge.
        Object& spare = root->AddChild("SpareBall", at + Vec3{-2.5f, 0.4f, 4});
        // The layer comes from TriggerSphere itself, so the ball and the volume that resets it
        // cannot disagree about it.
        spare.SetTag(Tags::Ball).SetLayer(TriggerSphere::BallLayer);
        Art::ModelBuilder spareModel;
        spareModel.Add(Art::Shapes::Ball({0.8f, 0.8f, 0.8f}, 10), {.color = Hue::Blue});
        Art::AddModel(spare, spareModel.Build());
        spare.Add<SphereCollider>(0.4f);
        auto& pushable = spare.Add<ball>();
        pushable.rb = spare.Add<Body>();
        // Far larger than the floor, 38 by 30 metres, so that a ball that rolls off at speed still
        // lands in it.
        Object& reset = AddVolume(*root, "BallReset", at + Vec3{0, -8, 6}, {Width + 30, 2, 30});
        reset.Add<TriggerSphere>().point = spare.localPosition();
    }
    AddFloor(16);
}

void CourseBuilder::AddPlanks() {
    if (root) {
        Object& stack = root->AddChild("PlankStack", at + Vec3{0, 0, 2});
        stack.Add<BoxCollider>(Vec3{Width, 2, 3}, Vec3{0, 1, 0}).SetTrigger();
        auto& planks = stack.Add<woodenInstance>();
        planks.parant = *root;
        for (int i = 0; i < 3; ++i) planks.points.push_back(stack.AddChild("Slot", {2.8f, 0.2f + i * 0.3f, 0}));
        planks.woodenPrefab = Template<woodenPlate>{
            "Plank", [](Object& plank) -> woodenPlate& {
                Kit::Block(plank, "Board", {0, 0.1f, 0}, {3.4f, 0.2f, 1},
                           {.color = Color::Hex(0xc58a4a), .pattern = Pattern::Planks}, Kit::Movable);
                auto& plate = plank.Add<woodenPlate>();
                // The plank has two boxes: this thin solid one fits the board and is the one the
                // plate holds, while the larger trigger below lets a player come within reach
                // before bumping into it.
                plate.MeshCollider = plank.Add<BoxCollider>(Vec3{3.4f, 0.2f, 1}, Vec3{0, 0, 0});
                plank.Add<BoxCollider>(Vec3{3.6f, 1.5f, 1.4f}, Vec3{0, 0.6f, 0}).SetTrigger();
                return plate;
            }};
        Sign("CARRY A PLANK", 2);
    }
    AddFloor(5);
    at.z += 2;  // the ditch: a plank bridges it, a jump clears it
}

void CourseBuilder::AddHum(float length) {
    if (root) {
        Object& hall = AddVolume(*root, "MachineHall", at, {Width, 5, length});
        hall.SetLocalPosition(at + Vec3{0, 0, length / 2});
        hall.SetTag("SoundZone");
        // The pairs stand 6 metres apart, outside the walkway: a hall of 20 metres gets them at 2,
        // 8 and 14.
        for (float z = 2; z < length; z += 6) {
            for (const float side : {-1.0f, 1.0f}) {
                Object& gear = root->AddChild("Cog", at + Vec3{side * (Width / 2 + 1.5f), 1.5f, z});
                Kit::Drum(gear, "Wheel", {0, 0, 0}, 2.4f, 0.5f, {.color = look.edge, .pattern = Pattern::Studs},
                          Kit::Movable);
                // A drum is laid flat, so a quarter turn about Z stands it up as a wheel facing
                // the way.
                gear.SetLocalRotation(Euler(0, 0, 90));
                auto& blink = gear.Add<AimationSprite>();
                // The renderer belongs to the drum, so it can only be looked up once the drum has
                // been added.
                blink._material = gear.FindInChildren<MeshRenderer>();
                blink._sprites = RunningLight(look.edge, Hue::Yellow);
                blink._material->SetColor(Colors::White);  // the frames carry the colours
            }
        }
        Sign("MACHINE HALL", 1);
    }
    AddFloor(length);
}

}  // namespace Glastor::Course
