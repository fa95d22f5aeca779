/*
 * Pays the player for crossing the line in two steps: the crossing fixes the reward, starts the
 * coins flying and counts the finish, and the end of the flight, or the line being disabled,
 * credits it. A flag raised at the crossing and lowered by the credit keeps the line shut in
 * between, so one crossing pays once.
 */
#include "modes/pavrel/world/finish_line.h"

#include "art/effects/effects.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/panels/rating.h"
#include "hub/save/saved.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/rivals/bot_controller.h"
#include "modes/shared/hud/flying_coins.h"
#include "services/services.h"

namespace Pavrel {

void FinishLine::OnTriggerEnter(Collider& other) {
    if (_isProcessed) return;
    if (other.HasTag(Tags::Player)) {
        _isProcessed = true;
        Art::PlayEffect("confetti", other.transform().position() + Axis::Up);
        HandleFinish();
    } else if (const auto bot = other.HasTag(Tags::Rival) ? other.object().Find<BotController>() : nullptr) {
        bot->ResetAtFinish();
    }
}

void FinishLine::HandleFinish() {
    // Worked out at the crossing, so nothing that changes the profile during the flight alters the
    // amount.
    const std::int64_t amount = Profile().CalculateFinalReward();
    pending = amount;
    Level().particleImageController->PlayDollaAttraction({this, &FinishLine::Credit});
    TrackingManager::TrackEvent("user_reach_finish", TrackingParamater::MODE, EnumName(MiniGameID::Pavrel),
                                TrackingParamater::TYPE, EnumName(Profile().wordType));
    Log::Info("<color=green>Về đích!</color> World: {} | Nhận: {}", Profile().wordType, amount);
    CheckShowRating();
}

void FinishLine::Credit() {
    // Without the game manager nothing is paid, and the reward stays pending with the flag still
    // up.
    if (!_isProcessed || !pz_GameManager::Instance()) return;
    _isProcessed = false;
    Profile().ChangeCash(std::exchange(pending, 0));
    PlaySound(pz67_SoundType::MonneyCollect);
}

void FinishLine::CheckShowRating() {
    constexpr int Every = 3;
    const int total = Saved::Count(TotalFinishesKey) + 1;
    Store::SetInt(TotalFinishesKey, total);
    // The total already includes this finish, so the 3rd, 6th and 9th may ask, while the 4th
    // leaves a remainder of 1 and returns.
    if (total % Every != 0 || Store::GetInt("IsRate5Star", 0) == 1) return;
    if (const auto ui = CommonUIManager::Instance(); ui && ui->rating) ui->rating->SetInfo();
}

}  // namespace Pavrel
