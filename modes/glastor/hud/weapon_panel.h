#pragma once

#include "modes/glastor/glastor.h"

namespace Glastor {

// The weapon panel and its pieces, which the interface carries by name and which do nothing of their own.
class EquipWeaponButton : public Component {};
class EquipWeaponGroupItem : public Component {};
class EquipWeaponItem : public Component {};
class PreviewWeapon : public Component {};
class WeaponPanel : public BaseUI {};

}  // namespace Glastor
