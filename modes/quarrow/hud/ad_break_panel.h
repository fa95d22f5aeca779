#pragma once

#include "engine/async/task.h"
#include "engine/async/tween.h"
#include "engine/render/texture.h"
#include "modes/quarrow/quarrow.h"
#include "modes/shared/ad_break/countdown_break.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Quarrow {

using Engine::Button;
using Engine::Image;
using Engine::Text;

/// The break of the courses: it pays the next row's bonus in gold.
class AdbrekPanel : public Shared::CountdownBreak {
private:
    std::vector<int> Bonuses() const override;
    void Pay(int gold) override;
};

/// A slot of a row of gold bonuses: taken, next or still to come.
class SlotBonusReward : public Component {
public:
    Ref<Image> imgIcon;
    Ref<Text> txtAward;
    Ref<Object> check;  // the slot was taken
    Ref<Object> arrow;  // the slot is the next one
    int award = 0;      // gold

    void SetupSlot(Sprite icon, int award);
    void SetMove(bool) {}
};

/// A bonus board that, every so often, pauses play, counts down to an interstitial and then hands out the next gold
/// bonus of its row; beside it, ten videos skip the boards for the rest of the scene. Nothing arms it unless the
/// player lacks the ad-free state, which every player holds.
class AdsBonusRewardPanel : public BaseUI {
public:
    Ref<Object> boardGetReward;
    Ref<Text> txtCount;
    Ref<Object> takeReward;
    Ref<Object> coolDown;
    Ref<Button> btnGetBonus;
    Ref<Image> imgButtonGetBonus;
    Ref<Button> btnRemoveAds;
    Ref<Image> imgButtonRemoveAds;
    int countInter = 0;
    std::vector<Ref<SlotBonusReward>> listSlotBonus;

    Ref<Object> boardRemoveAds;
    Ref<Button> btnClose;
    Ref<Button> btnWatchVideo;
    Ref<Text> txtCountAds;
    int countRemoveAds = 10;
    std::vector<Ref<Image>> listLines;  // one fewer than the videos
    std::vector<Ref<SlotBonusReward>> listSlotRemoveAds;

    bool isSkipInter = false;
    bool isFirstInter = true;
    std::map<ButtonSettingType, Sprite> spriteCollection;

    void SetInfo() override;
    void StopCrtShowInterPopup();
    void ResetShowInter();
    void SetupWaitInter();
    void Open();
    void Close();
    void CoolDown();
    void WatchAdsInter();
    void OnCompletedInter();
    void ClickGetAward();
    void ClickRemoveAds();
    void ClickButtonWatchVideo();
    void OnCompleteRewardVideo();
    void CloseBoardRemoveAds();
    void OfferSkipInter() { isSkipInter = true; }
    static void CheckAndArrow(const std::vector<Ref<SlotBonusReward>>& list, int index);

    void OnInAnimationFinish() override;
    void OnOutAnimationFinish() override;

    /// Whether the shared profile holds the ad-free state (which the hub writes late, so its own flag is read).
    static bool IsAdFree();

private:
    Task ShowInterPopup();
    void SetPicture(const Ref<Image>& image, ButtonSettingType type) const;

    float interStartTime = 90;
    float timeFrequency = 60;
    TaskHandle showInterRoutine;
    Tween countTween, restartTween;
};

}  // namespace Quarrow
