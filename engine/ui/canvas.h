#pragma once

#include <optional>

#include "engine/scene/roster.h"
#include "engine/ui/rect.h"

namespace Engine {

/// The root of an interface tree, or a part of one that is sorted or switched off by itself.
///
/// A topmost canvas covers the safe area of the screen, scaled so that 1920x1080 units always fit. Within a sorting
/// order, parents are drawn before children and siblings in their order. A disabled canvas hides all that is below it.
class Canvas : public Widget {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    Canvas() = default;
    explicit Canvas(int sortingOrder) : ownOrder(sortingOrder) {}

    /// Higher is in front, across all overlay canvases. Until it is set, that of the canvas above, or 0.
    int sortingOrder() const;
    void SetSortingOrder(int order) { ownOrder = order; }

    /// Off: fingers pass through all that is below it.
    bool takesTouches = true;

    /// Says that it is opaque from edge to edge: while it is fully shown, the world behind it is not drawn.
    bool hidesWorld = false;

    /// Pixels to the unit on the screen as it is now.
    static float PixelsPerUnit();

private:
    friend class RectTree;

    void OnWake() override;
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

    std::optional<int> ownOrder;
    int wakeNumber = 0;  // of two trees in one sorting order, the later is in front
    Roster<Canvas> roster;
};

/// A canvas that stands in the scene, with its middle at its object, and is read from behind (looking along its
/// forward). It is drawn while its area may be in view, and takes no touches. For a lone label `WorldText` is cheaper.
class WorldCanvas final : public Canvas {
public:
    explicit WorldCanvas(Vec2 size = {400, 200}) : size(size) {}

    const Vec2 size;  // units
    float metresPerUnit = 0.01f;
    bool billboard = true;    // always faces the camera
    float cullDistance = 60;  // metres

private:
    void OnEnable() override { worldRoster.Join(*this); }
    void OnDisable() override { worldRoster.Leave(); }

    Roster<WorldCanvas> worldRoster;
};

/// Fades or locks all that is below it. At alpha 0 nothing in it is drawn or touched.
class Group final : public Widget {
public:
    explicit Group(float alpha = 1) : opacity(alpha) {}

    float alpha() const { return opacity; }
    void SetAlpha(float alpha) { opacity = Clamp01(alpha); }

    bool interactable = true;  // off: its controls still stop a finger, but do not answer
    bool takesTouches = true;  // off: fingers pass through

private:
    float opacity;
};

}  // namespace Engine
