#pragma once

#include "modes/glastor/glastor.h"

namespace Glastor {

// The settings panel and its buttons, which the interface carries by name and which do nothing of their own: the
// hub's panel holds the settings.
class GlasButtonSetting : public Component {};
class GlasSettingPanel : public BaseUI {};
class SettingPanel : public BaseUI {};

}  // namespace Glastor
