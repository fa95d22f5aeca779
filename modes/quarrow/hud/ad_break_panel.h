#pragma once

#include <map>

#include "engine/render/texture.h"
#include "modes/quarrow/quarrow.h"
#include "modes/shared/ad_break/bonus_break.h"
#include "modes/shared/ad_break/countdown_break.h"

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
class SlotBonusReward : public Shared::BonusSlot {
public:
    void SetupSlot(Sprite icon, int award);
};

/// A bonus board that, every so often, pauses play, counts down to an interstitial and then hands out the next gold
/// bonus of its row; beside it, ten videos skip the boards for the rest of the scene. Nothing arms it unless the
/// player lacks the ad-free state, which every player holds.
class AdsBonusRewardPanel : public Shared::BonusLadderBreak {
public:
    std::map<ButtonSettingType, Sprite> spriteCollection;

    AdsBonusRewardPanel();

    void StopCrtShowInterPopup() override;
    void OnCompleteRewardVideo() { OnRemoveAdsVideo(); }

private:
    void PlayClick() override;
    void ReleaseStick() override;
    void PayGold(int gold) override;
    void SetPicture(const Ref<Image>& image, Shared::BreakButtonLook look) const override;
    void BeforeSetInfo() override;
    void FillBoards() override;
    bool MayOpenNow() const override;
};

}  // namespace Quarrow
