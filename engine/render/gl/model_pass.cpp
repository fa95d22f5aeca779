#include "engine/render/gl/model_pass.h"

#include "engine/render/gl/scenery.h"
#include "engine/render/gl/shadow_map.h"

namespace Engine {
namespace {

constexpr std::size_t MostBundledVertices = 400;  // of all the instances of one mesh
constexpr int FirstInstanceAttribute = 5;         // as the surface shader numbers them
constexpr float FullShadowDistance = 14;          // metres; farther models cast the shadow of their far form
constexpr float SmallestCaster = 0.045f;          // bulk over distance
constexpr float BlendedLayerDepth = 4;  // metres within which blended meshes share calls rather than being sorted
// A flat model wider than this each way (metres) is drawn after the scenery: open water lies under most of the
// picture, while a raised tile is best drawn before the floor that it hides.
constexpr float NarrowestWideFloor = 10;

enum InstanceFlag { Fogged = 1, Still = 2, Adds = 4 };

struct Ball {
    Vec3 center;
    float radius;  // surely holds the model
    float bulk;    // about half as wide as it looks
};

/// Cheap and generous for a model with parts: the poses of the parts are worked out only if it is then drawn.
Ball BallAround(const MeshRenderer& renderer) {
    const Bounds& local = renderer.mesh()->bounds();
    const Ref<Transform> anchor =
        renderer.parts.empty() || !renderer.parts[0] ? renderer.transform() : renderer.parts[0];
    const Vec3 scale = glm::abs(anchor->scale());
    const float bulk = Length(local.size() * scale) / 2;
    if (renderer.parts.empty()) return {anchor->TransformPoint(local.center()), bulk, bulk};
    const float reach = Length(glm::max(glm::abs(local.min), glm::abs(local.max)));
    return {anchor->position(), (reach * 2 + 1) * std::max({scale.x, scale.y, scale.z}), bulk};
}

/// Wide and flat in its own shape, as open water is, and still so as it lies. A long model turned about the up axis
/// has a world box that may look wide and flat; a flat one tipped on its side has not.
bool IsWideFloor(const MeshRenderer& renderer) {
    if (!renderer.parts.empty()) return false;
    const Vec3 own = renderer.mesh()->bounds().size() * glm::abs(renderer.transform().scale());
    return std::min(own.x, own.z) > std::max(own.y * 2, NarrowestWideFloor) && IsFloor(renderer.bounds());
}

GLenum HiddenFace(const MeshRenderer& renderer) {
    const Vec3 scale = renderer.transform().scale();
    return renderer.material().doubleSided ? GL_NONE : scale.x * scale.y * scale.z < 0 ? GL_FRONT : GL_BACK;
}

/// The mesh drawn at that distance, when the far form takes over beyond `limit`.
const SharedMesh& FormBeyond(const MeshRenderer& renderer, float distance, float limit, const ModelPass::Sight& sight) {
    return renderer.farMesh && distance > limit && !sight.portraitRoot ? renderer.farMesh : renderer.mesh();
}

float CasterFarDistance(const MeshRenderer& renderer) {
    return std::min(renderer.farDistance, FullShadowDistance);
}

bool IsBlended(const Material& material) {
    return material.blend != Blend::Opaque || material.color.a < 1;
}

Vec4 Rgba(Color color) {
    return {Rgb(color), color.a};
}

/// Points the bound vertex array's instance attributes at the bound buffer of instances, from `first` on: once for
/// each instance (`divisor` 1) or for each vertex (0).
void PointInstances(std::size_t first, GLuint divisor) {
    constexpr int Fields = 5;
    static_assert(sizeof(ModelPass::Instance) == Fields * sizeof(Vec4));
    for (int field = 0; field < Fields; ++field) {
        const int location = FirstInstanceAttribute + field;
        Gl::SetAttribute(location, 4, Gl::Field::Float, sizeof(ModelPass::Instance),
                         first * sizeof(ModelPass::Instance) + field * sizeof(Vec4));
        glVertexAttribDivisor(location, divisor);
    }
}

}  // namespace

bool IsActiveBelow(const Object& object, const Object& root) {
    return &object == &root || (object.activeSelf() && object.parent() && IsActiveBelow(*object.parent(), root));
}

ModelPass::ModelPass(GpuStore& store) : store(store) {
    glBindVertexArray(bundle.layout);
    glBindBuffer(GL_ARRAY_BUFFER, bundle.vertices);
    GpuVertex::SetAttributes();
    glBindBuffer(GL_ARRAY_BUFFER, bundleInstances);
    PointInstances(0, 0);
}

void ModelPass::Prepare(std::span<const MeshRenderer* const> renderers, const Sight& sight) {
    items.clear();
    instances.clear();
    records.clear();
    casters.clear();
    lowestSeen = sight.lowestScenery;
    if (sight.sun) worldToShadow = ToShadowMap(*sight.sun);
    for (const MeshRenderer* renderer : renderers) Consider(*renderer, sight);
    for (const Caster& caster : casters) {
        // A portrait's camera sees all of its models' shadows.
        const Vec3 reach(caster.radius + sight.shadowMargin);
        if (sight.portraitRoot ||
            CastsIntoView({caster.center - reach, caster.center + reach}, sight.camera, sight.sun->forward, lowestSeen))
            AddCaster(caster, sight);
    }
    std::ranges::sort(items, {}, [](const Item& item) {
        const auto& [stage, features, texture, cull] = item.call;
        return std::tuple(stage, item.layer, features, texture, cull, item.uploaded->serial, item.instance);
    });
    PlanBatches();
    if (!items.empty()) Send();
}

void ModelPass::Consider(const MeshRenderer& renderer, const Sight& sight) {
    const Material& material = renderer.material();
    if (material.color.a <= 0 || material.arc >= 360 || !sight.camera.layers.Has(renderer.object().layer())) return;
    const auto [center, radius, bulk] = BallAround(renderer);
    const float distance = Distance(center, sight.camera.position);
    const float nearest = renderer.parts.empty() ? distance - radius : distance;
    if (!sight.portraitRoot && (nearest > renderer.cullDistance || IsSpeck(radius, distance) ||
                                sight.camera.IsCulled(renderer.object().layer(), center, radius)))
        return;
    if (material.fogged && nearest > sight.fogEnd) return;
    if (sight.markOf) {
        // What adds light, as effects do, hides nothing behind it; how faded a model must be to let the view through
        // is the caller's to say.
        const bool hides = material.blend != Blend::Additive && sight.camera.Sees(center, radius);
        const int mark = hides ? (*sight.markOf)(renderer) : -1;
        if (mark >= 0) {
            const SharedMesh& form = FormBeyond(renderer, distance, renderer.farDistance, sight);
            AddMarked(renderer, form, AddPose(renderer, form, sight), mark);
        }
        return;
    }

    const bool seen = sight.portraitRoot || sight.camera.Sees(center, radius);
    const bool inSun = sight.sun && sight.sun->Sees(center, radius);
    const bool casts = inSun && renderer.castsShadow && !IsBlended(material) && material.arc <= 0 &&
                       (sight.portraitRoot || bulk > distance * SmallestCaster);
    const SharedMesh& form = FormBeyond(renderer, distance, renderer.farDistance, sight);
    std::optional<Pose> pose;
    if (seen) {
        lowestSeen = std::min(lowestSeen, center.y - radius);
        pose = AddPose(renderer, form, sight);
        const bool shadowed =
            sight.sun && !material.unlit &&
            MayBeShaded({center - radius, center + radius}, worldToShadow, sight.shadowMargin, sight.dropShadow);
        AddSurface(renderer, form, *pose, distance, shadowed);
    }
    if (!casts) return;
    if (form != FormBeyond(renderer, distance, CasterFarDistance(renderer), sight)) pose.reset();
    casters.push_back({&renderer, center, radius, distance, pose});
}

void ModelPass::AddCaster(const Caster& caster, const Sight& sight) {
    const MeshRenderer& renderer = *caster.renderer;
    const SharedMesh& form = FormBeyond(renderer, caster.distance, CasterFarDistance(renderer), sight);
    const Pose pose = caster.pose ? *caster.pose : AddPose(renderer, form, sight);
    Add({.stage = Stage::Shadow, .features = DepthOnly, .cull = HiddenFace(renderer)}, form, {.place = {pose, 0, 0}});
}

ModelPass::Pose ModelPass::AddPose(const MeshRenderer& renderer, const SharedMesh& mesh, const Sight& sight) {
    const std::size_t first = records.size() / 3;
    if (renderer.parts.empty() || (mesh != renderer.mesh() && mesh->partBounds().size() <= 1)) {
        AddMatrix(renderer.transform().matrix());
        return {first, 0};
    }
    for (const auto& part : renderer.parts) {
        const bool shown = part && (sight.portraitRoot ? IsActiveBelow(part->object(), *sight.portraitRoot)
                                                       : part->object().IsActive());
        AddMatrix(shown ? part->matrix() : Mat4(0));
    }
    return {first, renderer.parts.size() - 1};
}

void ModelPass::AddMatrix(const Mat4& m) {
    for (int row = 0; row < 3; ++row) records.emplace_back(m[0][row], m[1][row], m[2][row], m[3][row]);
}

void ModelPass::AddSurface(const MeshRenderer& renderer, const SharedMesh& mesh, Pose pose, float distance,
                           bool shadowed) {
    const Material& material = renderer.material();
    const bool blended = IsBlended(material);
    const bool patterned = !material.texture && material.pattern != Pattern::None;
    const int flags = material.fogged * Fogged | renderer.isStatic * Still | (material.blend == Blend::Additive) * Adds;
    const Call call{
        .stage = blended ? Stage::Blended : (IsWideFloor(renderer) ? Stage::Floor : Stage::Opaque),
        .features = patterned * Patterned | bool(material.texture) * Textured | (material.arc > 0) * ArcCut |
                    blended * Blended | (shadowed && !blended) * Shadowed |
                    (material.finish != Finish::None) * Finished,
        .texture = material.texture ? store.Upload(material.texture) : 0,
        .cull = HiddenFace(renderer),
    };
    const Instance instance{
        .color = Rgba(material.color),
        .emission = {Rgb(material.emission), static_cast<int>(material.finish)},
        .uv = {material.textureScale / (patterned ? material.patternSize : 1), material.CurrentOffset()},
        .surface = {static_cast<int>(material.pattern), material.patternStrength, material.gloss, material.unlit},
        .place = {pose, Radians(material.arc), flags},
    };
    Add(call, mesh, instance, blended ? -std::floor(std::log2(1 + distance / BlendedLayerDepth) * 2) : 0);

    if (renderer.outlineWidth() <= 0 || blended) return;
    Add({.stage = call.stage, .features = Hull, .cull = call.cull == GL_FRONT ? GLenum{GL_BACK} : GLenum{GL_FRONT}},
        mesh, {.color = Rgba(renderer.outlineColor()), .place = {pose, renderer.outlineWidth(), flags}});
}

void ModelPass::AddMarked(const MeshRenderer& renderer, const SharedMesh& mesh, Pose pose, int mark) {
    const Material& material = renderer.material();
    const Call call{
        .stage = Stage::Opaque,
        // The frame shows through the clear parts of a picture only where the model blends: a solid one is drawn
        // whole, and hides all that it covers.
        .features = Identified | (material.texture && IsBlended(material)) * Textured | (material.arc > 0) * ArcCut,
        .texture = material.texture ? store.Upload(material.texture) : 0,
        .cull = HiddenFace(renderer),
    };
    Add(call, mesh,
        {.color = {static_cast<float>(std::clamp(mark, 0, 255)) / 255, 0, 0, 1},
         .uv = {material.textureScale, material.CurrentOffset()},
         .place = {pose, Radians(material.arc), 0}});
}

void ModelPass::Add(Call call, const SharedMesh& mesh, const Instance& instance, float layer) {
    call.features |= Instanced;
    items.push_back({call, mesh.get(), &store.Upload(mesh), layer, static_cast<std::uint32_t>(instances.size())});
    instances.push_back(instance);
}

void ModelPass::PlanBatches() {
    batches.clear();
    bundledItems.clear();
    bundleVertexCount = bundleIndexCount = 0;
    std::optional<std::size_t> bundled;  // the batch that the bundle is filling
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const Item& item = items[first];
        while (end < items.size() && items[end].call == item.call && items[end].mesh == item.mesh) ++end;
        if (item.mesh->vertices().size() * (end - first) > MostBundledVertices) {
            batches.push_back({item.call, item.uploaded->layout, 0, item.mesh->indices().size(), first, end - first});
            if (item.call.stage == Stage::Blended) bundled.reset();  // keeps the order from far to near
            continue;
        }
        if (!bundled || batches[*bundled].call != item.call) {
            bundled = batches.size();
            batches.push_back({item.call, bundle.layout, bundleIndexCount, 0});
        }
        for (std::size_t instance = first; instance < end; ++instance) bundledItems.push_back(instance);
        bundleVertexCount += item.mesh->vertices().size() * (end - first);
        bundleIndexCount += item.mesh->indices().size() * (end - first);
        batches[*bundled].indexCount = bundleIndexCount - batches[*bundled].firstIndex;
    }
}

