#pragma once

#include "engine/render/gl/gpu_store.h"
#include "engine/render/gl/surface_shaders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Wide and flat: what is best drawn after the things that stand on it or over it, which then hide most of it.
bool IsFloor(const Bounds& bounds);

/// All that stands still, baked into one vertex buffer with its materials. Each frame lists the triangles of the
/// pieces in view, so the scenery is culled piece by piece and still takes only a few calls.
class Scenery {
public:
    Scenery();
    ~Scenery() { Reset(); }

    /// Takes in the static renderers that are new, and lists the enabled ones that must be drawn on their own.
    void Update(std::vector<const MeshRenderer*>& loose);

    /// Begins a picture from that camera, before `DrawShadows` and `Draw`, which then ask each piece's owner once.
    void Aim(const View& camera);

    /// Pieces farther than `shadowReach` metres get the cheaper shader.
    void Draw(const Lighting& lighting, float shadowReach, SurfaceShaders& shaders, Gl::Meter& meter);
    /// Leaves out the pieces whose shadows could fall on nothing in the camera's view: nothing it sees lies lower
    /// than `lowestSeen` (metres), and a shadow is looked up to `margin` metres from where it falls.
    void DrawShadows(const View& sun, float lowestSeen, float margin, SurfaceShaders& shaders, Gl::Meter& meter);

    /// Every piece in view as one mark, for `Renderer::DrawMarks`, but those of the renderers that `markOf` leaves
    /// out, with a buffer of its own so that the view's is left as the frame had it.
    void DrawMarked(const View& view, float fogEnd, const MarkOf& markOf, SurfaceShaders& shaders, Gl::Meter& meter);

    /// The bottom of the lowest piece in the camera's view, or infinity.
    float LowestInView() const;

private:
    /// A renderer's triangles, or those of a large one that lie in one cell.
    struct Piece {
        Bounds bounds;
        Ref<MeshRenderer> owner;
        std::uint32_t firstIndex, indexCount;
        bool patterned, isFloor;
    };

    struct Choice {
        bool isFloor;
        unsigned features;
        float distance;  // of a floor, in height alone
        const Piece* piece;
        unsigned group = 0;       // the features it is sorted by: those of the shader, but shadowed whenever it is near
        std::uint32_t batch = 0;  // of a floor, see `BatchFloors`
    };

    /// The triangles last streamed into an index buffer, which need not be sent again while they stay the same.
    struct Sent {
        std::vector<const Piece*> pieces;
        std::uint64_t revision = 0;
    };

    enum class Seen : std::uint8_t { Unknown, Shown, Hidden };

    static bool CanMerge(const MeshRenderer& renderer);
    static bool IsShown(const Piece& piece, const View& camera, float distance);
    bool Shows(const Piece& piece, float distance);

    /// Calls `use` with each piece in `inView` that `Shows`.
    template <class Use>
    void ForEachShown(Use use);
    void Reset();
    bool IsMostlyDead() const;
    void Merge(MeshRenderer& renderer);
    void AddPieces(MeshRenderer& renderer, std::uint32_t firstVertex);
    void SendVertices();
    void DrawChosen(GLuint indexBuffer, Sent& sent, SurfaceShaders& shaders, Gl::Meter& meter);
    /// Orders the floors, which come sorted by their height from the eye, in batches of one group, so that few calls
    /// draw them. A floor joins the first batch of its group that is no earlier than those of all the floors sorted
    /// before it that overlap it, seen from above: one laid over another is drawn first, so that the pixels it hides
    /// are not shaded.
    void BatchFloors(std::span<Choice> floors);

    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Piece> pieces;
    std::size_t sentVertices = 0, vertexCapacity = 0;

    std::uint64_t revision = 1;  // grows whenever the pieces change

    const View* camera = nullptr;
    std::vector<Seen> seen;  // of each piece, by the camera aimed at
    struct Candidate {
        const Piece* piece;
        float distance;
    };

    std::vector<Candidate> inView;
    std::vector<Choice> chosen;
    std::vector<unsigned> batchGroups;  // the group of each batch of floors
    struct Plan {
        Vec2 min, max;  // of a floor's box, seen from above
        std::uint32_t batch = 0;
    };
    std::vector<Plan> plans;  // of the floors, in the order that `BatchFloors` is given them
    /// Consecutive chosen pieces that one variant of the shader draws.
    struct Stretch {
        unsigned features;
        std::size_t firstIndex, indexCount;
    };
    std::vector<Stretch> stretches;
    std::vector<MeshRenderer*> arrivals;
    Sent sentView, sentShadows, sentMarks;
    Gl::VertexArray layout;
    Gl::Buffer vertexBuffer, viewIndices, shadowIndices, markIndices;
};

}  // namespace Engine
