/*
 * Collects shapes and coats of paint as pieces in the model's space, then merges them into a near
 * and a far mesh. Add, Paint and Wrap end in Place, which applies the current frame at once, so
 * Within and Mirrored affect what is added while they run. The order of pieces matters: paint
 * belongs to the last solid before it, both when it is laid on and when the far form leaves that
 * solid out.
 */
#include "art/model/model_builder.h"

#include "art/model/decal.h"

namespace Art {
namespace {

constexpr float PaintGap = 0.006f;     // metres between coats
constexpr float BuriedDepth = 0.001f;  // metres
constexpr float SmallestFar = 0.14f;   // of the model's diagonal: the far form has no smaller shape

void Move(std::vector<Facet>& facets, const Mat4& by) {
    // Normals need the inverse transpose to stay square to an unevenly scaled surface: under a
    // scale of 2 along X, the direction (1, 1, 0) becomes (0.5, 1, 0). `by` must have an inverse.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(by)));
    for (Facet& facet : facets) {
        for (Corner& corner : facet.corners)
            corner = {by * Vec4(corner.position, 1), glm::normalize(forNormals * corner.normal)};
    }
}

Vec3 Across(const Facet& facet) {
    const auto& [a, b, c] = facet.corners;
    return Cross(b.position - a.position, c.position - a.position);
}

/// Orders the corners so that the front is where the normals point.
void FaceOutwards(Facet& facet, bool flat) {
    auto& [a, b, c] = facet.corners;
    // A mirrored frame reverses the corner order but not the sense of the normals, so the normals
    // decide.
    if (Dot(Across(facet), a.normal + b.normal + c.normal) < 0) std::swap(b, c);
    // Comes after the swap, so that the flat normal points outwards too. A triangle without area
    // has no direction to normalise and keeps its normals.
    if (flat && LengthSquared(Across(facet)) > 0) a.normal = b.normal = c.normal = glm::normalize(Across(facet));
}

Bounds BoundsOf(const std::vector<Facet>& facets) {
    Bounds bounds;
    for (const Facet& facet : facets) {
        for (const Corner& corner : facet.corners) bounds.Include(corner.position);
    }
    return bounds;
}

/// The inside of a convex shape.
class Hull {
public:
    Hull(const std::vector<Facet>& facets, int part) : part(part), bounds(BoundsOf(facets)) {
        for (const Facet& facet : facets) {
            const Vec3 normal = glm::normalize(Across(facet));
            // The dot product of a point with this plane is its distance from the facet, negative
            // inside. The corners must already be ordered outwards.
            planes.emplace_back(normal, -Dot(normal, facet.corners[0].position));
        }
    }

    // Parts can move against each other, so a hull hides facets of its own part alone. Since it is
    // convex, three corners inside mean that the whole triangle is.
    bool Buries(const Facet& facet, int facetPart) const {
        return facetPart == part &&
               std::ranges::all_of(facet.corners, [&](const Corner& c) { return Holds(c.position); });
    }

private:
    bool Holds(Vec3 point) const {
        // The depth keeps a hull from burying its own facets, whose corners lie at distance 0 from
        // their planes.
        return glm::clamp(point, bounds.min, bounds.max) == point &&
               std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(point, 1)) < -BuriedDepth; });
    }

    int part;
    Bounds bounds;
    std::vector<Vec4> planes;
};

Color ColorAt(const Style& style, const Facet& facet, float fade) {
    switch (style.mix) {
        case Mix::Gradient: return Lerp(style.color, style.second, fade);
        case Mix::Stripes: return facet.sector % 2 ? style.second : style.color;
        case Mix::Bands: return facet.band % 2 ? style.second : style.color;
        case Mix::None: break;
    }
    return style.color;
}

/// Adds a corner, sharing an equal vertex from `first` on: the rasteriser pays for each.
void Weld(MeshData& mesh, std::size_t first, const Vertex& vertex) {
    // Part, `keepColor` and `glow` are not compared, so the search must stop at the piece's first
    // vertex. The normals must agree within about 2.6 degrees, which keeps hard edges sharp.
    const auto equal = std::find_if(mesh.vertices.rbegin(), mesh.vertices.rend() - first, [&](const Vertex& other) {
        return LengthSquared(other.position - vertex.position) < 1e-9f && Dot(other.normal, vertex.normal) > 0.999f &&
               other.color == vertex.color;
    });
    const bool isNew = equal == mesh.vertices.rend() - first;
    mesh.indices.push_back(std::uint32_t(isNew ? mesh.vertices.size() : mesh.vertices.rend() - equal - 1));
    if (isNew) mesh.vertices.push_back(vertex);
}

}  // namespace

Mat4 Pose(Vec3 at, Vec3 turn, Vec3 scale) {
    Mat4 pose = glm::mat4_cast(Euler(turn));
    // Scaling the columns of the rotation applies the scale before the turn.
    for (int axis = 0; axis < 3; ++axis) pose[axis] *= scale[axis];
    pose[3] = Vec4(at, 1);
    return pose;
}

ModelBuilder& ModelBuilder::Add(const Shape& shape, const Style& style) {
    Place(shape, style, false);
    return *this;
}

ModelBuilder& ModelBuilder::Paint(const Figure& figure, const Style& style) {
    Coat(figure, style, false);
    return *this;
}

ModelBuilder& ModelBuilder::Wrap(const Figure& figure, const Style& style) {
    Coat(figure, style, true);
    return *this;
}

ModelBuilder& ModelBuilder::Within(const Mat4& pose, const std::function<void()>& add) {
    const Mat4 outer = std::exchange(frame, frame * pose);
    add();
    frame = outer;
    return *this;
}

