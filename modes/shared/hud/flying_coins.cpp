#include "modes/shared/hud/flying_coins.h"

#include "art/ui/sprites.h"

namespace Shared {

void FlyingCoins::PlayDollaAttraction(Callback<> onComplete) {
    waiting.push_back(std::move(onComplete));
    auto& arrival = particleImageDollaAttaction->onFirstArrival;
    arrival.Remove(this);
    arrival.Add(this, &FlyingCoins::OnFirstArrival);
    particleImageDollaAttaction->Play();
}

void FlyingCoins::OnFirstArrival() {
    constexpr float Delay = 0.5f;  // real seconds
    After(Delay, [due = std::exchange(waiting, {})] {
        for (const auto& callback : due) callback();
    });
}

PanelParticles& AddCoinFlight(Object& canvas, Ref<Rect> purse) {
    auto& notes = AddWidget<PanelParticles>(canvas, "FlyingCoins", Place::Center({10, 10}), Art::Icon("cash"), purse);
    notes.takesTouches = false;
    return notes;
}

}  // namespace Shared
