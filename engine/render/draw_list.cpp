/*
 * Turns shapes into packed vertices and indices, split into runs that each need one texture, clip
 * and distance. Each way of adding asks `RunFor` for the run to extend, appends its corners and
 * indices, then brings the run's counts up to date. `SetClip` and `BeginGroup` only change the
 * state that later additions are compared with, so they must come before the shapes they concern.
 * `Clear` empties the list and resets that state.
 */
#include "engine/render/draw_list.h"

#include "engine/render/packing.h"
#include "engine/render/portrait.h"

namespace Engine {

DrawList::Run& DrawList::RunFor(const Sprite& sprite) {
    // A portrait is noted once for each shape that shows it, so the list may hold the same order
    // several times.
    if (sprite.portrait && !sprite.portrait->painted) wantedPortraits.push_back(sprite.portrait);
    return RunFor(sprite.texture);
}

DrawList::Run& DrawList::RunFor(const SharedTexture& texture) {
    // Only the last run is compared, which keeps the order of drawing: textures A, B, A make three
    // runs, not two.
    if (runs.empty() || runs.back().texture != texture || runs.back().clip != currentClip ||
        runs.back().distance != currentDistance) {
        runs.push_back({texture, currentClip, currentDistance, static_cast<std::uint32_t>(vertices.size()), 0,
                        static_cast<std::uint32_t>(indices.size()), 0});
    }
    // The reference points into `runs`, so it is good only until another run is pushed.
    return runs.back();
}

void DrawList::AddFan(const Sprite& sprite, std::span<const DrawVertex> corners, const DrawStyle& style) {
    // Fewer than three corners make no triangle; leaving before `RunFor` also spares an empty run.
    if (corners.size() < 3) return;
    Run& run = RunFor(sprite);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Bytes4 outline = Pack(style.outlineColor);
    const Bytes4 field = Pack({style.edge, style.outlineWidth, style.softness, style.saturation});
    const Bytes4 flags{style.additive, style.fogged};
    Color packedColor = corners[0].color;  // corners mostly share one
    Bytes4 color = Pack(packedColor);
    vertices.resize(first + corners.size());
    PackedVertex* vertex = &vertices[first];
    for (const DrawVertex& corner : corners) {
        if (corner.color != packedColor) color = Pack(packedColor = corner.color);
        *vertex++ = {corner.position, corner.uv, color, outline, field, flags};
    }
    // Five corners make three triangles, nine indices: 0 1 2, 0 2 3, 0 3 4, all counted from
    // `first`.
    const std::size_t firstIndex = indices.size(), triangles = corners.size() - 2;
    indices.resize(firstIndex + triangles * 3);
    std::uint32_t* index = &indices[firstIndex];
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        *index++ = first;
        *index++ = first + i - 1;
        *index++ = first + i;
    }
    // Measured from the start of the run, since it may already hold earlier shapes.
    run.vertexCount = vertices.size() - run.firstVertex;
    run.indexCount = indices.size() - run.firstIndex;
}

void DrawList::AddQuad(const Sprite& sprite, const std::array<DrawVertex, 4>& corners, const DrawStyle& style) {
    AddFan(sprite, corners, style);
}

void DrawList::AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, const DrawStyle& style) {
    // The picture's v runs downwards, so the bottom corners take `max.y` and the top ones `min.y`.
    const Vec2 min = sprite.uvMin, max = sprite.uvMax;
    AddQuad(sprite,
            {{{center - right - up, {min.x, max.y}, color},
              {center - right + up, min, color},
              {center + right + up, {max.x, min.y}, color},
              {center + right - up, max, color}}},
            style);
}

void DrawList::AddPlaced(const DrawList& flat, Vec3 origin, Vec3 x, Vec3 y) {
    for (const auto& portrait : flat.wantedPortraits) {
        if (!portrait->painted) wantedPortraits.push_back(portrait);
    }
    // The flat list's runs hold all its corners in order, so each of its indices moves by the same amount.
    const auto shift = static_cast<std::uint32_t>(vertices.size());
    for (const Run& from : flat.runs) {
        // Found by texture, as the portraits were taken over above. The first run may join the one
        // this list ended with.
        Run& run = RunFor(from.texture);
        // A run is a few kilobytes at most: copied whole and then placed, its corners stay in the cache between.
        const std::size_t firstVertex = vertices.size(), firstIndex = indices.size();
        const auto fromVertices = flat.vertices.begin() + from.firstVertex;
        vertices.insert(vertices.end(), fromVertices, fromVertices + from.vertexCount);
        // The flat corner's own z is dropped.
        for (PackedVertex& vertex : std::span(vertices).subspan(firstVertex))
            vertex.position = origin + x * vertex.position.x + y * vertex.position.y;
        const auto fromIndices = flat.indices.begin() + from.firstIndex;
        indices.insert(indices.end(), fromIndices, fromIndices + from.indexCount);
        for (std::uint32_t& index : std::span(indices).subspan(firstIndex)) index += shift;
        run.vertexCount = vertices.size() - run.firstVertex;
        run.indexCount = indices.size() - run.firstIndex;
    }
}

void DrawList::SetClip(std::optional<ScreenRect> clip) {
    currentClip = clip;
}

void DrawList::BeginGroup(float distance) {
    currentDistance = distance;
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    wantedPortraits.clear();
    // Otherwise the last clip and distance would carry over to the next shapes added.
    currentClip.reset();
    currentDistance = 0;
}

}  // namespace Engine
