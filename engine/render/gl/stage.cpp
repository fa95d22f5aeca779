/*
 * Runs the passes of one picture in the order that their results depend on. The sun's view is
 * aimed and the models prepared first, then the shadow map is drawn, and only then is the target
 * bound and shaded. Solid meshes come before the sky, which fills what they leave, and blended
 * meshes come last because they need what lies behind them.
 */
#include "engine/render/gl/stage.h"

namespace Engine {

void Stage::Draw(const Shot& shot, RenderTarget& target, glm::ivec2 size) {
    std::optional<View> sun;
    if (shot.shadowRadius > 0) sun = shadowMap.Aim(shot.shadowCenter, shot.shadowRadius, shot.atmosphere.sunDirection);
    // Has to come before `LowestInView` and the scenery's two drawing calls, which answer for the
    // camera aimed at here.
    if (shot.scenery) shot.scenery->Aim(shot.view);
    // Two texels take in the filtered look-up and the lift off the surface that a shadow is read with; one more
    // is to spare.
    const float shadowMargin = sun ? shadowMap.Texel(shot.shadowRadius) * 3 : 0;
    models.Prepare(shot.models, {.camera = shot.view,
                                 .sun = sun ? &*sun : nullptr,
                                 .fogEnd = shot.atmosphere.fogEnd,
                                 .portraitRoot = shot.portraitRoot,
                                 .lowestScenery = shot.scenery && sun ? shot.scenery->LowestInView() : Infinity,
                                 .shadowMargin = shadowMargin,
                                 .dropShadow = shot.dropShadow});

    Lighting lighting{.view = shot.view, .atmosphere = shot.atmosphere, .dropShadow = shot.dropShadow};
    // Must run before the target is bound, since the shadow map binds its own framebuffer and
    // viewport, and before `shaders.Begin`, since it fills in the lighting's matrix and texel
    // size.
    if (sun) DrawShadows(shot, *sun, shadowMargin, lighting);

    meter.InDriver([&] {
        target.Bind(size);
        // `glClear` obeys the depth mask, so the mask has to be on first.
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 0);
        // The sky fills every pixel that no mesh covers, so a software rasteriser need not clear the colours first.
        const bool covered = shot.keepsPicture || (shot.drawsSky && isSoftware);
        glClear(GL_DEPTH_BUFFER_BIT | (covered ? 0 : GL_COLOR_BUFFER_BIT));
    });
    shaders.Begin(lighting);
    models.DrawOpaque(shaders, meter);
    if (shot.scenery) {
        // No point of the shadowed ball is farther from the eye than the distance to its centre
        // plus its radius; the other half radius is to spare. A centre 20 m away with radius 40
        // gives 80 m.
        const float shadowReach = Distance(shot.shadowCenter, shot.view.position) + shot.shadowRadius * 1.5f;
        shot.scenery->Draw(lighting, shadowReach, shaders, meter);
    }
    models.DrawFloors(shaders, meter);
    if (shot.drawsSky) sky.Draw(shot.view, shot.atmosphere, quads, meter);
    models.DrawBlended(shaders, meter);
}

void Stage::DrawMarks(const Shot& shot, const MarkOf& markOf, RenderTarget& target, glm::ivec2 size) {
    models.Prepare(shot.models,
                   {.camera = shot.view, .sun = nullptr, .fogEnd = shot.atmosphere.fogEnd, .markOf = &markOf});
    meter.InDriver([&] {
        target.Bind(size);
        glDepthMask(GL_TRUE);
        // Red holds the mark, as in the shader. Green and blue are the two bytes of the distance,
        // so an empty pixel reads as the farthest one, 65535 tenths of a metre.
        glClearColor(MarkedPicture::Sky, 1, 1, 0);
        glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    });
    const Lighting lighting{.view = shot.view, .atmosphere = shot.atmosphere};
    shaders.Begin(lighting);
    models.DrawOpaque(shaders, meter);
    models.DrawFloors(shaders, meter);
    if (shot.scenery) shot.scenery->DrawMarked(shot.view, shot.atmosphere.fogEnd, markOf, shaders, meter);
}

void Stage::DrawShadows(const Shot& shot, const View& sun, float margin, Lighting& lighting) {
    // The sun stands in for the camera here, so the shaders must begin again with the real view
    // before anything is shaded.
    const Lighting fromSun{sun, shot.atmosphere};
    shadowMap.Begin(meter);
    shaders.Begin(fromSun);
    models.DrawShadows(shaders, meter);
    if (shot.scenery) shot.scenery->DrawShadows(sun, models.LowestSeen(), margin, shaders, meter);
    shadowMap.End(sun, shot.shadowRadius, lighting);
}

}  // namespace Engine
