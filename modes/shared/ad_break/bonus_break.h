#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/async/tween.h"
#include "engine/math/color.h"
#include "modes/shared/shared.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Shared {

/// One award of a break's ladder or of its remove-ads board: taken, next, or still to come.
class BonusSlot : public Component {
public:
    Ref<Engine::Image> imgIcon;
    Ref<Engine::Text> txtAward;
    Ref<Object> check;  // taken
    Ref<Object> arrow;  // next
    int award = 0;      // gold

    /// Whether the slot is the next one; a mode may make it stand out.
    virtual void SetMove(bool /*isMove*/) {}
};

/// The looks of the break's two buttons, which each mode draws with its own button pictures.
enum class BreakButtonLook : std::uint8_t { TakeWaiting, RemoveAdsWaiting, TakeReady, RemoveAdsReady };

/// The button picture of a look, in a mode's own enumeration of button pictures.
template <class Picture>
Picture ButtonSettingOf(BreakButtonLook look) {
    switch (look) {
        case BreakButtonLook::TakeWaiting: return Picture::Gray;
        case BreakButtonLook::RemoveAdsWaiting: return Picture::Gray_two;
        case BreakButtonLook::TakeReady: return Picture::Green_two;
        case BreakButtonLook::RemoveAdsReady: return Picture::Yellow;
    }
    return Picture::None;
}

/// The ad break of a mode with a ladder of gold awards: every so often it pauses play, counts down three seconds,
/// shows an interstitial and lets the player take the next award of the ladder. From it, a board of videos, each
/// paying gold, ends the breaks. It runs only for a player without the ad-free state.
class BonusLadderBreak : public BaseUI {
public:
    Ref<Object> boardGetReward;
    Ref<Engine::Text> txtCount;
    Ref<Object> takeReward;
    Ref<Object> coolDown;
    Ref<Engine::Button> btnGetBonus, btnRemoveAds;
    Ref<Engine::Image> imgButtonGetBonus, imgButtonRemoveAds;
    int countInter = 0;
    std::vector<Ref<BonusSlot>> listSlotBonus;
    Ref<Object> boardRemoveAds;
    Ref<Engine::Button> btnClose;
    Ref<Engine::Button> btnWatchVideo;
    Ref<Engine::Text> txtCountAds;
    int countRemoveAds = 10;
    std::vector<Ref<Engine::Image>> listLines;  // between the board's awards
    std::vector<Ref<BonusSlot>> listSlotRemoveAds;
    bool isSkipInter = false;
    bool isFirstInter = true;
    TaskHandle showInterCoroutine;
    float waitForSecondsStart = 90, waitForSecondsFrequency = 60, waitForSeconds = 90;

    /// Wires the buttons and starts the wait; for an ad-free player nothing is wired, filled or started.
    void SetInfo() override;

    /// Lets go of the stick and starts the wait for the next break over.
    void ResetShowInter();
    virtual void StopCrtShowInterPopup();
    virtual void Open();
    virtual void Close();
    void ClickGetAward();
    void ClickRemoveAds();
    void ClickButtonWatchVideo();
    void CloseBoardRemoveAds();
    void OfferSkipInter() { isSkipInter = true; }

    /// The award at `index` is next; those before it are taken. `logs` writes each slot to the log.
    static void CheckAndArrow(const std::vector<Ref<BonusSlot>>& list, int index, bool logs = false);

    /// A remove-ads video watched to its end.
    void OnRemoveAdsVideo();

    /// Whether the hub's profile holds the ad-free state; without the hub it counts as held.
    static bool IsAdFree();

protected:
    Color lineDone = Colors::Green;          // a board line once the video before it was watched
    bool skipsWhenAdFree = true;             // an ad-free player's set-up marks the breaks skipped
    bool restartsWhenAdFree = true;          // whether the restart still releases the stick for an ad-free player
    bool restartsAfterUnscaledFrame = true;  // else after the scaled frame time, counted on unscaled time
    bool letsGoWithoutInterstitial = true;   // no interstitial to show: the buttons are let go at once
    bool logsLadder = false;                 // each marking of a ladder writes its slots to the log

    virtual void PlayClick() = 0;
    virtual void ReleaseStick() = 0;
    virtual void PayGold(int gold) = 0;
    virtual void SetPicture(const Ref<Engine::Image>& image, BreakButtonLook look) const = 0;
    /// Before the set-up, ad-free or not.
    virtual void BeforeSetInfo() {}
    /// During the set-up: the awards of the ladder and the board, and the two waits.
    virtual void FillBoards() {}
    /// Whether breaks may come at all.
    virtual bool MayBreak() const { return true; }
    /// Whether the break may open now, once its wait is over.
    virtual bool MayOpenNow() const { return true; }
    /// The last remove-ads video was watched.
    virtual void OnBoardDone() {}

    void OnInAnimationFinish() override;
    void OnOutAnimationFinish() override;

private:
    Task ShowInterPopup();
    void SetupWaitInter();
    void CoolDown();
    void WatchAdsInter();
    void OnCompletedInter();

    Tween countTween, restartTween;
};

}  // namespace Shared
