/*
 * Turns a portrait order into pixels on an atlas page. Paint instantiates the recipe as an
 * inactive object, DrawModel backs a camera off until the object's points fit and has the stage
 * draw it into `canvas`, and CopyToAtlas shrinks that picture into the order's corner, adding
 * outline and rounded corners. DrawModel must come first, since `canvas` carries the picture from
 * one to the other.
 */
#include "engine/render/gl/portrait_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/template.h"

namespace Engine {
namespace {

constexpr int Supersampling = 2;

// The ring of 16 samples has the outline's width as its radius. One opaque hit gives 0.6 of the
// outline's strength, two give all of it, and `1.0 - color.a` keeps it behind the model. With a
// corner radius of 8, the outermost point has an intoCorner of (8, 8), whose length of 11.3 clamps
// to 0, while the middle of a side has length 8 and keeps 1.
constexpr std::string_view ShrinkShader = R"(
in vec2 vCover;
uniform sampler2D uPicture;
uniform vec4 uShape;  // width, height, outline, corner radius: all in pixels
uniform vec4 uOutlineColor;
out vec4 oColor;

void main() {
    vec2 uv = vec2(vCover.x, 1.0 - vCover.y);
    vec4 color = textureLod(uPicture, uv, 0.0);
    float near = 0.0;
    for (int i = 0; i < 16 && uShape.z > 0.0; ++i) {
        float angle = float(i) * 0.3927;
        near += textureLod(uPicture, uv + vec2(cos(angle), sin(angle)) * uShape.z / uShape.xy, 0.0).a;
    }
    color += vec4(uOutlineColor.rgb, 1.0) * uOutlineColor.a * min(near * 0.6, 1.0) * (1.0 - color.a);
    vec2 intoCorner = max((abs(vCover - 0.5) - 0.5) * uShape.xy + uShape.w, 0.0);
    oColor = color * clamp(uShape.w - length(intoCorner) + 1.0, 0.0, 1.0);
})";

/// Light from over the viewer's left shoulder, wherever the viewer stands.
Atmosphere Studio(Quat camera) {
    return {.fogStart = 1e6f,
            .fogEnd = 2e6f,
            .sunDirection = camera * Vec3(0.45f, -0.6f, 0.65f),
            .skyLight = {0.74f, 0.76f, 0.82f}};
}

/// Every vertex that will be drawn, in world space.
std::vector<Vec3> PointsOf(std::span<const MeshRenderer* const> models, const Object& root) {
    std::vector<Vec3> points;
    for (const MeshRenderer* model : models) {
        for (const Vertex& vertex : model->mesh()->vertices()) {
            // In a model with parts, each vertex moves with its own part. Vertices of missing or
            // hidden parts are left out, so that they don't widen the frame.
            const Ref<Transform> carrier = model->parts.empty() ? model->transform() : model->parts.at(vertex.part);
            if (carrier && IsActiveBelow(carrier->object(), root))
                points.push_back(carrier->TransformPoint(vertex.position));
        }
    }
    return points;
}

std::vector<Vec3> CornersOf(const Bounds& box) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) corners.push_back(box.min + box.size() * Vec3(i & 1, i >> 1 & 1, i >> 2));
    return corners;
}

/// The nearest place from which a camera so turned has all the points within `halfExtent` of its axis at one metre.
Vec3 EyeThatFits(std::span<const Vec3> points, Quat rotation, Vec2 halfExtent) {
    // The camera looks along its local +z, and its sides spread by `halfExtent` per metre. For
    // points at x = -1 and 1 with z = 0 and a half extent of 0.5, low is -1 and high is 1, so it
    // must stand 2 metres back. The axis that needs more distance decides. The points must not be
    // empty, or the bounds stay infinite.
    Vec2 low{Infinity}, high{-Infinity};  // where the four sides of the view, pushed against the points, cross z = 0
    for (const Vec3& point : points) {
        const Vec3 local = glm::conjugate(rotation) * point;
        low = glm::min(low, Vec2(local) + halfExtent * local.z);
        high = glm::max(high, Vec2(local) - halfExtent * local.z);
    }
    const Vec2 back = (high - low) / (2.0f * halfExtent);
    return rotation * Vec3((low + high) / 2.0f, -std::max(back.x, back.y));
}

}  // namespace

