#pragma once

#include <optional>

#include "engine/render/gl/gpu_store.h"
#include "engine/render/gl/surface_shaders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws the meshes that are not merged: culls them, picks their form, and draws equal ones as instances.
/// Small meshes with few instances are copied into one bundle, so that a crowd of different creatures is one call.
class ModelPass {
public:
    explicit ModelPass(GpuStore& store);

    struct Sight {
        const View& camera;
        const View* sun;  // null for no shadows
        float fogEnd;
        const Object* portraitRoot = nullptr;  // the inactive object under which the models count as active
        float lowestScenery = Infinity;        // the bottom of the lowest scenery in view, in metres
        float shadowMargin = 0;                // metres about a caster within which its shadow is looked up
        Vec4 dropShadow{0};                    // position and radius
        const MarkOf* markOf = nullptr;        // draws marks, see `Renderer::DrawMarks`, in place of colours
    };

    /// Decides what the four draws below will draw.
    void Prepare(std::span<const MeshRenderer* const> renderers, const Sight& sight);

    /// The bottom of the lowest model or scenery that the camera sees, as `Prepare` found it; infinity for none.
    float LowestSeen() const { return lowestSeen; }

    void DrawShadows(SurfaceShaders& shaders, Gl::Meter& meter) { Draw(Stage::Shadow, shaders, meter); }
    void DrawOpaque(SurfaceShaders& shaders, Gl::Meter& meter) { Draw(Stage::Opaque, shaders, meter); }
    /// The opaque models that are wide floors, such as open water: after the scenery, which hides most of them.
    void DrawFloors(SurfaceShaders& shaders, Gl::Meter& meter) { Draw(Stage::Floor, shaders, meter); }
    void DrawBlended(SurfaceShaders& shaders, Gl::Meter& meter) { Draw(Stage::Blended, shaders, meter); }

    /// As the surface shader reads it.
    struct Instance {
        Vec4 color, emission, uv, surface, place;

        bool operator==(const Instance&) const = default;
    };

private:
    enum class Stage : std::uint8_t { Shadow, Opaque, Floor, Blended };

    /// What instances must have in common to share a call.
    struct Call {
        Stage stage;
        unsigned features;
        GLuint texture;
        GLenum cull;

        bool operator==(const Call&) const = default;
    };

    struct Item {
        Call call;
        const Mesh* mesh;
        const GpuMesh* uploaded;
        float layer;  // blended ones are drawn from the lowest up
        std::uint32_t instance;
    };

    struct Batch {
        Call call;
        GLuint layout;
        std::size_t firstIndex, indexCount;
        std::size_t firstInstance = 0, instanceCount = 1;  // in the order of the items; the bundle's are its corners'.
    };

    /// Where a renderer's matrices are: the first, and how many follow it.
    using Pose = Vec2;

    /// A model that may cast a shadow, once it is known how low the camera sees.
    struct Caster {
        const MeshRenderer* renderer;
        Vec3 center;
        float radius, distance;
        std::optional<Pose> pose;  // when it is drawn in the form that it casts with
    };

    void Consider(const MeshRenderer& renderer, const Sight& sight);
    Pose AddPose(const MeshRenderer& renderer, const SharedMesh& mesh, const Sight& sight);
    void AddMatrix(const Mat4& matrix);
    void AddCaster(const Caster& caster, const Sight& sight);
    void AddSurface(const MeshRenderer& renderer, const SharedMesh& mesh, Pose pose, float distance, bool shadowed);
    void AddMarked(const MeshRenderer& renderer, const SharedMesh& mesh, Pose pose, int mark);
    void Add(Call call, const SharedMesh& mesh, const Instance& instance, float layer = 0);
    void PlanBatches();
    /// Whether it sent anything.
    bool SendBundle();
    void SendChangedInstances();
    void Send();
    void Draw(Stage stage, SurfaceShaders& shaders, Gl::Meter& meter);

    GpuStore& store;
    std::vector<Item> items;
    std::vector<Caster> casters;
    std::vector<Instance> instances;
    std::vector<Batch> batches;

    std::vector<std::size_t> bundledItems;
    std::size_t bundleVertexCount = 0, bundleIndexCount = 0;
    GpuMesh bundle;
    std::vector<int> bundleContents, sentBundle;  // the mesh of each bundled item

    Gl::Buffer instanceBuffer;                                     // in the order of the items
    Gl::Buffer bundleInstances;                                    // one for each corner of the bundle
    std::vector<Instance> bundledInstances, sentBundledInstances;  // one for each bundled item
    std::vector<Instance> changedCorners;                          // of consecutive changed items, to be sent

    std::vector<Vec4> records;  // the rows of the matrices
    float lowestSeen = Infinity;
    Mat4 worldToShadow{0};
    Gl::Texture recordTexture;
    int recordTextureHeight = 0;
};

/// Whether an object would be active if `root` were.
bool IsActiveBelow(const Object& object, const Object& root);

}  // namespace Engine
