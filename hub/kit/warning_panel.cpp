/*
 * Blinks a banner by fading its group out and in by turns. A warning that takes over stops the
 * running routine first, so that two never drive the alpha together.
 */
#include "hub/kit/warning_panel.h"

using namespace Common;

namespace Lunvik {

void WarningPanel::ShowWarning(std::string_view message) {
    if (!isBlinking() || newerReplaces) Begin(message, totalBlinkTime);
}

void WarningPanel::ShowWarningUntilHide(std::string_view message) {
    Begin(message, Infinity);
}

void WarningPanel::HideWarningUntilHide() {
    blink.Stop();
    canvasGroup->SetAlpha(1);
    Hide();
}

void WarningPanel::Begin(std::string_view message, float seconds) {
    Show();
    if (warningText) warningText->SetText(message);
    blink.Stop();
    blink = RunRoutine(Blink(seconds));
}

Task WarningPanel::Blink(float seconds) {
    // Whole fades are counted: 2 s at 0.2 s each gives 10, ending on a fade in. With `Infinity`
    // the loop runs until the routine is stopped.
    for (int fades = 0; fades * blinkDuration < seconds; ++fades) {
        const float from = fades % 2 == 0 ? 1 : 0;
        float timer = 0;
        do {
            timer += Time::Delta();
            canvasGroup->SetAlpha(Lerp(from, 1 - from, InverseLerp(0, blinkDuration, timer)));
            co_await NextFrame();
        } while (timer < blinkDuration);
    }
    HideWarningUntilHide();
}

}  // namespace Lunvik
