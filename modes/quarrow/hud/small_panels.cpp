#include "modes/quarrow/hud/small_panels.h"

#include "engine/async/task.h"
#include "engine/platform/store.h"
#include "engine/ui/rect.h"

namespace Quarrow {

void RatingPanel::SetInfo() {
    if (Store::GetInt(IS_RATE_5_STAR, 0) == 1) {
        Log::Info("RateUsPanel: Not showing - already rated 5 stars");
        return;
    }
    Log::Info("RateUsPanel: Showing panel");
    Light(0);
    Show();
}

void RatingPanel::Light(int count) {
    for (int i = 0; i < std::ssize(star); ++i) {
        if (star[static_cast<std::size_t>(i)]) star[static_cast<std::size_t>(i)]->SetActive(i < count);
    }
}

void RatingPanel::FiveStar() {
    Light(static_cast<int>(star.size()));
    Run(IeRate());
}

Task RatingPanel::IeRate() {
    co_await Seconds(0.5);
    Store::SetInt(IS_RATE_5_STAR, 1);
    Store::Flush();
    Hide();
}

void RatingPanel::Close() {
    Light(4);
    hideLater.Kill();
    hideLater = After(0.5f, [this] { Hide(); }).Unscaled();
}

void ButtonSetting::ChangeButton(bool isOn) {
    if (!rectButton || !rectHandle) return;
    const float a = rectButton->size().x;
    const float b = rectHandle->size().x;
    const float on = a / 2 - b / 2, off = -(a - b) / 2;
    const float y = rectHandle->position().y;
    KillTweens(*rectHandle);
    rectHandle->SetPosition({isOn ? off : on, y});
    SlideTo(*rectHandle, {isOn ? on : off, y}, 0.2f).SetEase(Ease::Linear).OnComplete(this, [this, isOn] {
        if (textOn) textOn->SetActive(isOn);
        if (textOff) textOff->SetActive(!isOn);
    });
}

}  // namespace Quarrow
