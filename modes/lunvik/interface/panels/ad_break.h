#pragma once

#include <map>
#include <vector>

#include "core/ui/base_ui.h"
#include "engine/async/tween.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/lunvik.h"
#include "modes/shared/ad_break/bonus_break.h"

namespace Lunvik {

/// One award of the bonus ladder or of the remove-ads board: taken, next, or still to come. The next one's icon
/// pulses.
class SlotBonusReward : public Shared::BonusSlot {
public:
    Tween iconAnim;

    void SetupSlot(Sprite icon, int award);
    void SetMove(bool isMove) override;
};

/// The ad break: every so often it pauses play, counts down three seconds, shows an interstitial and lets the player
/// take the next gold award of a ladder. From it, a board of ten videos, each paying gold, frees the player from the
/// breaks for good. It runs only for a player without the ad-free state.
class AdsBonusRewardPanel : public Shared::BonusLadderBreak {
public:
    /// The look of the two buttons in each state.
    std::map<ButtonSettingType, Color> spriteCollection;

    AdsBonusRewardPanel();

    void Open() override;
    void Close() override;

private:
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;

    void PlayClick() override;
    void ReleaseStick() override;
    void PayGold(int gold) override;
    void SetPicture(const Ref<Image>& image, Shared::BreakButtonLook look) const override;
    void FillBoards() override;
    bool MayBreak() const override;
    bool MayOpenNow() const override;
    void OnBoardDone() override;
};

/// How most rewarded videos of the mode end: the break's wait starts again, and "show_reward" is reported.
void RewardGranted();

/// "show_reward" with the mode's name, alone.
void ReportShowReward();

/// The break's wait starts again, and nothing is reported.
void RestartAdBreak();

}  // namespace Lunvik
