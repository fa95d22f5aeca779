#pragma once

#include "core/namespaces.h"
#include "engine/ui/animated_element.h"
#include "engine/ui/image.h"

namespace TessarGame::UI {

/// A full-screen veil that dims the game, and stops fingers, behind one panel.
class UIBackground : public Component {
public:
    Ref<AnimatedElement> uiElement;
    Ref<Canvas> canvas;
    Ref<Image> bgImg;

    void SetInfo(int sortingOrder) { SetInfo(sortingOrder, defaultColor); }
    void SetInfo(int sortingOrder, Color color);

private:
    void OnWake() override { defaultColor = bgImg->color(); }

    Color defaultColor;
};

}  // namespace TessarGame::UI
