/*
 * Fits the two shared ad breaks to this mode. The shared base classes run the timing and the flow;
 * the overrides here supply bonuses, timings, sounds and pictures, and say when a board may open.
 * Both breaks pay through AddGold into the mode's profile.
 */
#include "modes/quarrow/hud/ad_break_panel.h"

#include "engine/async/time.h"
#include "engine/async/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "services/analytics/tracking_manager.h"
#include "services/services.h"

namespace Quarrow {
namespace {

// Without a manager or a loaded profile the gold is dropped without a message.
void AddGold(int gold) {
    if (const auto game = GameManager::Instance(); game && game->PlayerProfile) game->PlayerProfile->ChangeGold(gold);
}

}  // namespace

// ---- The countdown break

std::vector<int> AdbrekPanel::Bonuses() const {
    // Keeps the order of the table's rows, which is the order of payment; without a manager the
    // list is empty.
    std::vector<int> bonuses;
    if (const auto game = GameManager::Instance()) {
        for (const auto& row : game->rawInterData.rawInterDatas) bonuses.push_back(row.CashBonus);
    }
    return bonuses;
}

void AdbrekPanel::Pay(int gold) {
    AddGold(gold);
}

// ---- The bonus board

void SlotBonusReward::SetupSlot(Sprite icon, int gold) {
    if (imgIcon) imgIcon->SetSprite(std::move(icon));
    award = gold;
}

// These switches are inherited from the shared break, whose defaults this mode replaces once, at
// construction.
AdsBonusRewardPanel::AdsBonusRewardPanel() {
    skipsWhenAdFree = false;
    restartsWhenAdFree = false;
    restartsAfterUnscaledFrame = false;
    letsGoWithoutInterstitial = false;
    logsLadder = true;
}

void AdsBonusRewardPanel::BeforeSetInfo() {
    // Pictures assigned beforehand are kept; the hub's set is taken only when there are none.
    if (const auto hub = CommonGameManager::Instance(); hub && spriteCollection.empty()) {
        spriteCollection = hub->commonSpriteCollection.buttons;
    }
    Log::Info("<color=yellow> isRemoveAds: {}</color>", IsAdFree());
}

void AdsBonusRewardPanel::FillBoards() {
    // Without a manager the two times keep the values they already had.
    if (const auto game = GameManager::Instance()) {
        waitForSecondsStart = game->gameConfig.interStartTime;
        waitForSecondsFrequency = game->gameConfig.timeFrequency;
    }
}

// The board is held back while the collection book is open. A missing UI or book does not block
// it.
bool AdsBonusRewardPanel::MayOpenNow() const {
    const auto ui = UIMainManager::Instance();
    return !ui || !ui->zibbitICollectionPanel || !ui->zibbitICollectionPanel->IsVisible();
}

// Not called by the mode: the routine stops, and play goes on.
void AdsBonusRewardPanel::StopCrtShowInterPopup() {
    BonusLadderBreak::StopCrtShowInterPopup();
    Hide();
    // The board pauses play while it is up, so the time scale must return to 1 or the game would
    // stay frozen.
    Time::SetScale(1);
}

void AdsBonusRewardPanel::PlayClick() {
    PlaySound(SoundType::buttonClick);
}

void AdsBonusRewardPanel::ReleaseStick() {
    if (const auto ui = UIMainManager::Instance()) ui->ResetJoystick();
}

void AdsBonusRewardPanel::PayGold(int gold) {
    AddGold(gold);
}

void AdsBonusRewardPanel::SetPicture(const Ref<Image>& image, Shared::BreakButtonLook look) const {
    if (!image) return;
    const auto type = Shared::ButtonSettingOf<ButtonSettingType>(look);
    // A look with no entry leaves the image's present picture in place.
    if (const auto sprite = spriteCollection.find(type); sprite != spriteCollection.end())
        image->SetSprite(sprite->second);
}

}  // namespace Quarrow
