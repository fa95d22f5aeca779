/*
 * Builds signs, gates, boards, pads and floating text by adding child objects and hanging blocks,
 * text and sprites on them. Sign, Arch and Board share one build: PanelOnPosts makes frame, panel
 * and posts, then Lettering lays text just in front of the panel. Pad joins Label, Emblem and
 * ProgressRing with a cached mesh and a trigger. Board returns its canvas face, not its root.
 */
#include "art/level/fixtures.h"

#include "art/level/piece_meshes.h"
#include "art/ui/theme.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_sprite.h"

namespace Art::Level {
namespace {

constexpr Color Frame = Color::Hex(0xfff7e6);

// Works out the pose from the rest position and the total time, not from the last pose, so
// rounding does not pile up. Each update overwrites the local position and rotation: a move made
// from elsewhere after OnStart is lost, and so is the object's first rotation.
class Hovering : public Component {
public:
    Hovering(float turnRate, float bob) : turnRate(turnRate), bob(bob) {}

private:
    void OnStart() override { rest = transform().localPosition(); }

    void OnUpdate() override {
        time += Time::Delta();
        transform().SetLocalPose(rest + Axis::Up * (bob * std::sin(2 * time)), Yaw(turnRate * time));
    }

    float turnRate, bob;
    float time = 0;
    Vec3 rest;
};

/// Text that lies on a face whose normal is the parent's +Z, turned by `yaw`.
WorldText& Lettering(Object& parent, Vec3 position, float yaw, std::string_view text, Vec2 box) {
    TextStyle style = Theme::LabelStyle(box.y * 0.8f);
    style.wrap = true;
    // Text is read from its own -Z side, hence the half turn to make it look along the parent's
    // +Z.
    auto& lettering = parent.AddChild("Lettering", position, Yaw(yaw + 180)).Add<WorldText>(text, style);
    lettering.billboard = false;
    lettering.box = box;
    lettering.cullDistance = 140;
    return lettering;
}

/// A framed panel whose top is at `top`, between two posts.
void PanelOnPosts(Object& root, float top, Vec2 size, float postWidth, Color color) {
    // Block places by the top face, so 0.2 higher and 0.4 larger leaves a border of 0.2 all round.
    // The panel is deeper than the frame and stands 0.1 proud on both sides.
    Block(root, "Frame", {0, top + 0.2f, 0}, {size.x + 0.4f, size.y + 0.4f, 0.3f}, {Frame}, Decoration);
    Block(root, "Panel", {0, top, 0}, {size.x, size.y, 0.5f}, {color}, Decoration);
    for (const float side : {-1.0f, 1.0f}) {
        // The inner side touches the panel: for a width of 5 and posts of 0.4 the middle is at 2.7
        // and the side at 2.5. As high as its top, a post ends at y = 0. Only the posts are solid.
        Block(root, "Post", {side * (size.x + postWidth) / 2, top + 0.5f, 0}, {postWidth, top + 0.5f, postWidth},
              {color.Darker(0.3f)});
    }
}

}  // namespace

WorldText& Label(Object& parent, std::string name, Vec3 position, std::string_view text, float size, Color color) {
    return parent.AddChild(std::move(name), position).Add<WorldText>(text, Theme::LabelStyle(size, color));
}

WorldSprite& Emblem(Object& parent, std::string name, Vec3 position, Sprite sprite, float size) {
    auto& emblem =
        parent.AddChild(std::move(name), position).Add<WorldSprite>(std::move(sprite), Vec2(size), Facing::Camera);
    emblem.cullDistance = 70;
    return emblem;
}

WorldSprite& ProgressRing(Object& parent, Vec3 position, float diameter, Color color) {
    auto& ring = parent.AddChild("Ring", position, Euler(90, 0, 0))
                     .Add<WorldSprite>(SurfaceSprite(Surface::Disc), Vec2(diameter));
    ring.SetMaterial({.color = color, .unlit = true, .arc = 360});
    return ring;
}

void Hover(Object& object, float degreesPerSecond, float bob) {
    object.Add<Hovering>(degreesPerSecond, bob);
}

PadParts Pad(Object& parent, std::string name, Vec3 position, const PadLook& look) {
    const float width = look.diameter;
    Object& root = parent.AddChild(std::move(name), position);
    const auto build = [&](ModelBuilder& builder) {
        builder.Add(Shapes::Cylinder({width + 0.6f, 0.1f, width + 0.6f}, 20, 0.95f),
                    {.at = {0, 0.05f, 0}, .keepColor = true});
        builder.Add(Shapes::Cylinder({width, 0.14f, width}, 20, 0.97f), {.at = {0, 0.07f, 0}, .glow = true});
    };
    // The key needs the diameter alone, since the colour comes with the material.
    Show(root, CachedMesh(fmt::format("pad {}", width), build), {look.color}, {.castsShadow = false});
    return {root, root.Add<BoxCollider>(Vec3{width * 0.85f, 3, width * 0.85f}, Vec3{0, 1.5f, 0}).SetTrigger(),
            ProgressRing(root, {0, 0.17f, 0}, width * 0.9f),
            Label(root, "Label", {0, look.labelHeight, 0}, look.label, 0.75f),
            Emblem(root, "Emblem", {0, look.labelHeight - 1.4f, 0}, look.icon, 1.7f)};
}

WorldText& Sign(Object& parent, Vec3 position, float yaw, std::string_view text, Color color, Vec2 size) {
    constexpr float Clearance = 2.2f;
    Object& sign = parent.AddChild("Sign", position, Yaw(yaw));
    PanelOnPosts(sign, Clearance + size.y, size, 0.4f, color);
    return Lettering(sign, {0, Clearance + size.y / 2, 0.28f}, 0, text, size - 0.4f);
}

Object& Arch(Object& parent, Vec3 position, float yaw, float width, float height, std::string_view text, Color color,
             std::string_view backText) {
    // A width of 14 gives a banner 2 high; a width of 7 would give 1 and is held at 1.8.
    const Vec2 banner{width, std::clamp(width / 7, 1.8f, 4.0f)};
    Object& arch = parent.AddChild("Arch", position, Yaw(yaw));
    PanelOnPosts(arch, height + banner.y, banner, banner.y / 2, color);
    for (const float side : {0.0f, 180.0f}) {
        // Turning the offset along with the text puts the second one at z = -0.28, behind the
        // banner.
        Lettering(arch, Yaw(side) * Vec3{0, height + banner.y / 2, 0.28f}, side,
                  side == 0 || backText.empty() ? text : backText, banner - 0.4f);
    }
    return arch;
}

Object& Board(Object& parent, std::string name, Vec3 position, float yaw, std::string_view title, Color color,
              Vec2 size) {
    constexpr float Clearance = 1, TitleHeight = 1.6f, UnitsPerMetre = 100;
    const float top = Clearance + size.y + TitleHeight;
    Object& board = parent.AddChild(std::move(name), position, Yaw(yaw));
    // The panel reaches 0.25 below the slate. The front faces step outwards, panel 0.25, slate
    // 0.3, canvas 0.34, so that none hides the next.
    PanelOnPosts(board, top, {size.x + 0.5f, size.y + TitleHeight + 0.25f}, 0.7f, color);
    Block(board, "Slate", {0, top - TitleHeight, 0.1f}, {size.x, size.y, 0.4f}, {Hue::Ink.Lighter(0.08f)});
    Lettering(board, {0, top - TitleHeight / 2, 0.28f}, 0, title, {size.x, TitleHeight - 0.3f});
    Object& face = board.AddChild("Face", {0, Clearance + size.y / 2, 0.34f}, Yaw(180));
    face.Add<WorldCanvas>(size * UnitsPerMetre).billboard = false;
    return face;
}

}  // namespace Art::Level
