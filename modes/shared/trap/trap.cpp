/*
 * Sets traps, bullets and turrets against whoever has another houseId than theirs. A touched
 * collider is traced to its TrapVictim, whose callbacks carry the effect. A turret lists intruders
 * from its trigger events, picks one at random when its delay has run, and fires a bullet from its
 * pool. Inactive means free in that pool, so each end of a flight switches the bullet off.
 */
#include "modes/shared/trap/trap.h"

#include "modes/shared/rivals/agent_walker.h"

namespace Ormund {

using namespace Engine;

Ref<TrapVictim> VictimOf(Collider& collider) {
    // Searches upwards, so a collider on a child object still leads to the victim above it.
    return collider.object().FindInParents<TrapVictim>();
}

void Trap::SetInfo(int owner, bool isOwnersView) {
    houseId = owner;
    sprung = false;
    if (trapRenderer) trapRenderer->SetActive(isOwnersView && showsToOwner);
}

void Trap::OnTriggerEnter(Collider& other) {
    const auto victim = VictimOf(other);
    // Its own house walks over it freely. Open after a catch, it catches again, but is booked once.
    if (!victim || victim->houseId == houseId) return;
    if (trapRenderer) trapRenderer->SetActive(true);
    if (!sprung) {
        // Set before the callback and the timer, so later victims skip both. A bear trap stepped
        // on at 0 s and at 2 s catches both victims, but closes once, at 3 s.
        sprung = true;
        onSprung(*this);
        Run(Close());
    }
    Catch(*victim);
}

Task Trap::Close() {
    co_await Seconds(Linger());
    object().SetActive(false);
    onClosed(*this);
}

void Bullet::OnUpdate() {
    constexpr float Lifetime = 1.5f;  // seconds: a bullet whose target is gone falls away
    flown += Time::Delta();
    if (!target || flown > Lifetime) {
        object().SetActive(false);
        return;
    }
    const Vec3 goal = target->position() + offsetTarget;
    const Vec3 here = transform().position();
    const float step = speed * Time::Delta();
    // Ends the flight when the next step would reach or pass the goal; at 60 frames a second a
    // step is about 0.67 m. Arriving does no harm by itself: onBullet is called only from the
    // trigger.
    if (Distance(here, goal) <= step) {
        object().SetActive(false);
        return;
    }
    transform().SetPosition(here + Normalized(goal - here) * step);
}

void Bullet::OnTriggerEnter(Collider& other) {
    const auto victim = VictimOf(other);
    if (!victim || victim->houseId == houseId) return;
    object().SetActive(false);
    victim->onBullet(transform().position());
}

void GunTurret::SetInfo(int owner, float range, float attackSpeed, int magazine) {
    houseId = owner;
    attackRange = range;
    gunAtkSpeed = attackSpeed;
    // At least one shot: a magazine of 0 becomes 1. With none the turret would never fire, and
    // only Fire leads to onEmpty.
    fullMagazine = quantityBullet = std::max(magazine, 1);
    delayFire = 0;
    targets.clear();
    ShowCount();
}

void GunTurret::ShowCount() {
    if (quantityBulletText) quantityBulletText->SetText(fmt::format("{}/{}", quantityBullet, fullMagazine));
}

void GunTurret::OnTriggerEnter(Collider& other) {
    const auto victim = VictimOf(other);
    // A victim with several colliders can enter more than once; listed twice, it would be picked
    // twice as often.
    if (victim && victim->houseId != houseId && std::ranges::find(targets, victim) == targets.end())
        targets.push_back(victim);
}

void GunTurret::OnTriggerExit(Collider& other) {
    if (const auto victim = VictimOf(other)) std::erase(targets, victim);
}

void GunTurret::OnUpdate() {
    std::erase_if(targets, [](const auto& target) { return !target || !target->object().IsActive(); });
    if (targets.empty() || quantityBullet <= 0) return;
    // Runs only while there is a target and a bullet. After SetInfo with an attackSpeed of 0.5,
    // the first shot comes about half a second after the first intruder.
    delayFire += Time::Delta();
    if (delayFire < gunAtkSpeed) return;
    TrapVictim& target = *Random().Pick(targets);
    // Leaves delayFire as it is, so the next frame can pick again without a new wait.
    if (Distance(target.transform().position(), transform().position()) > attackRange) return;
    Fire(target);
}

void GunTurret::Fire(TrapVictim& target) {
    const auto bullet = GetBullet();
    if (!bullet) return;
    // Reset only once there is a bullet; without one, the turret tries again on the next frame.
    delayFire = 0;
    const Transform& muzzle = firePoint ? *firePoint : transform();
    bullet->transform().SetPosition(muzzle.position());
    // House and target are set before the bullet is switched on, or a reused one would start with
    // those of its last flight.
    bullet->houseId = houseId;
    bullet->target = target.transform();
    bullet->object().SetActive(true);
    Shared::TurnTowards(transform(), target.transform().position());
    --quantityBullet;
    ShowCount();
    if (quantityBullet > 0) return;
    // OnUpdate stops at zero bullets, so this is scheduled once for each magazine.
    After(0.5f, [this] {
        object().SetActive(false);
        onEmpty(*this);
    });
}

Ref<Bullet> GunTurret::GetBullet() {
    for (const auto& bullet : bulletPools)
        if (bullet && !bullet->object().IsActive()) return bullet;
    if (!makeBullet) return {};
    const auto bullet = makeBullet();
    if (bullet) bulletPools.push_back(bullet);
    return bullet;
}

}  // namespace Ormund
