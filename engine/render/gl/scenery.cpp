/*
 * Merges static opaque meshes into one vertex buffer, already in world space, and draws them as
 * pieces, each a range of indices. Update takes in new meshes and hands back the rest as loose; it
 * may move the pieces, so pointers to them from an earlier selection no longer hold. Aim then sets
 * the camera and forgets the remembered visibility, which Draw and DrawShadows share, so it must
 * come after Update and before either. Each drawing method narrows the pieces to inView, then to
 * chosen, and DrawChosen turns those into index data and calls.
 */
#include "engine/render/gl/scenery.h"

#include "engine/render/gl/shadow_map.h"

namespace Engine {
namespace {

constexpr float CellSize = 20;  // metres
constexpr int MostTrianglesUnsplit = 200;
constexpr float NarrowestFloor = 2;          // metres
constexpr std::size_t ShortestPlainRun = 4;  // pieces

/// The same choice of plane as the shader makes for what is not merged.
Vec2 Projected(Vec3 point, Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    // A normal of (0, 1, 0) gives x and z, and one of (1, 0, 0) gives z and -y. On a tie the
    // vertical axis wins, then z.
    if (size.y >= std::max(size.x, size.z)) return {point.x, point.z};
    return {size.x > size.z ? point.z : point.x, -point.y};
}

// Writes into the vertex what would otherwise be set for each draw: the matrix, colour, glow,
// texture placement and pattern. Later changes to the transform or material do not reach a merged
// mesh until it is merged again.
GpuVertex Baked(const Vertex& vertex, const Material& material, const Mat4& matrix, const glm::mat3& normalMatrix) {
    const Vec3 position = matrix * Vec4(vertex.position, 1);
    const Vec3 normal = normalMatrix * vertex.normal;
    const Color tinted = vertex.keepsColor ? vertex.color : vertex.color * material.color;
    const Vec3 emission = Rgb(material.emission);
    const float glow = material.unlit ? 1 : std::max({vertex.glow, emission.r, emission.g, emission.b});
    return {position,
            GpuVertex::PackNormal(normal, glow),
            Pack(tinted + material.emission),
            Projected(position, normal) * material.textureScale / material.patternSize + material.textureOffset,
            {static_cast<std::uint8_t>(material.pattern), PackUnit(material.patternStrength)}};
}

}  // namespace

// A box 10 by 3 metres and 0.5 high is a floor, since 3 is more than both 1 and 2. At 2 high it is
// not, since 3 is less than 4.
bool IsFloor(const Bounds& bounds) {
    const Vec3 size = bounds.size();
    return std::min(size.x, size.z) > std::max(size.y * 2, NarrowestFloor);
}

// The attributes stay tied to this buffer object, so SendVertices can give it new storage without
// setting them again.
Scenery::Scenery() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GpuVertex::SetAttributes();
}

// Accepts only what Baked and the shared draw state can express. Anything that moves, blends,
// scrolls, has its own texture or shows both sides must stay a loose model.
bool Scenery::CanMerge(const MeshRenderer& renderer) {
    const Material& material = renderer.material();
    return renderer.isStatic && renderer.parts.empty() && !renderer.farMesh && renderer.outlineWidth() == 0 &&
           material.blend == Blend::Opaque && material.color.a >= 1 && material.finish == Finish::None &&
           !material.texture && material.scroll == Vec2(0) && material.arc == 0 && !material.doubleSided &&
           material.fogged;
}

// Sorts the unmerged renderers into loose ones and arrivals, then merges the arrivals. Merging
// waits until the walk is over, because Merge relists each renderer and the roster is what is
// being walked.
void Scenery::Update(std::vector<const MeshRenderer*>& loose) {
    loose.clear();
    arrivals.clear();
    for (MeshRenderer* renderer : Roster<MeshRenderer>::All()) {  // only those that are not merged
        // Without a mesh there is nothing to draw, so it goes on neither list.
        if (!renderer->mesh()) continue;
        CanMerge(*renderer) ? arrivals.push_back(renderer) : loose.push_back(renderer);
    }
    if (arrivals.empty()) return;
    if (IsMostlyDead()) {
        // Everything still alive goes back to the roster, so the walk must start over. It repeats
        // just once: with no pieces left, IsMostlyDead is false.
        Reset();
        return Update(loose);
    }
    for (MeshRenderer* renderer : arrivals) Merge(*renderer);
    SendVertices();
}

