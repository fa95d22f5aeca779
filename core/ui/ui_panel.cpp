/*
 * Shows and hides a screen together with a background borrowed from the manager. Waking finds the
 * manager and connects the screens to the animation events; starting settles the first state.
 * After that `Show` borrows before it animates, `Hide` gives back, and `bg` records what is held.
 */
#include "core/ui/ui_panel.h"

#include "core/ui/ui_background.h"

namespace TessarGame::UI {

void UIPanel::OnWake() {
    UIElement::OnWake();
    if (!UIManager) UIManager = object().FindInParents<IUiManager>();
    for (const auto& screen : object().FindAll<BaseUI>()) {
        onInAnimationsStart.Add(screen.Get(), &BaseUI::OnInAnimationStart);
        onInAnimationsFinish.Add(screen.Get(), &BaseUI::OnInAnimationFinish);
        onOutAnimationsStart.Add(screen.Get(), &BaseUI::OnOutAnimationStart);
        onOutAnimationsFinish.Add(screen.Get(), &BaseUI::OnOutAnimationFinish);
    }
}

void UIPanel::OnStart() {
    UIElement::OnStart();
    if (animateAtStart || startHidden) {
        Hide(true);
        if (animateAtStart) After(inAnimation.delay, [this] { ShowUiElement(); });
    } else if (isVisible) {
        // This panel is visible without a call of `Show` from here, so it borrows its background
        // now.
        TakeBackground(true);
    }
}

void UIPanel::OnDestroy() {
    if (UIManager) ReturnBackground(true);  // or it would dim the game and stop every finger for good
}

void UIPanel::Show(bool instantAction) {
    // Asked before the base call, while `isVisible` still tells the old state.
    if (!isVisible && inAnimation.enabled) TakeBackground(instantAction);
    UIElement::Show(instantAction);
}

void UIPanel::Hide(bool instantAction, bool shouldDisable) {
    if (isVisible && outAnimation.enabled) ReturnBackground(instantAction);
    UIElement::Hide(instantAction, shouldDisable);
}

void UIPanel::TakeBackground(bool instantAction) {
    // A panel that already holds a background keeps it, so repeated calls borrow no second one.
    if (!useBackground || bg || !CheckManager()) return;
    bg = UIManager->GetBackgroundPanel();
    // The queue gives nothing until it has been filled; the panel then shows without a veil.
    if (!bg) return;
    // One order below the panel: a canvas at 10 puts its veil at 9.
    const int order = canvas().sortingOrder() - 1;
    newColorBackground ? bg->SetInfo(order, backgroundColor) : bg->SetInfo(order);
    bg->uiElement->ShowUiElement(instantAction);
}

void UIPanel::ReturnBackground(bool instantAction) {
    // The exchange empties `bg` as it hands the background over, so a second call does nothing.
    if (bg && CheckManager()) UIManager->HideBackgroundPanel(*std::exchange(bg, {}), instantAction);
}

bool UIPanel::CheckManager() const {
    if (!UIManager) Log::Error("Cannot find UiManager");
    return static_cast<bool>(UIManager);
}

}  // namespace TessarGame::UI
