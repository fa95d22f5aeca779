#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "hub/hub.h"

namespace Lunvik {
using Common::BaseUI;
using Engine::Group;
using Engine::Ref;
using Engine::Task;
using Engine::TaskHandle;
using Engine::Text;

/// A banner that blinks, for a while or until it is hidden. `WarningPanelTemplate` builds one.
class WarningPanel : public BaseUI {
public:
    Ref<Group> canvasGroup;
    Ref<Text> warningText;       // optional
    float blinkDuration = 0.2f;  // seconds of one fade, out or in
    float totalBlinkTime = 2;    // seconds of a timed warning
    bool newerReplaces = false;  // a timed warning takes over one that blinks, from full; else it is ignored

    /// While a warning blinks, ignored or taking over, as `newerReplaces` says.
    void ShowWarning(std::string_view message);

    /// Replaces a warning that blinks.
    void ShowWarningUntilHide(std::string_view message);
    void HideWarningUntilHide();

    bool isBlinking() const { return blink.IsRunning(); }

private:
    void Begin(std::string_view message, float seconds);
    Task Blink(float seconds);

    TaskHandle blink;
};

}  // namespace Lunvik
