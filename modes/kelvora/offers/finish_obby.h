#pragma once

#include "engine/ui/text.h"
#include "modes/kelvora/kelvora.h"

namespace Kelvora {

/// Counts a climb as completed, for three videos. Those watched so far are saved.
class FinishObby : public BaseUI {
public:
    static constexpr int REQUIRED_ADS = 3;
    static constexpr const char* FINISH_OBBY_ADS_KEY = "FINISH_OBBY_ADS_COUNT";

    Ref<Text> tOld, tNew, vidTxt;
    Ref<Object> vidObj;  // the price, on the button

    void SetInfo() override;
    void Open();
    void Close() { Hide(); }
    void OnClickVideo();

    static int GetWatchedAdsCount();
    void AddWatchedAdsCount();
    void ResetWatchedAdsCount();

private:
    void OnVideoWatched();
    Task Skip();
};

}  // namespace Kelvora
