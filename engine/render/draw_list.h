#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace Engine {

/// A corner of a flat shape.
struct DrawVertex {
    Vec3 position;  // overlay: pixels from the bottom left; world: metres
    Vec2 uv;        // in the whole texture, not in the sprite
    Color color;
};

/// How shapes are painted. Shapes of any style share a draw call.
struct DrawStyle {
    // A one-channel texture is a distance field, inside where it is above `edge`. All three are in its 0..1 units;
    // edges are smoothed over one pixel at any size.
    float edge = 0.5f;                   // lower is bolder
    float outlineWidth = 0;              // outwards from the edge
    float softness = 0;                  // extra blur, for shadows and glows
    Color outlineColor = Colors::Black;  // its alpha is multiplied by the vertex's

    float saturation = 1;  // 0 draws a picture in greys
    bool additive = false;
    bool fogged = false;  // world only: fades out with the fog
};

/// Textured, coloured, blended triangles for one frame, seen from both sides and drawn in the order they are added.
/// Another texture or clip rectangle takes another draw call.
class DrawList {
public:
    /// Corners in order round the quad. The sprite gives the texture; an empty one is plain white.
    void AddQuad(const Sprite& sprite, const std::array<DrawVertex, 4>& corners, const DrawStyle& style = {});

    /// A convex shape, or any fan about its first corner.
    void AddFan(const Sprite& sprite, std::span<const DrawVertex> corners, const DrawStyle& style = {});

    /// The whole sprite, upright, from `center - right - up` to `center + right + up`.
    void AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, const DrawStyle& style = {});

    /// The shapes of another list, drawn flat at depth 0: a corner at (u, v) goes to `origin + x * u + y * v`. They
    /// join this list's clip and group as if they were added here.
    void AddPlaced(const DrawList& flat, Vec3 origin, Vec3 x, Vec3 y);

    /// Overlay only: what is added from now on shows only inside the rectangle.
    void SetClip(std::optional<ScreenRect> clip);

    /// World only: what is added from now on belongs together, that many metres from the camera. Groups are drawn
    /// from far to near.
    void BeginGroup(float distance);

    // The rest is for the renderer.

    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color, outlineColor;
        std::array<std::uint8_t, 4> field;  // edge, outline width, softness, saturation
        std::array<std::uint8_t, 4> flags;  // additive, fogged
    };

    /// Consecutive shapes with one texture, clip and group.
    struct Run {
        SharedTexture texture;
        std::optional<ScreenRect> clip;
        float distance;
        std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
    };

    void Clear();

    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    std::vector<std::shared_ptr<PortraitOrder>> wantedPortraits;  // shown here, but not painted yet

private:
    Run& RunFor(const Sprite& sprite);
    Run& RunFor(const SharedTexture& texture);

    std::optional<ScreenRect> currentClip;
    float currentDistance = 0;
};

}  // namespace Engine