PortraitPainter::PortraitPainter(Stage& stage) : stage(stage), shrink(Gl::CoverVertexShader, ShrinkShader) {}

void PortraitPainter::Paint(PortraitOrder& order) {
    order.painted = true;
    Guarded(typeid(PortraitOrder), [&] {
        Object& root = AnyTemplate("Portrait", std::move(order.recipe)).Instantiate({.active = false});
        // A guard of its own, so that a fault while drawing still lets the object be destroyed
        // below.
        Guarded(typeid(PortraitOrder), [&] {
            DrawModel(root, order.settings);
            CopyToAtlas(order);
        });
        root.DestroyNow();
    });
}

void PortraitPainter::DrawModel(const Object& root, const PortraitSettings& settings) {
    std::vector<const MeshRenderer*> models;
    // The root itself is inactive, so the search must include inactive objects; IsActiveBelow then
    // drops those hidden within the model.
    for (const auto& model : root.FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (model->enabled() && model->mesh() && IsActiveBelow(model->object(), root)) models.push_back(model.Get());
    }
    const std::vector<Vec3> points = settings.frame ? CornersOf(*settings.frame) : PointsOf(models, root);
    if (points.empty()) throw Fault("a portrait's recipe made no mesh");
    Bounds subject;
    for (const Vec3& point : points) subject.Include(point);

    const Vec2 size(settings.width, settings.height);
    // Leaves room for the outline, which would otherwise be cut off at the edge. With an
    // atmosphere there is no outline, and the model may touch the edge.
    const float margin = settings.atmosphere ? 0 : settings.outline + 2;  // pixels
    const float halfHeight = std::tan(Radians(settings.fieldOfView) / 2);
    const Quat rotation = Euler(settings.pitch, settings.yaw + 180, 0);
    const Vec3 eye = EyeThatFits(points, rotation, (size - 2 * margin) / size.y * halfHeight);
    const float distance = Distance(eye, subject.center());
    // Zoom narrows the view only after the eye is placed, so a zoom of 2 crops to the middle half
    // instead of moving the camera. The depth range follows the distance: 2 metres gives 0.1 to
    // 100.
    const View view(
        eye, rotation,
        glm::perspective(2 * std::atan(halfHeight / settings.zoom), size.x / size.y, distance / 20, distance * 50));

    const Atmosphere atmosphere = settings.atmosphere.value_or(Studio(rotation));
    const bool hasShadows = settings.atmosphere && atmosphere.shadowDistance > 0;
    stage.Draw({.view = view,
                .atmosphere = atmosphere,
                .models = models,
                .portraitRoot = &root,
                .shadowCenter = subject.center(),
                .shadowRadius = hasShadows ? Length(subject.size()) : 0,
                .drawsSky = settings.atmosphere.has_value()},
               canvas, glm::ivec2(size) * Supersampling);
}

void PortraitPainter::CopyToAtlas(const PortraitOrder& order) {
    const PortraitSettings& settings = order.settings;
    const GLuint picture = canvas.Resolve(stage.meter);
    const GLuint page = stage.store.Upload(order.page);  // which may copy its rows: our own work
    stage.meter.InDriver([&] {
        glBindFramebuffer(GL_FRAMEBUFFER, atlas);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page, 0);
    });
    glViewport(order.corner.x, order.corner.y, settings.width, settings.height);
    Gl::BindTexture(0, picture);
    Gl::SetState(Gl::Depth::Ignore, false);
    shrink.Use();
    // An outline of 0 also stops the shader's sampling loop before its first turn.
    shrink.Set("uShape", Vec4(settings.width, settings.height, settings.atmosphere ? 0 : settings.outline,
                              settings.cornerRadius));
    shrink.Set("uOutlineColor", Vec4(Rgb(settings.outlineColor), settings.outlineColor.a));
    stage.meter.DrawCover();
}

}  // namespace Engine
