#pragma once

#include <cstdint>
#include <string>

#include "modes/ormund/ormund.h"

namespace Ormund {

/// A gun that counts its shots; one with none left only says so.
class IGun {
public:
    virtual ~IGun() = default;
    virtual std::string Name() const = 0;
    virtual std::int32_t Ammo() const = 0;
    virtual void Shoot() = 0;
};

class Pistol : public IGun {
public:
    std::string Name() const override { return "Pistol"; }
    std::int32_t Ammo() const override { return _ammo; }
    void Shoot() override;

private:
    std::int32_t _ammo = 10;
};

class Shotgun : public IGun {
public:
    std::string Name() const override { return "Shotgun"; }
    std::int32_t Ammo() const override { return _ammo; }
    void Shoot() override;

private:
    std::int32_t _ammo = 5;
};

/// Says that the gun in hand is another one.
class GunChangedSignal : public Component {
public:
    GunChangedSignal() = default;
    explicit GunChangedSignal(IGun* newGun) : NewGun(newGun) {}

    IGun* NewGun = nullptr;  // not owned
};

}  // namespace Ormund
