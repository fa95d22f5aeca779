#pragma once

#include "engine/ui/panel_particles.h"
#include "modes/shared/shared.h"

namespace Shared {

/// Sends banknotes across the screen into the cash counter, and says when they have arrived.
class FlyingCoins : public Component {
public:
    Ref<PanelParticles> particleImageDollaAttaction;

    /// `onComplete` is called once, half a second after the next note arrives. Nothing that must not be lost should
    /// wait for it: the scene may end first.
    void PlayDollaAttraction(Callback<> onComplete = {});

private:
    void OnFirstArrival();

    std::vector<Callback<>> waiting;
};

/// The notes, bursting from the middle of `canvas` and flying to `purse`.
PanelParticles& AddCoinFlight(Object& canvas, Ref<Rect> purse);

/// The same with any icon: cups to the cup counter, snowflakes to the snow.
PanelParticles& AddIconFlight(Object& canvas, std::string name, Ref<Rect> target, Sprite icon);

}  // namespace Shared