ModelBuilder& ModelBuilder::Mirrored(const std::function<void()>& add) {
    add();
    return Within(Pose({}, {}, {-1, 1, 1}), add);
}

int ModelBuilder::AddJoint(std::string name, Vec3 pivot) {
    // The pivot is kept in the model's space. A mirrored frame has a negative determinant; a
    // mirror within a mirror cancels out. The index returned starts at 1, as part 0 belongs to no
    // joint.
    joints.push_back({std::move(name), frame * Vec4(pivot, 1), glm::determinant(frame) < 0});
    return int(joints.size());
}

void ModelBuilder::Coat(const Figure& figure, Style style, bool wrapped) {
    const auto solid = std::ranges::find(pieces.rbegin(), pieces.rend(), false, &Piece::isPaint);
    if (solid == pieces.rend()) throw Fault("paint needs a shape before it");
    // The last solid and the coats already on it.
    const std::span coats(solid.base() - 1, pieces.end());
    const Mat4 toPaint = glm::inverse(FrameOf(style));
    // The gap in the paint's own units: if its frame scales Z by 2, 0.006 becomes 0.003.
    const float gap = PaintGap * Length(Vec3(toPaint * Vec4(Normalized(Vec3(FrameOf(style)[2])), 0)));

    const auto paintOn = [&](std::vector<Facet> Shape::* form, const Figure& outline) {
        std::vector<Facet> surface;
        // A wrap is cut from the solid alone and clears earlier coats by a wider gap: 1.3 times
        // for the first coat, 1.6 for the second. Paint is laid over the coats as well.
        for (const Piece& piece : wrapped ? coats.first(1) : coats)
            std::ranges::copy(piece.shape.*form, std::back_inserter(surface));
        Move(surface, toPaint);
        return wrapped ? Decal::Wrap(outline, surface, gap * (1 + 0.3f * coats.size()))
                       : Decal::Stick(outline, surface, gap);
    };
    if (!style.loose) style.part = solid->style.part;
    Place({paintOn(&Shape::near, figure),
           style.seen == Seen::Near ? std::vector<Facet>() : paintOn(&Shape::far, Figures::Coarse(figure))},
          style, true);
}

void ModelBuilder::Place(Shape shape, const Style& style, bool isPaint) {
    const Bounds local = BoundsOf(shape.near);
    const Mat4 pose = FrameOf(style);
    // Measured before the shape is moved, so a gradient turns with its shape. If the shape spans
    // -0.5 to 0.5 in height, a point at 0 gets a share of 0.5. The least height avoids dividing by
    // zero for a flat one.
    const Vec4 fade =
        Vec4{0, 1, 0, -local.min.y} / std::max(local.max.y - local.min.y, BuriedDepth) * glm::inverse(pose);
    for (auto* form : {&shape.near, &shape.far}) {
        Move(*form, pose);
        for (Facet& facet : *form) FaceOutwards(facet, style.flat);
    }
    pieces.push_back({std::move(shape), style, fade, isPaint});
}

SharedMesh ModelBuilder::Merge(Form form, float smallest) const {
    // The far form of a jointed model is all part 0, so its hulls also hide facets across joints.
    const bool still = form == Form::Far && !joints.empty();
    const auto facetsOf = [&](const Piece& piece) -> auto& {
        return form == Form::Near ? piece.shape.near : piece.shape.far;
    };
    const auto partOf = [&](const Piece& piece) { return still ? 0 : piece.style.part; };

    std::vector<const Piece*> shown;
    std::vector<Hull> hulls;
    bool solidShown = false;
    // All hulls are gathered before a facet is tested, because a later shape can bury an earlier
    // one.
    for (const Piece& piece : pieces) {
        const bool large = piece.style.seen == Seen::BySize && Length(BoundsOf(piece.shape.near).size()) >= smallest;
        const bool show = form == Form::Near || piece.style.seen == Seen::Always || large;
        // Paint leaves this as it is, so it goes when its solid is left out.
        if (!piece.isPaint) solidShown = show;
        if (!show || !solidShown) continue;
        shown.push_back(&piece);
        // A see-through shape must not hide what is inside it.
        if (piece.shape.convex && piece.style.color.a == 1) hulls.emplace_back(facetsOf(piece), partOf(piece));
    }

    MeshData mesh;
    for (const Piece* piece : shown) {
        const Style& style = piece->style;
        const int part = partOf(*piece);
        const Vec3 pivot = part > 0 && part <= std::ssize(joints) ? joints[part - 1].pivot : Vec3();
        const std::size_t first = mesh.vertices.size();
        for (const Facet& facet : facetsOf(*piece)) {
            if (std::ranges::any_of(hulls, [&](const Hull& hull) { return hull.Buries(facet, part); })) continue;
            for (const auto& [position, normal] : facet.corners) {
                // The fade plane is in the model's space, so it needs the position before the
                // pivot is taken off.
                const Color color = ColorAt(style, facet, glm::dot(piece->fade, Vec4(position, 1)));
                Weld(mesh, first,
                     {position - pivot, normal, color, {}, std::uint8_t(part), style.keepColor, float(style.glow)});
            }
        }
    }
    return MakeMesh(std::move(mesh));
}

Model ModelBuilder::Build() const {
    Bounds whole;
    for (const Piece& piece : pieces) whole.Include(BoundsOf(piece.shape.near));
    // With a diagonal of 2 m, `BySize` pieces under 0.28 m are left out of the far form.
    return {BuildMesh(), Merge(Form::Far, Length(whole.size()) * SmallestFar), joints, whole};
}

SharedMesh ModelBuilder::BuildMesh() const {
    return Merge(Form::Near, 0);
}

}  // namespace Art
