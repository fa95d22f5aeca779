/*
 * Opens parkour courses and tells the player so. The first touch of a gate stores its id in the
 * profile, shows the message and then pushes its targets; a pushed course reads the profile again
 * to decide whether to show itself. The id must therefore be stored before the push, or the course
 * would still find itself locked. The spring pad works apart from this.
 */
#include "modes/dravik/world/parkour.h"

#include "engine/async/tweens.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/world/map_manager.h"

namespace Dravik {

void ButtonOpenParkour::OnStart() {
    // The gate is passed as an argument and not captured: the lambda object is gone once this
    // statement ends, while the coroutine goes on after its wait.
    Run([](ButtonOpenParkour& gate) -> Task {
        co_await NextFrame();
        gate._pushes.clear();
        // A behaviour that isn't an `IPush` gives a null entry, which `OnPush` skips.
        for (const auto& behaviour : gate._behaviours)
            if (behaviour) gate._pushes.push_back(dynamic_cast<IPush*>(&*behaviour));
        gate.isPushed = Profile().IsUnlocked(gate.id);
        gate.red->SetActive(!gate.isPushed);
        gate.green->SetActive(gate.isPushed);
    }(*this));
}

void ButtonOpenParkour::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    // Raised at each touch by the player, also when the gate is already open.
    OnTrigger();
    // Sets the flag and tests its old value in one step, so the rest runs for the first touch
    // only; a gate found open at start never gets past here.
    if (std::exchange(isPushed, true)) return;
    red->SetActive(false);
    green->SetActive(true);
    Profile().SetValueAt(id);
    Ui().messagePanel->Show();
    Ui().messagePanel->PlayMessage();
    OnPush();
}

void ButtonOpenParkour::OnPush() {
    OnPushEvent();
    for (IPush* target : _pushes)
        if (target) target->OnPush();
}

void ParkourOnMap::OnStart() {
    Run([](ParkourOnMap& course) -> Task {
        co_await NextFrame();
        course.SetInfo();
    }(*this));
}

void ParkourOnMap::SetInfo() {
    const bool open = Profile().IsUnlocked(id);
    // Nothing changes, so the ground isn't marked for another bake.
    if (object().activeSelf() == open) return;
    object().SetActive(open);
    // The bots walk what the player sees: a locked course's steps are no ground, an opened one's are.
    if (const auto map = Controller().mapManager) map->MarkGroundChanged();
}

void MessagePanel::OnWake() {
    // Taken before any slide, so each message can start from the same place.
    startPos = message->Get<Rect>().position();
    canvasGroup->SetAlpha(0);
    message->SetActive(false);
}

void MessagePanel::PlayMessage() {
    // A message still playing is cut off and starts over.
    currentSequence.Kill();
    message->SetActive(true);
    Rect& strip = message->Get<Rect>();
    strip.SetPosition(startPos);
    canvasGroup->SetAlpha(0);
    Group& group = *canvasGroup;
    // Each fade runs between its own ends: the sequence is built before the first one has raised the strip.
    const auto fade = [&group](float from, float to, float duration) {
        return TweenValue(group, from, to, duration, [&group](float alpha) { group.SetAlpha(alpha); });
    };
    // The fade in and the slide start together, and the slide is the longer: 1.5 seconds, then 1
    // of rest and 0.3 of fade out, 2.8 in all with the defaults.
    currentSequence = Sequence(*this)
                          .Append(fade(0, 1, fadeDuration))
                          .Join(SlideTo(strip, startPos + Vec2{0, moveDistance}, moveDuration).SetEase(Ease::OutQuad))
                          .AppendInterval(stayDuration)
                          .Append(fade(1, 0, fadeDuration))
                          .OnComplete(this, [this] {
                              message->SetActive(false);
                              Hide();
                          });
}

void MessagePanel::Open() {
    Show();
    PlayMessage();
}

void MessagePanel::Close() {
    // Stops the sequence early, then does by hand what its end would have done.
    currentSequence.Kill();
    message->SetActive(false);
    Hide();
}

void CoilMiniGame::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    Log::Info("Spring pad: {}", force);
    // A tagged collider without a player controller on its object is left alone.
    if (const auto player = other.object().Find<dkPlayerController>()) player->BounceSpring(force);
}

}  // namespace Dravik