bool Scenery::IsMostlyDead() const {
    std::size_t dead = 0;
    // A piece is dead when its owner is gone or no longer merged. Of 900 indices, 500 dead ones
    // bring a rebuild and 300 do not.
    for (const Piece& piece : pieces) dead += piece.owner && piece.owner->merged ? 0 : piece.indexCount;
    return dead * 2 > indices.size();
}

void Scenery::Reset() {
    for (const Piece& piece : pieces) {
        if (!piece.owner) continue;
        // Must be cleared before relisting, so that the next walk finds the renderer among the
        // unmerged.
        piece.owner->merged = false;
        piece.owner->Relist();
    }
    pieces.clear();
    // Makes DrawChosen send its indices again, even if new pieces land at the old addresses.
    ++revision;
    vertices.clear();
    indices.clear();
    sentVertices = 0;
}

void Scenery::Merge(MeshRenderer& renderer) {
    const Mat4& matrix = renderer.transform().matrix();
    // The inverse transpose keeps normals at right angles to their surfaces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // The mesh counts its vertices from zero; AddPieces adds this to each index.
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : renderer.mesh()->vertices()) {
        vertices.push_back(Baked(vertex, renderer.material(), matrix, normalMatrix));
    }
    AddPieces(renderer, firstVertex);
    renderer.merged = true;
    renderer.Relist();
}

// Cuts a large mesh into cells on the ground plane, so that its parts can be culled apart, and
// makes one piece of each. A mesh with few triangles, or no wider than a cell, stays whole in cell
// (0, 0).
void Scenery::AddPieces(MeshRenderer& renderer, std::uint32_t firstVertex) {
    const auto& source = renderer.mesh()->indices();
    const Vec3 size = renderer.bounds().size();
    const bool splits = renderer.mesh()->triangleCount() > MostTrianglesUnsplit && std::max(size.x, size.z) > CellSize;
    // A mirroring matrix turns the triangles around. Swapping their last two corners turns them
    // back, or culling back faces would drop the outer side.
    const bool mirrored = glm::determinant(glm::mat3(renderer.transform().matrix())) < 0;

    std::map<std::pair<int, int>, std::vector<std::uint32_t>> cells;
    for (std::size_t i = 0; i < source.size(); i += 3) {
        // The first corner decides: at x 45 and z -3 the triangle goes to cell (2, -1). Triangles
        // are not cut, so a piece may reach beyond its cell, and its bounds are taken from its
        // vertices.
        const glm::ivec3 cell = splits ? glm::floor(vertices[firstVertex + source[i]].position / CellSize) : Vec3(0);
        auto& triangles = cells[{cell.x, cell.z}];
        for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2})
            triangles.push_back(firstVertex + source[i + corner]);
    }
    for (const auto& [cell, triangles] : cells) {
        Bounds bounds;
        for (const std::uint32_t index : triangles) bounds.Include(vertices[index].position);
        pieces.push_back({bounds, renderer, static_cast<std::uint32_t>(indices.size()),
                          static_cast<std::uint32_t>(triangles.size()), renderer.material().pattern != Pattern::None,
                          IsFloor(bounds)});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    ++revision;
}

