#pragma once

#include <optional>

#include "engine/platform/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/tables/tables.h"

namespace Common {

/// One entry of the mode list. It is open from the start, after its videos, or when its countdown ends.
class MiniGameItem : public Component {
public:
    MiniGameID miniGameID{};
    Ref<Text> modeNameTxt;
    Ref<Text> gameNameTxt;
    Ref<Text> vidCountTxt;
    Ref<Text> countDownTxt;
    Ref<Text> countOnlineTxt;
    Ref<Image> gameModeIcon;
    Ref<Object> lockHolder;
    Ref<Object> vidHolder;
    Ref<Object> playHolder;  // shown while it is open

    bool isUnlocked() const { return unlocked; }

    void SetInfo();
    void OnSelectMode();
    void OnClickBuyOrWatch();

private:
    void OnUpdate() override;

    void Refresh();
    void StartCountdown();
    void OnWatchVideoSuccess();
    void OpenForGood();
    void PointAtTheKey();
    int videosWatched() const;

    RawGameItem row;
    bool unlocked = false;
    std::optional<Clock::UtcTime> countdownEnd;  // while it runs
};

}  // namespace Common
