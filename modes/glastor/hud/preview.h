#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/portrait.h"
#include "modes/glastor/glastor.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Glastor {

/// A model seen from `Views` headings around it, one picture each, of which one shows: a sideways drag on the
/// object, read by the `ClickMouseDirection` beside it, turns the model from one to the next. Each picture is painted
/// the first time it shows, and a new model is painted into the same pictures.
class TurningPreview : public Component {
public:
    static constexpr int Views = 12;
    static constexpr float DegreesPerPixel = 0.5f;

    std::vector<Ref<Image>> views;  // by heading, from the front round to the left
    PortraitSettings settings;      // its yaw is the front's
    std::function<void(Object& stage, const std::string& model)> recipe;

    /// That model, from the front. The model shown already stays as it is turned.
    void Show(const std::string& model);
    /// One step of a drag: its turn about the up axis, in pixels.
    void Turn(Vec3 euler);
    /// Has every view of the model shown painted ahead, the front first.
    void PaintAhead() const;

    int view() const { return shownView; }
    const std::string& model() const { return shown; }

private:
    void OnWake() override;
    void ShowView(int view);

    std::vector<Sprite> sprites;
    std::string shown;
    float heading = 0;  // degrees
    int shownView = 0;
};

}  // namespace Glastor