// Sends only the vertices added since the last call, unless the buffer has to grow.
void Scenery::SendVertices() {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    if (vertices.size() > vertexCapacity) {
        // A quarter to spare lets later arrivals fit: 1000 vertices make room for 1250. New
        // storage loses the old contents, so everything is sent again.
        vertexCapacity = vertices.size() * 5 / 4;
        glBufferData(GL_ARRAY_BUFFER, vertexCapacity * sizeof(GpuVertex), nullptr, GL_STATIC_DRAW);
        sentVertices = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, sentVertices * sizeof(GpuVertex),
                    (vertices.size() - sentVertices) * sizeof(GpuVertex), vertices.data() + sentVertices);
    sentVertices = vertices.size();
}

// The owner is asked anew because it may have been destroyed, disabled or moved to another layer
// since it was merged. Its vertices stay in the buffer either way.
bool Scenery::IsShown(const Piece& piece, const View& camera, float distance) {
    const MeshRenderer* owner = piece.owner.Get();
    const int layer = owner ? owner->object().layer() : 0;
    return owner && owner->merged && owner->IsActiveAndEnabled() && distance <= owner->cullDistance &&
           camera.layers.Has(layer) && !IsSpeck(Length(piece.bounds.size()) / 2, distance) &&
           !camera.IsCulled(layer, piece.bounds.center(), Length(piece.bounds.size()) / 2);
}

// Keeps the view's address, so the view must outlive the draws that follow. The answers are found
// by a piece's place in pieces, so none may be added before the next Aim.
void Scenery::Aim(const View& view) {
    camera = &view;
    seen.assign(pieces.size(), Seen::Unknown);
}

// Works the answer out once for each Aim. A later call gets it whatever distance it passes, so
// every caller must measure from the camera's position.
bool Scenery::Shows(const Piece& piece, float distance) {
    Seen& known = seen[&piece - pieces.data()];
    if (known == Seen::Unknown) known = IsShown(piece, *camera, distance) ? Seen::Shown : Seen::Hidden;
    return known == Seen::Shown;
}

template <class Use>
void Scenery::ForEachShown(Use use) {
    // The owners lie all over memory: asking for them a few pieces ahead keeps the processor from waiting on each.
    constexpr std::size_t Ahead = 8;
    const auto fetch = [&](std::size_t i) {
        // A piece already answered for needs no look at its owner in Shows.
        if (i >= inView.size() || seen[inView[i].piece - pieces.data()] != Seen::Unknown) return;
        if (const MeshRenderer* owner = inView[i].piece->owner.Get()) {
            __builtin_prefetch(owner);
            __builtin_prefetch(&owner->merged);
        }
    };
    // Fetches the first eight; the loop below then asks for number 8 while it handles number 0.
    for (std::size_t i = 0; i < Ahead; ++i) fetch(i);
    for (std::size_t i = 0; i < inView.size(); ++i) {
        fetch(i + Ahead);
        const auto [piece, distance] = inView[i];
        if (Shows(*piece, distance)) use(piece, distance);
    }
}

