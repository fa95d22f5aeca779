/*
 * Draws a whole frame: gathers what each camera shows, draws the world into a target of its own,
 * then puts that picture on the window or an offscreen target and lays the overlay over it.
 * DrawFrame, DrawOffscreen and Screenshot all run Passes::Draw and differ in its output and in how
 * many portraits it paints. DrawMarks goes its own way, with the same stage and scenery but
 * another target. Collect must run before PaintPortraits, because the lists it fills name the
 * portraits they want.
 */
#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/gl/portrait_painter.h"
#include "engine/render/gl/present_pass.h"
#include "engine/render/paint_ahead.h"

namespace Engine {
namespace {

constexpr int HardwareSamples = 4;
constexpr float MostSoftwarePixels = 1600 * 900;  // the world of a larger window is drawn smaller and stretched
constexpr int PortraitsPerFrame = 4;
constexpr std::chrono::milliseconds PortraitTimePerFrame{4};
constexpr float PoseReach = 6;           // metres
constexpr float DropShadowLift = 0.25f;  // metres above the feet, so that the ground they stand on has it too

/// Models are posed only when they, or their shadows, may be seen.
void PoseModels(const View& view) {
    DrawHooks::Pose()(view);
    // The reach grows with the model: at a vertical scale of 2 it is tested as a sphere of 12
    // metres.
    Animator::WritePoses(
        [&](const Transform& model) { return view.Sees(model.position(), PoseReach * model.scale().y); });
}

/// Position and radius; all zero without one.
Vec4 NearestDropShadow(Vec3 eye) {
    const auto& all = Roster<DropShadow>::All();
    if (all.empty()) return {};
    const DropShadow* nearest =
        std::ranges::min(all, {}, [&](const DropShadow* each) { return Distance(each->transform().position(), eye); });
    return {nearest->transform().position() + Axis::Up * DropShadowLift, nearest->radius};
}

}  // namespace

// The order of the members matters: painter is built from stage, and world reads isSoftware for
// its sample count.
struct Renderer::Passes {
    enum class Output { Window, Offscreen };
    enum class Portraits { AFew, All };

    /// One camera's share of the frame.
    struct Layer {
        // Filled by Collect for each frame, before DrawLayer reads it.
        std::optional<View> view;
        bool drawsSky = true;
        DrawList inWorld, onTop;
    };

    FrameStats Draw(Output output, Portraits portraits);
    void Collect();
    void PaintPortraits(Portraits portraits);
    void DrawLayer(Layer& layer, glm::ivec2 size);
    glm::ivec2 WorldSize() const;

    const bool isSoftware = Gl::IsSoftware();
    Stage stage;
    Scenery scenery;
    PortraitPainter painter{stage};
    RenderTarget world{isSoftware ? 0 : HardwareSamples};
    RenderTarget offscreen, marked;
    PresentPass present;

