/*
 * Finds a canvas's sorting order through its ancestors, fits the reference size to the screen, and
 * enters waking canvases into the drawing.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/ui/drawing.h"
#include "engine/ui/rect_tree.h"

namespace Engine {
namespace {

struct WokenCanvases {
    int count = 0;
};

}  // namespace

int Canvas::sortingOrder() const {
    if (ownOrder) return *ownOrder;
    const Ref<Object> parent = object().parent();
    const Ref<Canvas> above = parent ? parent->FindInParents<Canvas>() : nullptr;
    return above ? above->sortingOrder() : 0;
}

float Canvas::PixelsPerUnit() {
    // The smaller ratio wins: a safe area of 2400x1080 gives 1.25 and 1, so 1.
    const Vec2 scale = glm::max(Screen::SafeArea().size(), 1.0f) / ReferenceSize;
    return std::min(scale.x, scale.y);
}

void Canvas::OnWake() {
    rect();
    wakeNumber = ++PerRun<WokenCanvases>().count;
    RectTree::NoteRelinked();
    JoinDrawing();
}

}  // namespace Engine