// Aim must have been called with the same view, as the remembered answers depend on it.
void Scenery::Draw(const Lighting& lighting, float shadowReach, SurfaceShaders& shaders, Gl::Meter& meter) {
    const View& view = lighting.view;
    inView.clear();
    for (const Piece& piece : pieces) {
        if (!view.Sees(piece.bounds)) continue;
        const float distance = piece.bounds.DistanceTo(view.position);
        if (distance <= lighting.atmosphere.fogEnd) inView.push_back({&piece, distance});
    }
    chosen.clear();
    ForEachShown([&](const Piece* piece, float distance) {
        // The group is the shader that distance alone would choose, and decides the order. The
        // features are what is drawn with, and may lack the shade.
        const unsigned group = (piece->patterned ? Patterned : 0u) | (distance < shadowReach ? Shadowed : 0u);
        // Where no shade can fall, the plain shader gives the same colours for less work. The order of the draws
        // stays that of the near ones, so that where two pieces meet the same one shows.
        const bool shaded = lighting.shadowTexel > 0 && MayBeShaded(piece->bounds, lighting.worldToShadow,
                                                                    lighting.shadowTexel * 2, lighting.dropShadow);
        // For floors the height from the eye stands in for distance: with the eye at 1.7, a floor
        // at 0 counts 1.7 and one at -3 counts 4.7.
        const float drop = std::abs(view.position.y - piece->bounds.max.y);
        chosen.push_back(
            {piece->isFloor, shaded ? group : group & ~Shadowed, piece->isFloor ? drop : distance, piece, group});
    });
    // So that few hidden pixels are shaded: first what is not a floor, a shader at a time and the nearest first; then
    // the floors that it stands on, by their height from the eye.
    std::ranges::sort(chosen, {}, [](const Choice& choice) {
        // Flipping the bit puts shadowed pieces, the near ones, before unshadowed ones of the same
        // pattern. The piece's address settles ties, so a still camera gives the same order each
        // frame.
        const unsigned shader = choice.group ^ Shadowed;
        return std::tuple(choice.isFloor, choice.isFloor ? 0 : shader, choice.distance, shader, choice.piece);
    });
    BatchFloors(std::span(std::ranges::find(chosen, true, &Choice::isFloor), chosen.end()));
    // Each change of shader is another call: a short run of pieces out of the shade's reach keeps the shadowed one,
    // which draws them just as well.
    for (std::size_t first = 0, end = 0; first < chosen.size(); first = end) {
        end = first + 1;
        while (end < chosen.size() && chosen[end].features == chosen[first].features &&
               chosen[end].group == chosen[first].group)
            ++end;
        // Two plain pieces between shadowed ones of their group get the shade back, and three
        // calls become one. Four stay plain, as does the last run, whatever its length.
        if (chosen[first].features != chosen[first].group && end - first < ShortestPlainRun && end < chosen.size()) {
            for (std::size_t i = first; i < end; ++i) chosen[i].features = chosen[i].group;
        }
    }
    DrawChosen(viewIndices, sentView, shaders, meter);
}

// Aims by itself, and so replaces the camera and answers of an earlier Aim.
void Scenery::DrawMarked(const View& view, float fogEnd, const MarkOf& markOf, SurfaceShaders& shaders,
                         Gl::Meter& meter) {
    Aim(view);
    inView.clear();
    for (const Piece& piece : pieces) {
        if (!view.Sees(piece.bounds)) continue;
        const float distance = piece.bounds.DistanceTo(view.position);
        if (distance <= fogEnd) inView.push_back({&piece, distance});
    }
    chosen.clear();
    ForEachShown([&](const Piece* piece, float distance) {
        // A negative mark leaves the piece out. The owner exists here, since IsShown has just
        // asked for it.
        if (markOf(*piece->owner) < 0) return;
        chosen.push_back({.isFloor = piece->isFloor, .features = Identified, .distance = distance, .piece = piece});
    });
    DrawChosen(markIndices, sentMarks, shaders, meter);
}

// Reorders the floors so that those of one group share a call, while floors that overlap keep
// their order. Take A and C of one group with B of another between them: if C is clear of B it
// joins A in batch 0, but if it overlaps B it must start batch 2.
void Scenery::BatchFloors(std::span<Choice> floors) {
    // Their boxes seen from above, copied into one array: each floor is held against all those before it.
    plans.clear();
    for (const Choice& floor : floors) {
        const Bounds& box = floor.piece->bounds;
        plans.push_back({{box.min.x, box.min.z}, {box.max.x, box.max.z}});
    }
    batchGroups.clear();
    for (std::size_t i = 0; i < floors.size(); ++i) {
        // It must come after every floor sorted before it that overlaps it, seen from above.
        Plan& plan = plans[i];
        std::uint32_t first = 0;
        for (std::size_t j = 0; j < i; ++j) {
            const Plan& other = plans[j];
            // Without branches, which would be mispredicted as often as not.
            const bool overlaps = (other.min.x < plan.max.x) & (plan.min.x < other.max.x) & (other.min.y < plan.max.y) &
                                  (plan.min.y < other.max.y);
            // An equal batch is enough, because floors within a batch are sorted by distance
            // again.
            first = std::max(first, overlaps ? other.batch : 0);
        }
        const auto batch = std::find(batchGroups.begin() + first, batchGroups.end(), floors[i].group);
        plan.batch = floors[i].batch = static_cast<std::uint32_t>(batch - batchGroups.begin());
        if (batch == batchGroups.end()) batchGroups.push_back(floors[i].group);
    }
    std::ranges::sort(floors, {},
                      [](const Choice& floor) { return std::tuple(floor.batch, floor.distance, floor.piece); });
}

