/*
 * Hands the interface to the renderer through its draw hooks, which are joined once per run when
 * the first canvas wakes or JoinDrawing is otherwise called. The overlay hook paints the
 * rectangles of RectTree in their order. The world hook asks Sight about each text and canvas in
 * the scene, and paints those that yield a plane, a distance and an alpha. Both ways of drawing
 * rectangles end in PaintGraphics.
 */
#include "engine/ui/drawing.h"

#include "engine/math/bounds.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_tree.h"
#include "engine/ui/world_text.h"

namespace Engine {
namespace {

constexpr float FadingShare = 0.1f;  // of the cull distance

/// `inSight` is asked last, once the cheaper tests have passed.
template <class Flat, class InSight>
std::optional<Sighting> SightFlat(const Flat& flat, const View& view, float metresPerUnit, InSight inSight) {
    const Object& object = flat.object();
    const float distance = Distance(object.position(), view.position);
    // A cull distance of 0 always returns here, so the division below never meets it.
    if (distance >= flat.cullDistance || !view.layers.Has(object.layer())) return std::nullopt;
    const float nearFade = flat.billboard ? view.NearFade(object.position()) : 1;
    // Full up to nine tenths of the cull distance, then falling to nothing: with 60 metres it is 1
    // at 54, 0.5 at 57 and 0 at 60.
    const float alpha = nearFade * Clamp01((1 - distance / flat.cullDistance) / FadingShare);
    if (alpha <= 0) return std::nullopt;
    const Vec2 scale = glm::abs(Vec2(object.scale())) * metresPerUnit;
    // Flattened along either axis, it has no area to draw.
    if (scale.x * scale.y == 0) return std::nullopt;

    // The axes are as long as one unit is in the world, so positions in units can be mapped
    // straight through the plane. A billboard borrows the camera's axes in place of its own.
    const Plane plane{object.position(), (flat.billboard ? view.right : object.right()) * scale.x,
                      (flat.billboard ? view.up : object.up()) * scale.y};
    if (!inSight(plane)) return std::nullopt;
    return Sighting{plane, distance, alpha};
}

void PaintGraphics(DrawList& list, const ShownRect& shown, const Plane& plane, float alpha) {
    if (shown.clippedAway) return;
    Painter painter(list, plane * shown.toScreen, shown.tint.WithAlpha(shown.tint.a * alpha));
    for (const Ref<Graphic>& graphic : shown.parts->graphics) {
        if (graphic && graphic->enabled() && graphic->alpha() > 0) graphic->Paint(painter, shown.size);
    }
}

class InterfaceDrawing : public Owner {
public:
    InterfaceDrawing() {
        DrawHooks::Overlay().Add(this, &DrawOverlay);
        DrawHooks::World().Add(this, &DrawWorld);
        // Keeps a yes that another listener has already given.
        DrawHooks::WorldHidden().Add(this, [](bool& hidden) { hidden = hidden || HidesWorld(); });
    }

private:
    static void DrawOverlay(DrawList& list) {
        for (const ShownRect& shown : RectTree::Overlay()) {
            if (shown.parts->graphics.empty()) continue;
            list.SetClip(shown.clip ? std::optional(ScreenRect{shown.clip->min, shown.clip->max}) : std::nullopt);
            PaintGraphics(list, shown, {}, 1);
        }
        // Otherwise the clip of the last rectangle would also cut what is added to the list after
        // the interface.
        list.SetClip(std::nullopt);
    }

    static void DrawWorld(const View& view, DrawList& inWorld, DrawList& /*onTop*/) {
        for (const WorldText* text : Roster<WorldText>::All()) {
            const auto seen = Sight(*text, view);
            if (!seen) continue;
            inWorld.BeginGroup(seen->distance);
            Painter painter(inWorld, seen->plane, Colors::White.WithAlpha(seen->alpha));
            text->Paint(painter);
        }
        for (const WorldCanvas* canvas : Roster<WorldCanvas>::All()) {
            const auto seen = Sight(*canvas, view);
            if (!seen) continue;
            inWorld.BeginGroup(seen->distance);
            for (const ShownRect& shown : RectTree::Within(*canvas))
                PaintGraphics(inWorld, shown, seen->plane, seen->alpha);
        }
    }

    static bool HidesWorld() {
        // Spares the walk through the overlay when no enabled canvas claims to hide the world.
        if (std::ranges::none_of(Roster<Canvas>::All(), &Canvas::hidesWorld)) return false;
        return std::ranges::any_of(RectTree::Overlay(), [](const ShownRect& shown) {
            // A canvas that is still fading in, at 0.9 say, lets the world show through, so the
            // world must still be drawn.
            return shown.parts->canvas && shown.parts->canvas->hidesWorld && shown.tint.a >= 1;
        });
    }
};

}  // namespace

void JoinDrawing() {
    PerRun<InterfaceDrawing>();
}

std::optional<Sighting> Sight(const WorldText& text, const View& view) {
    if (text.text().empty() || text.alpha() <= 0 || text.giveWay <= 0) return std::nullopt;
    auto seen = SightFlat(text, view, 1, [&](const Plane& plane) {
        return view.Sees(plane.origin, text.Reach() * std::max(Length(plane.x), Length(plane.y)));
    });
    // Below 1 it dims the text; above 1 it adds nothing.
    if (seen) seen->alpha *= std::min(text.giveWay, 1.0f);
    return seen;
}

std::optional<Sighting> Sight(const WorldCanvas& canvas, const View& view) {
    return SightFlat(canvas, view, canvas.metresPerUnit, [&](const Plane& plane) {
        // The box around its area, which lies about its middle.
        const Vec3 half = glm::abs(plane.x) * (canvas.size.x / 2) + glm::abs(plane.y) * (canvas.size.y / 2);
        // At a scale of 1, 400x200 units of 0.01 metres reach 2 metres and 1 metre from the middle
        // along the plane's axes.
        return view.Sees(Bounds{plane.origin - half, plane.origin + half});
    });
}

}  // namespace Engine
