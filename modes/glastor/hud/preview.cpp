/*
 * Makes a model seem to turn by switching between pictures painted from headings around it. Show
 * paints one sprite for each heading, or repaints those it has, and returns to the front. Drags
 * reach Turn, which adds them to a running heading and shows the nearest picture.
 */
#include "modes/glastor/hud/preview.h"

#include <cmath>

#include "engine/render/paint_ahead.h"
#include "engine/ui/image.h"
#include "modes/glastor/hud/widgets.h"

namespace Glastor {

void TurningPreview::OnWake() {
    if (auto drag = object().Find<ClickMouseDirection>()) drag->OnRotate = [this](Vec3 euler) { Turn(euler); };
}

void TurningPreview::Show(const std::string& model) {
    if (model == shown || !recipe) return;
    shown = model;
    for (int view = 0; view < std::ssize(views); ++view) {
        auto paint = [recipe = recipe, model](Object& stage) { recipe(stage, model); };
        if (view < std::ssize(sprites)) {
            Repaint(sprites[view], std::move(paint));
            continue;
        }
        PortraitSettings around = settings;
        // With 12 views the camera moves on 30 degrees each time, so view 3 stands 90 degrees from
        // the front.
        around.yaw += 360.0f * static_cast<float>(view) / static_cast<float>(views.size());
        sprites.push_back(Portrait(std::move(paint), around));
        if (views[view]) views[view]->SetSprite(sprites.back());
    }
    heading = 0;
    ShowView(0);
}

void TurningPreview::PaintAhead() const {
    for (const Sprite& sprite : sprites) Engine::PaintAhead(sprite);
}

void TurningPreview::Turn(Vec3 euler) {
    if (views.empty() || euler.y == 0) return;
    // A drag to the right turns the model's front to the right: the camera goes round the other way.
    heading -= euler.y * DegreesPerPixel;
    const float step = 360.0f / static_cast<float>(views.size());
    const int count = static_cast<int>(views.size());
    // The second remainder brings negative headings into range: a 60 pixel drag from the front
    // gives -30 degrees, so -1, then view 11 of 12.
    ShowView(((static_cast<int>(std::lround(heading / step)) % count) + count) % count);
}

void TurningPreview::ShowView(int view) {
    shownView = view;
    for (int index = 0; index < std::ssize(views); ++index) {
        if (views[index]) views[index]->object().SetActive(index == view);
    }
}

}  // namespace Glastor