bool ModelPass::SendBundle() {
    // The bundle's corners follow from its meshes alone (their instances are sent apart, in `Send`), so an unchanged
    // crowd need not be sent again, whatever else came into sight.
    sentBundle.swap(bundleContents);
    bundleContents.clear();
    for (const std::size_t instance : bundledItems) bundleContents.push_back(items[instance].uploaded->serial);
    if (bundleContents == sentBundle) return false;
    glBindVertexArray(bundle.layout);
    Gl::Stream<GpuVertex>(GL_ARRAY_BUFFER, bundle.vertices, bundleVertexCount, [&](GpuVertex* next) {
        for (const std::size_t instance : bundledItems)
            next = std::ranges::copy(items[instance].uploaded->packed, next).out;
    });
    Gl::Stream<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, bundle.indices, bundleIndexCount, [&](std::uint32_t* next) {
        std::uint32_t firstVertex = 0;
        for (const std::size_t instance : bundledItems) {
            const Mesh& mesh = *items[instance].mesh;
            for (const std::uint32_t index : mesh.indices()) *next++ = firstVertex + index;
            firstVertex += mesh.vertices().size();
        }
    });
    return true;
}

void ModelPass::Send() {
    const bool bundleSent = SendBundle();
    Gl::Stream<Instance>(GL_ARRAY_BUFFER, instanceBuffer, items.size(), [&](Instance* next) {
        for (const Item& item : items) *next++ = instances[item.instance];
    });
    // Each corner of the bundle carries its instance, as the bundle is one draw of many meshes. A crowd that stands
    // still in the same colours keeps what it was sent.
    sentBundledInstances.swap(bundledInstances);
    bundledInstances.clear();
    for (const std::size_t instance : bundledItems) bundledInstances.push_back(instances[items[instance].instance]);
    // A bundle not sent again holds the same meshes in the same slots as before, so only its changed members' corners
    // need writing.
    if (bundleSent) {
        Gl::Stream<Instance>(GL_ARRAY_BUFFER, bundleInstances, bundleVertexCount, [&](Instance* next) {
            for (std::size_t slot = 0; slot < bundledItems.size(); ++slot)
                next = std::fill_n(next, items[bundledItems[slot]].uploaded->packed.size(), bundledInstances[slot]);
        });
    } else {
        SendChangedInstances();
    }
    const int height = (records.size() + RecordTextureWidth - 1) / RecordTextureWidth;
    records.resize(height * RecordTextureWidth);
    Gl::BindTexture(RecordUnit, recordTexture);
    if (height > recordTextureHeight) {
        recordTextureHeight = height * 2;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, RecordTextureWidth, recordTextureHeight, 0, GL_RGBA, GL_FLOAT,
                     nullptr);
        Gl::SetSampling(GL_TEXTURE_2D, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, RecordTextureWidth, height, GL_RGBA, GL_FLOAT, records.data());
}

