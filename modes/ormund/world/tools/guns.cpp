/*
 * Both guns test for an empty count before they subtract, so the count never falls below zero.
 */
#include "modes/ormund/world/tools/guns.h"

namespace Ormund {

void Pistol::Shoot() {
    if (_ammo <= 0) return Log::Info("Hết đạn!");
    --_ammo;
    Log::Info("Bắn! Còn lại: {}", _ammo);
}

void Shotgun::Shoot() {
    if (_ammo <= 0) return Log::Info("Shotgun hết đạn!");
    --_ammo;
    Log::Info("💥 {} bắn! Còn {}", Name(), _ammo);
}

}  // namespace Ormund
