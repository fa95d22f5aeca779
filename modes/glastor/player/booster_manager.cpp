/*
 * Runs the boosters that rewarded videos buy. A button asks for a video; its reward switches the
 * booster on through the player's booster manager, and a tween drains the ring and switches it off
 * again at the end. The manager keeps the list of active types and passes the jetpack on to its
 * own component and to the HUD. While the jetpack is on, that component sets the player's vertical
 * speed at each tick. Skipping a checkpoint is a single act with no timer.
 */
#include "modes/glastor/player/booster_manager.h"

#include <algorithm>

#include "engine/async/tweens.h"
#include "engine/physics/body.h"
#include "engine/ui/image.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "services/services.h"

namespace Glastor {

void BoosterManager::OnUserBooster(BoosterType type) {
    // A type is listed once at most, but the effects below run again on a repeated call.
    if (!IsBooster(type)) BoosterTypes.push_back(type);
    if (type == BoosterType::Skip) Level().NextCheckPoint();
    if (type == BoosterType::Jetpack) {
        if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel) ui->InGamePanel->OnJetpack(true);
        // The jetpack is looked for on the same object as this manager, and a player without one
        // just skips the step.
        if (const auto jetpack = object().Find<PlayerJetpack>()) jetpack->ActiveJetpack();
    }
}

void BoosterManager::DisableBooster(BoosterType type) {
    // Does nothing if the type isn't listed, so switching off twice does no harm to the list.
    std::erase(BoosterTypes, type);
    if (type == BoosterType::Jetpack) {
        if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel) ui->InGamePanel->OnJetpack(false);
        if (const auto jetpack = object().Find<PlayerJetpack>()) jetpack->DisableJetpack();
    }
}

void PlayerJetpack::ActiveJetpack() {
    state = true;
    if (g_jetpack) g_jetpack->SetActive(true);
    // Gravity would pull against the speed set at each tick. DisableJetpack must follow, or the
    // player stays weightless.
    player->rb->useGravity = false;
    player->playerAnimator->Jetpack(true);
}

void PlayerJetpack::DisableJetpack() {
    state = false;
    if (g_jetpack) g_jetpack->SetActive(false);
    // Checked here, unlike in ActiveJetpack, so that switching off still works when the player or
    // its parts are already gone.
    if (player && player->rb) player->rb->useGravity = true;
    if (player && player->playerAnimator) player->playerAnimator->Jetpack(false);
    // Without this the next flight would begin with the last direction still held.
    currentDirection = 0;
}

void PlayerJetpack::OnTickableUpdated(float) {
    if (!state || !player || player->isDie) return;
    Body& body = *player->rb;
    // The sideways motion is kept and the vertical speed replaced, not added to. With a speed of
    // 5, direction 1 climbs at 5 and direction 0 hovers, since any earlier rise or fall is
    // dropped.
    body.SetVelocity(Flat(body.velocity()) + Axis::Up * (currentDirection * speed));
}

bool BoosterManager::IsBooster(BoosterType type) const {
    return std::ranges::find(BoosterTypes, type) != BoosterTypes.end();
}

void BoosterItem::OnStart() {
    // Read once, so the tween below relies on this having run before the first tap.
    boosterTimer = Game().BoosterData.GetBoosterTimer(boosterType);
}

void BoosterItem::OnClick() {
    // A tap is ignored from the click until the booster runs out, and also while no rewarded video
    // is loaded.
    if (IsUse || !AdManager::Instance()->IsLoaded(AdsType::Rewarded)) return;
    IsUse = true;
    if (circleTimer) circleTimer->SetFill(1);
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
    // A video that ends without its reward leaves the button free again, not locked for good.
    AdManager::Instance()->ShowRewardedVideo({this,
                                              [this] {
                                                  SwitchOn();
                                                  // Starts with the reward, not with the tap, so time
                                                  // spent watching the video isn't taken from the
                                                  // booster. The fill goes from 1 to 0 over
                                                  // boosterTimer.
                                                  ring =
                                                      TweenValue(*this, 1.0f, 0.0f, boosterTimer, [this](float fill) {
                                                          if (circleTimer) circleTimer->SetFill(fill);
                                                      }).OnComplete(this, [this] {
                                                          // Frees the button only when the ring has run out,
                                                          // so a second video can't overlap a running booster.
                                                          IsUse = false;
                                                          SwitchOff();
                                                      });
                                              }},
                                             {this,
                                              [this] {
                                                  IsUse = false;
                                                  if (circleTimer) circleTimer->SetFill(0);
                                              }},
                                             fmt::format("Booster_Type_{}", boosterType));
}

// Needs neither the ring nor IsUse, since a skip is over at once; a video without a reward
// therefore has nothing to undo. The reward is Skip whatever boosterType holds, as that field only
// names the placement here.
void BoosterItem::UseSkip() {
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
    AdManager::Instance()->ShowRewardedVideo(
        {this,
         [] {
             if (const auto player = Level().Player)
                 player->object().Get<BoosterManager>().OnUserBooster(BoosterType::Skip);
         }},
        {}, fmt::format("Booster_Type_{}", boosterType));
}

void BoosterItem::SwitchOn() {
    // The player is looked up now because it may have changed or gone while the video played.
    if (const auto player = Level().Player) player->object().Get<BoosterManager>().OnUserBooster(boosterType);
    if (vidicon && boosterType == BoosterType::Jetpack) vidicon->SetActive(false);
}

void BoosterItem::SwitchOff() {
    // Mirrors SwitchOn: the booster leaves the manager's list, and the jetpack's video icon comes
    // back to offer the next one.
    if (const auto player = Level().Player) player->object().Get<BoosterManager>().DisableBooster(boosterType);
    if (vidicon && boosterType == BoosterType::Jetpack) vidicon->SetActive(true);
    if (circleTimer) circleTimer->SetFill(0);
}

}  // namespace Glastor
