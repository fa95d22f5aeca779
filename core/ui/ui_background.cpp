/*
 * Builds the veil that lies behind a panel and sets its order and colour each time a panel borrows
 * it.
 */
#include "core/ui/ui_background.h"

#include "core/ui/ui_manager.h"

namespace TessarGame::UI {

void UIBackground::SetInfo(int sortingOrder, Color color) {
    canvas->SetSortingOrder(sortingOrder);
    bgImg->SetColor(color);
}

AnyTemplate BackgroundTemplate(Color color) {
    return {"Background", [=](Object& root) {
                auto& background = root.Add<UIBackground>();
                // `SetInfo` and the queue use these members without a check, so all three are
                // filled here.
                background.canvas = root.Add<Canvas>();
                background.uiElement = root.Add<AnimatedElement>();
                background.bgImg = AddWidget<Image>(root, "Veil", Place::WholeScreen(), color);
            }};
}

}  // namespace TessarGame::UI