void ModelPass::SendChangedInstances() {
    // A crowd at rest changes a few of its members a frame: their corners are written, not the whole bundle's.
    glBindBuffer(GL_ARRAY_BUFFER, bundleInstances);
    std::size_t corner = 0, runStart = 0;
    changedCorners.clear();
    const auto sendRun = [&] {
        if (changedCorners.empty()) return;
        glBufferSubData(GL_ARRAY_BUFFER, runStart * sizeof(Instance), changedCorners.size() * sizeof(Instance),
                        changedCorners.data());
        changedCorners.clear();
    };
    for (std::size_t slot = 0; slot < bundledItems.size(); ++slot) {
        const std::size_t corners = items[bundledItems[slot]].uploaded->packed.size();
        if (bundledInstances[slot] != sentBundledInstances[slot]) {
            if (changedCorners.empty()) runStart = corner;
            changedCorners.insert(changedCorners.end(), corners, bundledInstances[slot]);
        } else {
            sendRun();
        }
        corner += corners;
    }
    sendRun();
}

void ModelPass::Draw(Stage stage, SurfaceShaders& shaders, Gl::Meter& meter) {
    const bool blends = stage == Stage::Blended;
    // Everything was chosen in `Prepare`. A new variant is compiled now, as our own work: the draws are the driver's.
    bool any = false;
    for (const Batch& batch : batches) {
        if (batch.call.stage != stage) continue;
        shaders.Compile(batch.call.features);
        any = true;
    }
    if (!any) return;  // timing the driver reads the clock, which is a system call
    meter.InDriver([&] {
        Gl::BindTexture(RecordUnit, recordTexture);
        for (const Batch& batch : batches) {
            const Call& call = batch.call;
            if (call.stage != stage) continue;
            shaders.Use(call.features);
            Gl::SetState(blends ? Gl::Depth::Test : Gl::Depth::TestAndWrite, blends, call.cull);
            if (call.texture) Gl::BindTexture(PictureUnit, call.texture);
            glBindVertexArray(batch.layout);
            if (batch.layout != bundle.layout) {
                glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
                PointInstances(batch.firstInstance, 1);
            }
            meter.DrawTriangles(batch.firstIndex, batch.indexCount, batch.instanceCount);
        }
    });
}

}  // namespace Engine