    std::vector<Layer> layers;
    DrawList overlay;
    // Those that scenery has not merged; scenery.Update refills it.
    std::vector<const MeshRenderer*> models;
};

FrameStats Renderer::Passes::Draw(Output output, Portraits portraits) {
    // A new meter each time, so the counts are of this frame alone. Only an offscreen frame asks
    // for the driver to be timed.
    Gl::Meter& meter = stage.meter = {.timesDriver = output == Output::Offscreen};
    const auto start = ProcessorTime::OfThread();
    stage.store.Sweep();
    Collect();
    PaintPortraits(portraits);

    const glm::ivec2 size = Screen::Size(), worldSize = WorldSize();
    // Once for all layers, as neither the merged pieces nor the loose models depend on the camera.
    if (!layers.empty()) scenery.Update(models);
    for (Layer& layer : layers) DrawLayer(layer, worldSize);
    // Stays 0 without cameras, or with the world hidden: the target is then cleared to black and
    // gets the overlay alone.
    const GLuint picture = layers.empty() ? 0 : world.Resolve(meter);

    meter.InDriver([&] {
        output == Output::Window ? glBindFramebuffer(GL_FRAMEBUFFER, 0) : offscreen.Bind(size);
        glViewport(0, 0, size.x, size.y);
        // The world's picture covers every pixel opaquely: a software rasteriser would only write them all twice. A
        // graphics card keeps the clear, which spares a tiling one from loading the old contents.
        if (picture && isSoftware) return;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    if (picture) present.Draw(picture, isSoftware && worldSize == size, meter);
    // The overlay is laid out in screen pixels, origin at the bottom left, so it keeps full
    // resolution even when the world is drawn smaller.
    stage.quads.Draw(overlay, {.toClip = glm::ortho<float>(0, size.x, 0, size.y)}, meter);
    const std::chrono::duration<double, std::milli> ownTime = ProcessorTime::OfThread() - start - meter.driverTime;
    return {meter.drawCalls, meter.triangles, ownTime.count()};
}

void Renderer::Passes::Collect() {
    bool worldHidden = false;
    DrawHooks::WorldHidden()(worldHidden);
    // No cameras means no layers, which skips posing and every world list but still fills the
    // overlay.
    const auto cameras = worldHidden ? std::vector<Ref<Camera>>() : Camera::Stack();
    layers.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Layer& layer = layers[i];
        const View& view = layer.view.emplace(cameras[i]->view());
        layer.drawsSky = cameras[i]->drawsSky;
        PoseModels(view);
        layer.inWorld.Clear();
        layer.onTop.Clear();
        for (QuadDrawable* drawable : Roster<QuadDrawable>::All()) {
            const int on = drawable->object().layer();
            // A radius of 0 tests the position alone, whatever the size of the quads.
            if (view.layers.Has(on) && !view.IsCulled(on, drawable->transform().position(), 0)) {
                drawable->AddQuads(layer.inWorld, view);
            }
        }
        DrawHooks::World()(view, layer.inWorld, layer.onTop);
    }
    overlay.Clear();
    DrawHooks::Overlay()(overlay);
}

// Paints the portraits the lists ask for, the overlay's first, and spends what is left of the
// budget on those wanted later. The limits are checked before each portrait, so the last one may
// run past the deadline.
void Renderer::Passes::PaintPortraits(Portraits portraits) {
    const auto deadline = ProcessorTime::OfThread() + PortraitTimePerFrame;
    int painted = 0;
    const auto paintFor = [&](const DrawList& list) {
        for (const auto& order : list.wantedPortraits) {
            // Several lists may hold the same order.
            if (order->painted) continue;
            if (portraits == Portraits::AFew && (painted == PortraitsPerFrame || ProcessorTime::OfThread() > deadline))
                return;
            painter.Paint(*order);
            ++painted;
        }
    };
    paintFor(overlay);
    for (const Layer& layer : layers) {
        paintFor(layer.inWorld);
        paintFor(layer.onTop);
    }
    // With one portrait wanted, up to three more are painted ahead. After a run with
    // Portraits::All that painted four or more, none are.
    while (painted < PortraitsPerFrame && ProcessorTime::OfThread() <= deadline) {
        const auto order = NextPaintedAhead();
        if (!order) break;
        painter.Paint(*order);
        ++painted;
    }
}

void Renderer::Passes::DrawLayer(Layer& layer, glm::ivec2 size) {
    const View& view = *layer.view;
    const Atmosphere& atmosphere = Environment::Current();
    // The shadowed circle lies ahead of the eye: a shadowDistance of 50 gives a radius of 30
    // around a point 20 ahead, so it reaches from 10 behind to 50 ahead. A layer without sky has
    // radius 0.
    const float shadowRadius = layer.drawsSky ? atmosphere.shadowDistance * 0.6f : 0;
    stage.Draw({.view = view,
                .atmosphere = atmosphere,
                .models = models,
                .scenery = &scenery,
                .shadowCenter = view.position + view.forward * (atmosphere.shadowDistance - shadowRadius),
                .shadowRadius = shadowRadius,
                .dropShadow = NearestDropShadow(view.position),
                .keepsPicture = &layer != &layers.front(),
                .drawsSky = layer.drawsSky},
               world, size);
    stage.quads.Draw(layer.inWorld, {view.worldToClip, Gl::Depth::Test, FogRamp(atmosphere)}, stage.meter);
    // Comes last, since it ignores depth and must cover what the world's quads drew.
    stage.quads.Draw(layer.onTop, {view.worldToClip, Gl::Depth::Ignore, FogRamp(atmosphere)}, stage.meter);
}

// Scales both sides alike. In software, 2560 by 1440 has 3686400 pixels, so the factor is the root
// of 0.390625, or 0.625, and the world is drawn at 1600 by 900. Smaller windows keep their size.
glm::ivec2 Renderer::Passes::WorldSize() const {
    const Vec2 size = Screen::Size();
    return isSoftware ? glm::ceil(size * std::min(1.0f, std::sqrt(MostSoftwarePixels / (size.x * size.y)))) : size;
}

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

// Defined here because unique_ptr needs the complete Passes to delete it.
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    passes->Draw(Passes::Output::Window, Passes::Portraits::AFew);
}

FrameStats Renderer::DrawOffscreen() {
    const FrameStats stats = passes->Draw(Passes::Output::Offscreen, Passes::Portraits::AFew);
    // Waits for the graphics card to finish. The stats are already taken, so the wait is not in
    // them.
    glFinish();
    return stats;
}

MarkedPicture Renderer::DrawMarks(const Camera& camera, glm::ivec2 size, const MarkOf& markOf, bool withLevel) {
    Passes& all = *passes;
    all.stage.meter = {};
    all.stage.store.Sweep();
    const View view = camera.view();
    PoseModels(view);
    // Needed even without the level, as it also lists the loose models.
    all.scenery.Update(all.models);
    all.stage.DrawMarks({.view = view,
                         .atmosphere = Environment::Current(),
                         .models = all.models,
                         .scenery = withLevel ? &all.scenery : nullptr,
                         .drawsSky = false},
                        markOf, all.marked, size);
    // Four bytes a pixel keep each row a multiple of four, so the default pack alignment adds no
    // padding.
    std::vector<std::uint8_t> pixels(std::size_t(size.x) * size.y * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    MarkedPicture picture{.width = size.x, .height = size.y};
    picture.marks.reserve(pixels.size() / 4);
    picture.distances.reserve(pixels.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        picture.marks.push_back(pixels[i]);
        // Green is the high byte and blue the low one: 1 and 44 make 300. Rows stay as OpenGL
        // gives them, the bottom one first.
        picture.distances.push_back(static_cast<std::uint16_t>(pixels[i + 1] << 8 | pixels[i + 2]));
    }
    return picture;
}

Picture Renderer::Screenshot() {
    // Paints every wanted portrait, whatever the budget, and leaves the offscreen target bound for
    // glReadPixels.
    passes->Draw(Passes::Output::Offscreen, Passes::Portraits::All);
    Picture picture{Screen::Width(), Screen::Height()};
    const int rowBytes = picture.width * 4;
    picture.pixels.resize(rowBytes * picture.height);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL gives the bottom row first, so rows trade places around the middle. Of five rows, 0
    // swaps with 4 and 1 with 3, while 2 stays.
    for (int row = 0; row < picture.height / 2; ++row) {
        const auto top = picture.pixels.begin() + row * rowBytes;
        std::swap_ranges(top, top + rowBytes, picture.pixels.end() - (row + 1) * rowBytes);
    }
    return picture;
}

}  // namespace Engine
