#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Draws a mesh at its object. All renderers of one mesh are drawn in one call.
///
///     object.Add<MeshRenderer>(mesh, Material{.pattern = Pattern::Studs}).isStatic = true;
class MeshRenderer final : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh mesh, Material material = {});

    /// Rigid parts: a vertex is in the space of `parts[vertex.part]` and moves with it. A part that is inactive or
    /// gone hides its vertices. With no parts, the whole mesh is in this object's space.
    std::vector<Ref<Transform>> parts;

    /// A cheaper mesh, drawn beyond `farDistance` metres. With several part indices it follows `parts`; with only
    /// part 0 it is in this object's space.
    SharedMesh farMesh;
    float farDistance = 30;

    /// Merges it with the rest of the scenery, whatever its mesh. It may still be switched off and on for free; if
    /// it moves or its look changes it simply leaves the merged scenery.
    bool isStatic = false;

    bool castsShadow = true;

    /// Metres; 0 for no outline. An outline draws the mesh a second time, so it takes the mesh out of the merged
    /// scenery.
    void SetOutline(float metres, Color color);
    float outlineWidth() const { return outline; }
    Color outlineColor() const { return outlineTint; }

    const SharedMesh& mesh() const { return shape; }
    void SetMesh(SharedMesh mesh);

    /// In world space, as it is posed now.
    Bounds bounds() const;

private:
    friend class Scenery;

    void OnEnable() override {
        switchedOn = true;
        Relist();
    }
    void OnDisable() override {
        switchedOn = false;
        Relist();
    }
    void OnMoved() override {
        placedKnown = false;
        OnLookChanged();
    }
    void OnLookChanged() override;

    /// Keeps it on the roster while it is enabled and not merged, so that the merged scenery costs nothing to pass
    /// over.
    void Relist();

    SharedMesh shape;
    // What `bounds` gave without parts, until it moves or its mesh changes: scenery is asked often and seldom moves.
    mutable Bounds placed;
    mutable bool placedKnown = false;
    float outline = 0;
    Color outlineTint = Colors::White;
    Roster<MeshRenderer> roster;
    bool merged = false, switchedOn = false, listed = false;
};

/// Outlines every mesh in and below its object for as long as it is enabled.
class Outline final : public BuiltInComponent {
public:
    Color color = Colors::White;
    float width = 0.05f;  // metres

private:
    void OnEnable() override { Apply(width); }
    void OnDisable() override { Apply(0); }
    void Apply(float metres);
};

}  // namespace Engine
