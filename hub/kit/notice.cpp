/*
 * Plays a short message as a chain: pop in, stand for a second, fade for another, then `Hide`.
 * Hiding deactivates the object, which is what `IsShowing` reads, so the natural end and an early
 * one both leave the notice ready for the next `Show`. Refused videos are answered through such a
 * notice.
 */
#include "hub/kit/notice.h"

#include "art/ui/theme.h"
#include "core/ui/ui_panel.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "hub/sound/audio_manager.h"
#include "services/ads/ad_manager.h"

namespace Common {

void Notice::Show() {
    constexpr float StandTime = 1, FadeTime = 1;  // seconds
    if (IsShowing() || WouldCoverAWindow()) return;
    for (const auto& other : Scenes::FindAll<Notice>()) other->Hide();
    object().SetActive(true);
    group->SetAlpha(1);
    PunchScale(transform(), Vec3(0.12f), 0.3f).Unscaled();
    showing.After(StandTime,
                  [this] { FadeTo(*group, 0, FadeTime).SetEase(Ease::Linear).OnComplete(this, [this] { Hide(); }); });
}

void Notice::Hide() {
    // The pending fade and the tweens stop before the scale is put back: a pop cut short would
    // leave the object at an odd size, and a late fade would cut into the next showing.
    showing.Cancel();
    if (group) KillTweens(*group);
    KillTweens(transform());
    transform().SetLocalScale(1);
    object().SetActive(false);
}

void Notice::OnUpdate() {
    if (WouldCoverAWindow()) Hide();
}

bool Notice::WouldCoverAWindow() const {
    if (clearOfWindows) return false;
    // A window is a panel that dims the game behind it; the HUD's overlays dim nothing.
    return std::ranges::any_of(Scenes::FindAll<TessarGame::UI::UIPanel>(),
                               [](const auto& panel) { return panel->isVisible && panel->background(); });
}

Notice& AddNotice(Object& canvas, std::string name, std::string_view text, float height, int order) {
    Object& root = AddRect(canvas, std::move(name), Place::Center({0, height}, {1100, 96})).SetActive(false);
    root.Add<Canvas>(order).takesTouches = false;
    Art::Theme::AddNotice(root, "Text", Place::Fill(), text, Art::Hue::Red);
    auto& notice = root.Add<Notice>();
    notice.group = root.Add<Group>();
    // The height alone decides this: the default 250 gives way to windows, 488 or more does not.
    notice.clearOfWindows = height >= AboveTheWindows;
    return notice;
}

void VideoRefusal::OnWake() {
    Audio::Started().Add(this, [this](const AudioClip&) { lastHeardFrame = Time::Frame(); });
    Listen<Orl::Ads::RewardedVideoRefused>(this, [this] {
        // A button that sounded on this tap has already set `lastHeardFrame` to the current frame;
        // after a silent one it still holds an older frame, or -1.
        if (lastHeardFrame != Time::Frame()) PlayClick();
        notice->Show();
    });
}

VideoRefusal& AddVideoRefusal(Object& canvas, int order) {
    auto& refusal = canvas.Add<VideoRefusal>();
    refusal.notice = AddNotice(canvas, "NoVideo", "No video right now. Try again soon!", AboveTheWindows, order);
    return refusal;
}

}  // namespace Common
