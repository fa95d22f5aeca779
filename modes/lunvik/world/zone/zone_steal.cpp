/*
 * Tracks who stands in the steal zone and settles a theft when a carrier walks out: the player or
 * rival gets its normal speed back, and the zibbit leaves the spawner's batch so that sweeps pass
 * it by. One list holds the actors inside, another remembers whose exit has just been handled. The
 * remaining components work on their own: a text that fades near the camera, a trigger that
 * announces a player arriving with a load, and a pooled ring that grows, alerts the bosses it
 * touches, shrinks and goes back.
 */
#include "modes/lunvik/world/zone/zone_steal.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/boss/boss.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/zibbits/spawner.h"

namespace Lunvik {
namespace {

constexpr float ExitDebounce = 0.3f;  // seconds

bool IsActor(const Collider& other) {
    return other.HasTag(Tags::Player) || other.HasTag(Tags::Rival);
}

}  // namespace

bool ZoneSteal::Contains(const Transform& actor) const {
    return std::ranges::any_of(playersInZone, [&](const auto& entry) { return entry.Get() == &actor; });
}

// Adds a missing actor with false. The reference points into the list, and a later addition may
// move its entries, so use it straight away and do not keep it.
bool& ZoneSteal::HasExited(Ref<Transform> actor) {
    for (auto& [who, exited] : hasExitedDict) {
        if (who == actor) return exited;
    }
    return hasExitedDict.emplace_back(actor, false).second;
}

void ZoneSteal::OnStart() {
    if (const auto controller = GameControllerZibbit::Instance(); controller && controller->_pThirdPersonController) {
        // Read once at the start; PlayerLeftWithLoad writes this value back when the player gets
        // out with a load.
        originalSpeed = controller->Player().config.MoveSpeed;
    }
}

void ZoneSteal::OnTriggerEnter(Collider& other) {
    if (!IsActor(other)) return;
    Ref<Transform> actor = other.object();
    if (!Contains(*actor)) playersInZone.push_back(actor);
    if (!other.HasTag(Tags::Player)) return;
    auto& action = Controller().PlayerAction();
    // The player may have come within a zibbit's reach while still outside; ZibbitChar recorded
    // the target then but showed no button.
    if (action.CanInteract() && action.zibbitChar) {
        action.zibbitChar->outline->SetEnabled(true);
        Hud().stealZibbitBtn->SetActive(true);
    }
}

void ZoneSteal::OnTriggerExit(Collider& other) {
    if (!IsActor(other)) return;
    Ref<Transform> actor = other.object();
    // Done before the debounce check, so the list of those inside stays right even when the rest
    // of the exit is skipped.
    std::erase(playersInZone, actor);
    bool& exited = HasExited(actor);
    if (exited) return;
    // Further exits by this actor are ignored until ResetExit clears the flag, so jitter at the
    // border does not settle the same theft repeatedly.
    exited = true;
    if (other.HasTag(Tags::Player)) {
        PlayerLeftWithLoad();
        // Out of the zone, nothing wild is in reach.
        if (!Controller().PlayerAction().stealing) Hud().stealZibbitBtn->SetActive(false);
    } else if (const auto bot = other.object().FindInParents<LvBotController>()) {
        RivalLeftWithLoad(*bot);
    }
    Run(ResetExit(actor));
}

// Out of the zone a rival's catch is its own: it walks at its own pace again, and the sweep no longer takes it.
void ZoneSteal::RivalLeftWithLoad(LvBotController& bot) {
    if (!bot.stealing || !bot.curZibbit) return;
    bot.stealedNotDrop = true;
    if (bot.agent) bot.SetSpeed(bot.orginalSpeed);
    bot.curZibbit->OffOutlineText();
    Controller()._mapManager->spawnZibbitManager->RemoveInList(bot.curZibbit);
}

void ZoneSteal::PlayerLeftWithLoad() {
    auto& action = Controller().PlayerAction();
    if (!action.stealing || !action.zibbitChar) return;
    action.controller->config.MoveSpeed = originalSpeed;
    Raise(VerhicleMoveNormal{});
    Hud().dropZibbitBtn->SetActive(false);
    auto& zibbit = *action.zibbitChar;
    zibbit.OffOutlineText();
    auto& profile = GameManager02::Instance()->PlayerProfile();
    profile.SetLvZibbitUnlock(static_cast<int>(zibbit.type));
    // The flag is tested before it is set just below: carrying the same load in and out again does
    // not award the cup twice.
    if (!action.StealedNotDrop) profile.SetCup(zibbit.data.Cup);
    action.StealedNotDrop = true;
    Controller()._mapManager->spawnZibbitManager->RemoveInList(action.zibbitChar);
    Raise(OnStealZibbit{});
}

Task ZoneSteal::ResetExit(Ref<Transform> actor) {
    co_await Seconds(ExitDebounce);
    // Searches for the entry again instead of holding a reference across the wait, during which
    // the list may have grown.
    for (auto& [who, exited] : hasExitedDict) {
        if (who == actor) exited = false;
    }
}

void FadesNearTheEye::OnLateUpdate() {
    const auto camera = Camera::Main();
    if (!text || !camera) return;
    Vec3 local = text->transform().InverseTransformPoint(camera->transform().position());
    // Measures from the nearest point along the text's width, not from its centre. With halfWidth
    // 2, a camera at x = 5 counts as 3 away and one at x = 1 as 0.
    local.x -= std::clamp(local.x, -halfWidth, halfWidth);
    // With near 1 and far 3, a distance of 2 gives half opacity; at near or closer the text is
    // invisible. The 0.01 prevents a division by zero when far equals near.
    const float alpha = std::clamp((Length(local) - near) / std::max(far - near, 0.01f), 0.0f, 1.0f);
    if (alpha != text->alpha()) text->SetAlpha(alpha);
}

void ZoneTriggerPlayer::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    if (Controller().PlayerAction().stealing) Raise(ZibbitTohome{});
}

