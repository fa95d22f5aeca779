#pragma once

#include <map>
#include <vector>

#include "core/ui/base_ui.h"
#include "engine/async/task.h"
#include "engine/async/tween.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

/// One award of the bonus ladder or of the remove-ads board: taken, next, or still to come.
class SlotBonusReward : public Component {
public:
    Ref<Image> imgIcon;
    Ref<Text> txtAward;
    Tween iconAnim;     // the next award's icon pulses
    Ref<Object> check;  // taken
    Ref<Object> arrow;  // next
    int award = 0;      // gold

    void SetupSlot(Sprite icon, int award);
    void SetMove(bool isMove);
};

/// The ad break: every so often it pauses play, counts down three seconds, shows an interstitial and lets the player
/// take the next gold award of a ladder. From it, a board of ten videos, each paying gold, frees the player from the
/// breaks for good. It runs only for a player without the ad-free state.
class AdsBonusRewardPanel : public BaseUI {
public:
    Ref<Object> boardGetReward;
    Ref<Text> txtCount;
    Ref<Object> takeReward;
    Ref<Object> coolDown;
    Ref<Button> btnGetBonus, btnRemoveAds;
    Ref<Image> imgButtonGetBonus, imgButtonRemoveAds;
    int countInter = 0;
    std::vector<Ref<SlotBonusReward>> listSlotBonus;
    Ref<Object> boardRemoveAds;
    Ref<Button> btnClose;
    Ref<Button> btnWatchVideo;
    Ref<Text> txtCountAds;
    int countRemoveAds = 10;
    std::vector<Ref<Image>> listLines;  // between the board's awards
    std::vector<Ref<SlotBonusReward>> listSlotRemoveAds;
    bool isSkipInter = false;
    bool isFirstInter = true;
    TaskHandle showInterCoroutine;
    float waitForSecondsStart = 90, waitForSecondsFrequency = 60, waitForSeconds = 90;

    /// The look of the two buttons in each state.
    std::map<ButtonSettingType, Color> spriteCollection;

    void SetInfo() override;

    /// After every rewarded video of the mode, and after an award is taken: lets go of the stick and starts the wait
    /// for the next break over.
    void ResetShowInter();
    void StopCrtShowInterPopup();
    void Open();
    void Close();
    void ClickGetAward();
    void ClickRemoveAds();
    void ClickButtonWatchVideo();
    void CloseBoardRemoveAds();
    void OfferSkipInter() { isSkipInter = true; }

    /// The award at `index` is next; those before it are taken.
    static void CheckAndArrow(const std::vector<Ref<SlotBonusReward>>& list, int index);

    /// A remove-ads video watched to its end.
    void OnRemoveAdsVideo();

private:
    void OnInAnimationStart() override;
    void OnInAnimationFinish() override;
    void OnOutAnimationStart() override;
    void OnOutAnimationFinish() override;

    Task ShowInterPopup();
    void SetupWaitInter();
    void CoolDown();
    void WatchAdsInter();
    void OnCompletedInter();
    void SetPicture(const Ref<Image>& image, ButtonSettingType type) const;

    Tween countTween, restartTween;
};

/// How most rewarded videos of the mode end: the break's wait starts again, and "show_reward" is reported.
void RewardGranted();

/// "show_reward" with the mode's name, alone.
void ReportShowReward();

/// The break's wait starts again, and nothing is reported.
void RestartAdBreak();

}  // namespace Lunvik
