/*
 * Builds a capsule figure that walks, jumps and falls, a camera that trails it and the touch
 * controls that steer it. A drag turns viewYaw, which sets both the walking direction and the
 * view; the jump button sets the upward speed, which the next update turns into movement. The
 * figure moves in the update and the camera follows in the late update.
 */
#include "art/model/model_builder.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/ui.h"
#include "tests/sandbox/sandbox.h"

namespace Sandbox {
namespace {

constexpr float WalkSpeed = 7, JumpSpeed = 9;  // metres a second
constexpr float Gravity = 25;                  // metres a second squared
constexpr float DegreesPerPixel = 0.25f;

class Walker : public Component {
public:
    void Jump() {
        // Ignored in the air, so jumps cannot be stacked. A speed of 9 against a gravity of 25
        // lifts the figure about 1.6 m (81 / 50).
        if (object().Get<CharacterController>().isGrounded()) rise = JumpSpeed;
    }

    // Must be set before the first late update, which uses it unchecked.
    Ref<Transform> camera;
    float viewYaw = 0;

private:
    void OnUpdate() override {
        const Vec2 stick = Joystick::Axes("Move");
        rise -= Gravity * Time::Delta();
        // Turned by the yaw alone, so the camera's downward tilt neither slows the walk nor
        // changes the rise.
        const Vec3 velocity = Yaw(viewYaw) * Vec3(stick.x * WalkSpeed, rise, stick.y * WalkSpeed);
        // A small downward speed instead of zero keeps the figure pressed to the ground, so the
        // next move can find it again, and stops gravity from adding up while it stands.
        if (object().Get<CharacterController>().Move(velocity * Time::Delta()).below) rise = -2;
        // A figure that drops off the edge is put back at the origin.
        if (transform().position().y < -15) transform().SetPosition({});
    }

    // Runs after the updates, so the camera uses this frame's position and does not trail by a
    // frame.
    void OnLateUpdate() override {
        const Quat view = Euler(22, viewYaw, 0);
        // Ten metres back along the view from a point 2 m above the feet, which therefore stays in
        // the centre of the picture.
        camera->SetPose(transform().position() + Axis::Up * 2.0f + view * Axis::Back * 10.0f, view);
    }

    void OnQuit() override { Store::SetFloat("quit_at_z", transform().position().z); }

    float rise = 0;
};

class LookArea : public Component, public IDragListener {
public:
    Ref<Walker> walker;

private:
    // At 0.25 degrees a pixel, a drag of 360 pixels makes a quarter turn.
    void OnDrag(const PointerEvent& event) override { walker->viewYaw += event.delta.x * DegreesPerPixel; }
};

void AddControls(Scene& scene, Walker& walker) {
    const Color glass = Colors::White.WithAlpha(0.4f);
    Object& controls = scene.Add("Controls");
    controls.Add<Canvas>();
    AddWidget<LookArea>(controls, "LookArea", Place::Fill()).walker = walker;

    auto& stick = AddWidget<Joystick>(controls, "Joystick", Place::BottomLeft({100, 100}, {300, 300}));
    stick.base = AddWidget<Image>(stick.object(), "Base", Place::Center({300, 300}), glass).rect();
    stick.knob = AddWidget<Image>(stick.base->object(), "Knob", Place::Center({120, 120}), Colors::White).rect();

    Object& jump = AddWidget<Image>(controls, "Jump", Place::BottomRight({120, 120}, {220, 220}), glass).object();
    AddWidget<Text>(jump, "Label", Place::Fill(), "Jump", TextStyle{.size = 56, .outline = 0.09f});
    // Bound to the press and not the release, so the jump comes as the finger lands.
    jump.Add<Button>().onDown.Add(&walker, &Walker::Jump);
}

}  // namespace

void AddPlayer(Scene& scene) {
    Object& player = scene.Add("Walker").SetTag("Player");
    player.Add<CharacterController>();
    player.Add<DropShadow>();
    // Raised by half its height of 2, so the foot is at the object's origin.
    const auto body =
        Art::ModelBuilder().Add(Art::Shapes::Capsule({1, 2, 1}), {.at = Axis::Up, .color = Color::Hex(0xff8a2b)});
    player.Add<MeshRenderer>(body.BuildMesh());

    auto& walker = player.Add<Walker>();
    walker.camera = scene.Add("Camera").Add<Camera>().transform();
    AddControls(scene, walker);
}

}  // namespace Sandbox