void StealDetectingRange::OnEnable() {
    // A ring from the pool still carries the count, flash and fade of its last use.
    bossCount = 0;
    radius = baseRadius;
    isFlashing = false;
    alpha = 1;
    SetRadius(0);
    if (ringRenderer) ringRenderer->SetColor(defaultColor);
    life.Stop();
    life = Run(Life());
}

void StealDetectingRange::SetRadius(float value) {
    currentRadius = value;
    // The scale stops just above zero so the transform does not collapse, while currentRadius
    // keeps the exact value.
    transform().SetLocalScale(std::max(value, 0.001f));
}

Task StealDetectingRange::Life() {
    for (float t = 0; t < expandDuration;) {
        t += Time::Delta();
        // Time is added before use and the ratio is clamped, so the last step lands on the full
        // radius even if the frame overshoots. A duration of zero does not reach the division.
        SetRadius(radius * std::clamp(t / expandDuration, 0.0f, 1.0f));
        co_await NextFrame();
    }
    co_await Seconds(stayDuration);
    for (float t = 0; t < shrinkDuration;) {
        t += Time::Delta();
        const float k = std::clamp(t / shrinkDuration, 0.0f, 1.0f);
        SetRadius(radius * (1 - k));
        // Stored as well as applied, because the flashing and the return to the default colour set
        // the whole colour and would otherwise undo the fade.
        alpha = 1 - k;
        if (ringRenderer) ringRenderer->SetAlpha(alpha);
        co_await NextFrame();
    }
    Pool().DestroyStealDetect(this);
}

void StealDetectingRange::OnUpdate() {
    if (!isFlashing || !ringRenderer) return;
    // Maps the sine from -1..1 to 0..1; one pulse takes about 3.14 seconds.
    const float k = std::clamp((std::sin(2 * static_cast<float>(Time::Now())) + 1) / 2, 0.0f, 1.0f);
    Color color = defaultColor + (detectedColor - defaultColor) * k;
    color.a = alpha;
    ringRenderer->SetColor(color);
}

void StealDetectingRange::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Boss)) return;
    ++bossCount;
    // The boss is sent the ring's centre, not the place where it touched the ring.
    if (const auto boss = other.object().FindInParents<BossController>()) boss->OnNoiseHeard(transform().position());
    isFlashing = true;
}

void StealDetectingRange::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Tags::Boss)) return;
    // Held at zero, since OnEnable resets the count and an exit may arrive without a counted
    // entry. With two bosses inside, the flashing goes on until both have left.
    bossCount = std::max(0, bossCount - 1);
    if (bossCount > 0) return;
    isFlashing = false;
    if (ringRenderer) ringRenderer->SetColor(Color{defaultColor.r, defaultColor.g, defaultColor.b, alpha});
}

}  // namespace Lunvik
