/*
 * Shows a timed full-screen film over the game and reports once whether it ran to its end. `Play`
 * builds the screen and covers the game, `OnUpdate` counts the time and redraws, and both the
 * timer and the close button finish through `End`.
 */
#include "services/local/reel.h"

#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "services/local/reel_picture.h"

namespace Core {
namespace {
constexpr int SortingOrder = 30000;  // above every panel
}

void Reel::Play(const ReelSettings& settings, Callback<bool> onEnded) {
    Object& screen = Scenes::Current().Add("Reel");
    screen.KeepAcrossLoads();
    Build([&] {
        screen.Add<Canvas>(SortingOrder).hidesWorld = true;
        AddReelPicture(screen);
        auto& reel = screen.Add<Reel>();
        // The settings have to be in place before `AddCountdown`, which draws the first countdown
        // from them.
        reel.settings = settings;
        reel.onEnded = onEnded;
        reel.AddCountdown();
    });
    Application::Cover(screen);
}

void Reel::AddCountdown() {
    const Color shade = ReelInk.WithAlpha(0.75f);
    Object& label = AddPill(object(), "CountdownPlate", Place::TopLeft({48, 48}, {420, 104}), shade).object();
    countdown = AddWidget<Text>(label, "Countdown", Place::Fill({36, 8}), "", ReelStyle(52));

    // The bar is 16 units smaller than its track both ways, which leaves an even margin of 8.
    Object& track = AddPill(object(), "Track", Place::Bottom({0, 48}, {1200, 48}), shade).object();
    progress = AddPill(track, "Progress", Place::Center({1184, 32}), Color::Hex(0xffd93b));

    Object& close = AddPill(object(), "CloseVideo", Place::TopRight({48, 48}, {104, 104}), shade).object();
    close.Add<Button>().onClick.Add(this, [this] { End(false); });
    for (const float roll : {-45.0f, 45.0f}) {
        AddPill(close, "Stroke", Place::Center({62, 14}), Colors::White).transform().Rotate({0, 0, roll});
    }
    Draw();
}

void Reel::OnUpdate() {
    // Unscaled time, because the reel has to run on while the game is paused.
    elapsed += Time::UnscaledDelta();
    Draw();
    // Tested first, so if one long frame passes both limits, the reel counts as closed early.
    if (elapsed >= settings.closesAfter) {
        End(false);
    } else if (elapsed >= settings.seconds) {
        End(true);
    }
}

void Reel::Draw() {
    // Rounds up: with 2.8 seconds to go it shows 3. The floor of 1 keeps a last frame from showing
    // 0.
    const int left = std::max(1, static_cast<int>(std::ceil(settings.seconds - elapsed)));
    countdown->SetText(fmt::format("{} in {}", settings.rewards ? "Reward" : "Back", left));
    progress->SetFill(InverseLerp(0, settings.seconds, elapsed));
}

void Reel::End(bool watched) {
    object().SetActive(false).Destroy();
    // The cover goes before the callback, so the listener finds the game running and may start
    // another reel.
    Application::Uncover();
    onEnded.CallOnce(watched);
}

}  // namespace Core
