#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"

namespace Engine {

class Button;
class Graphic;
class Text;

/// What a rectangle remembers between questions. Each group of fields is good for as long as its stamp is current.
struct RectParts {
    // The components beside it.
    std::uint64_t componentStamp = 0;
    std::size_t componentCount = 0;
    Lifetime lastComponent;
    Ref<Canvas> canvas;
    Ref<WorldCanvas> worldCanvas;
    Ref<Group> group;
    Ref<Layout> layout;
    Ref<Text> text;
    Ref<Button> button;
    std::vector<Ref<Graphic>> graphics;
    std::vector<Ref<Component>> listeners;

    // Its place in the tree; objects without a rectangle are passed over.
    std::uint64_t linkStamp = 0;
    Rect* parent = nullptr;
    std::vector<Rect*> children;  // the active ones

    std::uint64_t sizeStamp[2] = {};
    Vec2 size{0};
    std::uint64_t itemsStamp = 0;
    Vec2 slot{0};  // its bottom left, as given by its parent's layout

    /// Written by an animated element, so that it never fights a tween over the object's pose.
    struct Effect {
        Vec2 offset{0};
        float roll = 0;
        float scale = 1;
        float alpha = 1;
    } effect;
};

/// A rectangle as it appears just now, with all that it inherits.
struct ShownRect {
    Rect* rect = nullptr;
    const RectParts* parts = nullptr;
    Affine toScreen;
    Vec2 size{0};
    Color tint;
    std::optional<Area> clip;
    int order = 0;
    bool takesTouches = true;
    bool interactable = true;
    bool clippedAway = false;

    Area Bounds() const { return toScreen.Bounds({{0, 0}, size}); }
};

/// The walks over interface trees that layout, drawing, touches and inspection share. Private to the interface.
class RectTree {
public:
    /// For a change in which rectangles there are, and for one in where they lie.
    static void NoteRelinked();
    static void NoteResized();
    static std::uint64_t LayoutStamp();

    static RectParts& Parts(const Rect& rect);

    /// From a rectangle's units to its parent's.
    static Affine ToParent(const Rect& rect);

    /// From the units of an overlay's safe area to pixels.
    static Affine OverlayToScreen();

    enum class Clipped { Skip, Include };

    /// All that is shown on the screen, from back to front. Good until game code runs.
    static std::vector<ShownRect> Overlay(Clipped clipped = Clipped::Skip);

    /// The same for one world canvas, in its own units.
    static std::vector<ShownRect> Within(const WorldCanvas& canvas);

    /// Whether a player may deal with it: it is in the covering screen, or there is none.
    static bool IsReachable(const Object& object);

    struct Hit {
        Ref<Object> object;
        bool interactable = false;
    };

    static Hit HitAt(const std::vector<ShownRect>& shown, Vec2 pixel);

private:
    static void Link(const Rect& rect, RectParts& parts);
    static void Collect(Rect& rect, const ShownRect& above, Clipped clipped, std::vector<ShownRect>& shown);
};

/// The nearest enabled component of that kind on the object or above it.
template <class Listener>
Ref<Component> NearestListener(Ref<Object> object) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Listener*>(component.get())) return *component;
        }
    }
    return {};
}

}  // namespace Engine
