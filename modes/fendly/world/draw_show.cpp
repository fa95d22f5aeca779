/*
 * Plays the draw around the player: light first, then smoke and a flicker of pictures, and at the
 * end the callback. `PlayRandomZibbitEffect` runs the smoke beside itself and waits for the
 * flicker, and `isDrawPlaying` is what tells the smoke loop to stop. The pictures follow the
 * player, whose position is read anew for each.
 */
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/player/player_controller.h"

namespace Fendly {

Task fyGameController::PlayRandomZibbitEffect(int houseId, Callback<> onComplete) {
    constexpr float LeadIn = 0.5f;  // seconds of light before the smoke and the pictures
    SetLoopSound(true, FendlySoundType::SFX_Gacha);
    ShowEffect(EffectType::rollLight, PlayerPosition() + offsetEffect, 2);
    co_await Seconds(LeadIn);

    // Must be set before `KeepSmoking` starts, since its loop tests the flag first and would end
    // without a puff.
    isDrawPlaying = true;
    Run(KeepSmoking(*ShowEffect(EffectType::smoke, PlayerPosition() + offsetEffect + Axis::Up * 0.5f)));
    const auto pictures = Sprites().GetZibbitSpritesByHouseId(houseId);
    if (pictures.empty()) {
        Log::Warning("fyGameController: Không có sprite zibbit cho HouseId = {}", houseId);
    } else {
        co_await FlickerThrough(pictures);
    }
    isDrawPlaying = false;
    SetLoopSound(false, FendlySoundType::SFX_Gacha);
    // Reached without pictures as well, so whoever waits for the draw is still told.
    onComplete();
}

Task fyGameController::KeepSmoking(fyEffect& smoke) {
    constexpr float Interval = 0.2f;  // seconds
    while (isDrawPlaying) {
        smoke.particleSystem->Stop(StopMode::Clear);
        smoke.particleSystem->Play();
        co_await Seconds(Interval);
    }
}

Task fyGameController::FlickerThrough(std::vector<Sprite> pictures) {
    // A duration of 2 and an interval of 0.25 give 8 pictures. An interval longer than the
    // duration would give 0, which is raised to 1.
    const int steps = std::max(1, static_cast<int>(randomZibbitDuration / randomZibbitInterval));
    const Ref<Object> screen = zibbitRandomRenderer->object().SetActive(true);
    zibbitRandomSeq.Kill();
    const Sequence flicker(*this);
    for (int i = 0; i < steps; ++i) {
        // Picked while the sequence is being built and kept in the callback by value, so the whole
        // order is settled before the first picture shows.
        flicker.AppendCallback([this, picture = flickerOrder.Pick(pictures)] { Flicker(picture); })
            .AppendInterval(randomZibbitInterval);
    }
    zibbitRandomSeq = flicker;
    co_await zibbitRandomSeq;

    // Ends a pop that may still be running, which would otherwise go on changing the scale set
    // below.
    KillTweens(*screen);
    screen->SetActive(!hideZibbitAfterRandom).SetLocalScale(1);
}

void fyGameController::Flicker(const Sprite& picture) {
    Transform& screen = zibbitRandomRenderer->transform();
    zibbitRandomRenderer->sprite = picture;
    screen.SetPosition(PlayerPosition() + offset);
    KillTweens(screen);
    screen.SetLocalScale(0);
    // Takes three quarters of the interval, so each picture stands at full size for the last
    // quarter: 0.15 of 0.2 seconds.
    ScaleTo(screen, 1, 0.75f * randomZibbitInterval).SetEase(Ease::OutBack);
}

Vec3 fyGameController::PlayerPosition() const {
    return playerController->transform().position();
}

}  // namespace Fendly
