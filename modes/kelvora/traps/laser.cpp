/*
 * Charges the player once per entry, with `hasHit` as the latch. A trigger exit opens it again,
 * or, when the laser goes off around the player, a watch that tests the box every frame. Showing
 * the laser switches its own object on and off, so the show runs as a plain task too.
 */
#include "modes/kelvora/traps/laser.h"

#include "engine/async/tweens.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/player/player_heal.h"
#include "modes/kelvora/traps/victim.h"

namespace Kelvora {

void Laser::OnTriggerEnter(Collider& other) {
    const auto player = VictimOf(other);
    // The latch closes only for a victim, as the exchange is not reached for anyone else.
    if (!player || std::exchange(hasHit, true)) return;
    inside = other;
    PlaySound(kv_Soutype::trap);
    player->pHeal->TakeHeal(DamageLaser);
}

void Laser::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player)) hasHit = false;
}

void Laser::OnDisable() {
    if (hasHit && inside) {
        watch = Run(WatchWhileOff());  // a plain task, which goes on while the object is off
    } else {
        hasHit = false;
    }
}

Task Laser::WatchWhileOff() {
    const Ref box = object().Find<BoxCollider>();
    while (box && inside) {
        const Transform& at = transform();
        // The query takes half extents: a side of 2 at scale 3 reaches 2 × 3 / 2 = 3 from the
        // centre.
        const auto touching =
            Physics::OverlapBox(at.TransformPoint(box->center()), box->size() * at.scale() / 2.0f, at.rotation());
        if (std::ranges::find(touching, inside) == touching.end()) break;
        co_await NextFrame();
    }
    hasHit = false;
}

void Laser::OnShowTemporarily(float showDuration) {
    // An earlier show would otherwise switch the laser off in the middle of this one.
    show.Stop();
    show = Run(ShowFor(showDuration));
}

Task Laser::ShowFor(float seconds) {
    const Ref beam = object().Get<Drawable>();
    KillTweens(*beam);
    beam->SetAlpha(1);
    object().SetActive(true);
    co_await Seconds(seconds);
    co_await FadeTo(*beam, 0, fadeTime);
    object().SetActive(false);
}

void Laser::AddBoxColliderTrigger() {
    const auto box = object().Find<BoxCollider>();
    (box ? *box : object().Add<BoxCollider>()).SetTrigger();
}

Task LaserTimer::Beat() {
    co_await Seconds(firstDelay);
    while (true) {
        laser->OnShowTemporarily(showDuration);
        // With the defaults, each beat of 3.2 seconds has 1.2 at full strength, 0.5 of fading and
        // 1.5 off.
        co_await Seconds(period);
    }
}

}  // namespace Kelvora
