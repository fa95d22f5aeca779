#pragma once

#include "modes/pavrel/pavrel.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Pavrel {

/// Trades cash for the next rebirth. Levels, items and the rest of the cash stay; the player goes back to the start.
class RebirthPanel : public BaseUI {
public:
    Ref<Text> txtRebirthLevel, txtCurrentBonus, txtNextBonus, txtMoneyNeed;
    Ref<Image> savings;

    void SetInfo() override;

    /// Ends with the panel closed, whether or not the cash was there.
    void OnRebirth();
    void OnClose();
};

}  // namespace Pavrel