// Height is compared first, which spares most of the view tests. Infinity means that no piece is
// in view.
float Scenery::LowestInView() const {
    float lowest = Infinity;
    for (const Piece& piece : pieces) {
        if (piece.bounds.min.y < lowest && camera->Sees(piece.bounds)) lowest = piece.bounds.min.y;
    }
    return lowest;
}

void Scenery::DrawShadows(const View& sun, float lowestSeen, float margin, SurfaceShaders& shaders, Gl::Meter& meter) {
    inView.clear();
    for (const Piece& piece : pieces) {
        const Bounds wide{piece.bounds.min - margin, piece.bounds.max + margin};
        // The sun's view is tested with the piece's own box, the camera's with the one widened by
        // margin.
        if (sun.Sees(piece.bounds) && CastsIntoView(wide, *camera, sun.forward, lowestSeen))
            inView.push_back({&piece, piece.bounds.DistanceTo(camera->position)});
    }
    chosen.clear();
    ForEachShown([&](const Piece* piece, float) {
        // All get the same features, so DrawChosen needs a single call for them.
        if (piece->owner->castsShadow) chosen.push_back({.features = DepthOnly, .piece = piece});
    });
    DrawChosen(shadowIndices, sentShadows, shaders, meter);
}

// Copies the chosen pieces' indices, in order, into one buffer and draws each stretch of equal
// features with one call. Each index buffer has its own Sent, which records what it holds.
void Scenery::DrawChosen(GLuint indexBuffer, Sent& sent, SurfaceShaders& shaders, Gl::Meter& meter) {
    if (chosen.empty()) return;
    glBindVertexArray(layout);
    // The view and the shadows share the vertex array, which holds the index buffer last bound: each binds its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // When the same pieces come in the same order, the buffer is used as it is. Features are left
    // out of the comparison, since they change the calls but not the indices. The revision guards
    // against addresses that now hold other pieces.
    const bool same = sent.revision == revision && std::ranges::equal(chosen, sent.pieces, {}, &Choice::piece);
    if (!same) {
        sent.revision = revision;
        sent.pieces.clear();
        std::size_t count = 0;
        for (const Choice& choice : chosen) {
            count += choice.piece->indexCount;
            sent.pieces.push_back(choice.piece);
        }
        Gl::Stream<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, count, [&](std::uint32_t* next) {
            for (const Choice& choice : chosen)
                next = std::copy_n(&indices[choice.piece->firstIndex], choice.piece->indexCount, next);
        });
    }
    stretches.clear();
    std::size_t start = 0, end = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        end += chosen[i].piece->indexCount;
        // A stretch ends where the features change. Pieces of 30, 12 and 6 indices, the first two
        // alike, give stretches of 42 from 0 and 6 from 42.
        if (i + 1 < chosen.size() && chosen[i + 1].features == chosen[i].features) continue;
        stretches.push_back({chosen[i].features, start, end - start});
        // Compiled here, so that this work stays out of the driver's part below.
        shaders.Compile(chosen[i].features);
        start = end;
    }
    meter.InDriver([&] {
        Gl::SetState(Gl::Depth::TestAndWrite, false, GL_BACK);
        for (const Stretch& stretch : stretches) {
            shaders.Use(stretch.features);
            meter.DrawTriangles(stretch.firstIndex, stretch.indexCount);
        }
    });
}

}  // namespace Engine
