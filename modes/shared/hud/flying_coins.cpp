/*
 * Plays a flight of icons and holds the callbacks in `waiting` until the first one lands, then
 * runs them together after a delay.
 */
#include "modes/shared/hud/flying_coins.h"

#include "art/ui/sprites.h"

namespace Shared {

void FlyingCoins::PlayDollaAttraction(Callback<> onComplete) {
    waiting.push_back(std::move(onComplete));
    auto& arrival = particleImageDollaAttaction->onFirstArrival;
    // Removing first keeps a single subscription, however many flights start before one arrives.
    arrival.Remove(this);
    arrival.Add(this, &FlyingCoins::OnFirstArrival);
    particleImageDollaAttaction->Play();
}

void FlyingCoins::OnFirstArrival() {
    constexpr float Delay = 0.5f;  // real seconds
    // The list is emptied on arrival, so a callback added during the delay waits for the next one.
    After(Delay, [due = std::exchange(waiting, {})] {
        for (const auto& callback : due) callback();
    });
}

PanelParticles& AddCoinFlight(Object& canvas, Ref<Rect> purse) {
    return AddIconFlight(canvas, "FlyingCoins", purse, Art::Icon("cash"));
}

PanelParticles& AddIconFlight(Object& canvas, std::string name, Ref<Rect> target, Sprite icon) {
    auto& notes = AddWidget<PanelParticles>(canvas, std::move(name), Place::Center({10, 10}), std::move(icon), target);
    notes.takesTouches = false;
    return notes;
}

}  // namespace Shared
