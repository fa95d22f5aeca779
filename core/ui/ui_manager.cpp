/*
 * Lends spare backgrounds: one taken leaves the front of the queue, one returned is hidden and
 * joins the back.
 */
#include "core/ui/ui_manager.h"

#include "core/ui/ui_background.h"

namespace TessarGame::UI {

void BackgroundQueue::Fill(const AnyTemplate& newSource, Object& newParent, int count) {
    if (!newSource) return Log::Error("No background attached");
    source = newSource;
    parent = newParent;
    // The `<=` gives the extra one: a count of 1 makes two.
    for (int i = 0; i <= count; ++i) Grow();
}

void BackgroundQueue::Grow() {
    // Going through `Return` hides the new background at once, before anyone takes it.
    Return(source.Instantiate({.parent = parent}).Get<UIBackground>(), true);
}

Ref<UIBackground> BackgroundQueue::Take() {
    if (!source) return nullptr;
    if (free.empty()) Grow();
    const auto first = free.front();
    free.pop_front();
    return first;
}

void BackgroundQueue::Return(UIBackground& background, bool instantAction) {
    background.uiElement->Hide(instantAction);
    free.emplace_back(background);
}

}  // namespace TessarGame::UI
