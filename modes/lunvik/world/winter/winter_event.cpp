/*
 * Runs an endless cycle of waiting and winter: one coroutine swaps the maps, counts each phase
 * down second by second, and shows the time on the HUD and, while waiting, on the small tree. When
 * a winter starts it places the figure at a random point, activates it and starts its behaviour.
 * The figure runs two tasks: one steps its state on a timer, the other walks between points and is
 * restarted or stopped by the state changes.
 */
#include "modes/lunvik/world/winter/winter_event.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"

namespace Lunvik {
namespace {

/// On the HUD, where the scene has one.
void ShowCountdown(int time, bool isEvent) {
    if (const auto ui = UIMainManager::Instance(); ui && ui->inGamePanel)
        ui->inGamePanel->ChangeTextEventChristmas(time, isEvent);
}

}  // namespace

std::string SmallChristmasTree::EventText(int time) {
    // 125 seconds reads "02:05". Minutes do not roll over into hours, so 3600 reads "60:00".
    return fmt::format("Event starts in <color=#00FFFF>{:02}:{:02}</color>", time / 60, time % 60);
}

void SmallChristmasTree::ChangeTextEventChristmas(int time) {
    textEvent->SetText(EventText(time));
}

void ChristmasTree::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player)) Log::Info("The player is at the great tree");
}

void Snow::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player)) GameManager02::Instance()->PlayerProfile().AddSnow(1);
}

Vec3 Snow::Bezier(Vec3 a, Vec3 b, Vec3 c, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Two lerps of lerps give a quadratic curve: at t = 0.5 it is a/4 + b/2 + c/4, so b pulls the
    // path towards itself without lying on it.
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

void Snow::MoveArc(Vec3 startPoint, Vec3 endPoint, float height, float duration) {
    // This is the control point, not the peak. Between two points at height 0, a height of 4 lifts
    // the path to 2 at its middle.
    const Vec3 top = (startPoint + endPoint) * 0.5f + Vec3{0, height, 0};
    TweenValue(*this, 0.0f, 1.0f, duration, [this, startPoint, top, endPoint](float t) {
        transform().SetPosition(Bezier(startPoint, top, endPoint, t));
    }).SetEase(Ease::Linear);
}

// The figure

void SatanController::SetInfo() {
    // A second call replaces the running loop; otherwise two loops would step the same state.
    action.Stop();
    action = Run(SatanAction());
}

Task SatanController::SatanAction() {
    ChangeState(SatanState::Move);
    co_await Seconds(moveSeconds);
    // Starting from Move, three steps come round to Move again, which gets the long wait. With
    // moveSeconds at 10 a round takes 13 seconds.
    for (;;) {
        NextState();
        co_await Seconds(2);
        NextState();
        co_await Seconds(1);
        NextState();
        co_await Seconds(moveSeconds);
    }
}

void SatanController::NextState() {
    // Relies on the states being numbered 0 to 2; a fourth one would not be reached until the 3
    // changes too.
    const int next = (static_cast<int>(currentState) + 1) % 3;
    ChangeState(static_cast<SatanState>(next));
}

void SatanController::ChangeState(SatanState state) {
    currentState = state;
    switch (state) {
        case SatanState::Move:
            animator->SetBool("run", true);
            animator->SetBool("idle", false);
            animator->SetBool("attack", false);
            // The old walk ends before a new one starts, so that two tasks do not both set
            // destinations.
            moving.Stop();
            moving = Run(SatanMove());
            break;
        case SatanState::Idle:
            animator->SetBool("run", false);
            animator->SetBool("idle", true);
            moving.Stop();
            agent->Stop();
            SatanRotateToMap();
            break;
        case SatanState::CreateSnowflakes:
            // The other two flags keep what the previous state gave them; Move is where "attack"
            // is cleared.
            animator->SetBool("attack", true);
            moving.Stop();
            agent->Stop();
            break;
    }
}

Task SatanController::SatanMove() {
    // Undoes the agent's Stop from the standing states.
    agent->Resume();
    while (!points.empty()) {
        agent->SetDestination(points[Random().Range(0, static_cast<int>(points.size()))]->position());
        // Gives the agent a frame to take up the new destination before its path is read. It also
        // makes every round yield, so drawing the point it already stands on cannot spin the loop
        // within one frame.
        co_await NextFrame();
        while (agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance + 0.1f) {
            co_await NextFrame();
        }
    }
}

void SatanController::SatanRotateToMap() {
    if (!map) return;
    const Vec3 way = Flat(map->position() - transform().position());
    // Within about a thousandth of a unit of the map's position there is no direction to turn to.
    if (LengthSquared(way) > 1e-6f) RotateTo(transform(), LookRotation(way), 2);
}

// The cycle

void EventChristmas::SetMapChristmas(bool winter) {
    isEvent = winter;
    winterMap->SetActive(winter);
    if (normalMap) normalMap->SetActive(!winter);
}

Task EventChristmas::StartGame() {
    const auto& config = GameManager02::Instance()->gameConfig;
    for (bool first = true;; first = false) {
        timer = first ? timerWaitFrist : config.timeWaitEventChristmas;
        SetMapChristmas(false);
        satanController->object().SetActive(false);
        smallTree->textEvent->object().SetActive(true);
        // Zero is shown for a second as well, so a timer of 300 makes 301 waits. The member itself
        // is counted down because TimeLeft reads it.
        for (; timer >= 0; --timer) {
            ShowCountdown(timer, false);
            smallTree->ChangeTextEventChristmas(timer);
            co_await Seconds(1);
        }
        timer = config.timeEventChristmas;
        SetMapChristmas(true);
        // Listeners run with the winter map already on and isEvent set, but before the figure
        // appears.
        onWinterStarts();
        smallTree->textEvent->SetText("<color=#00FFFF>Winter is here!</color>");
        if (!satanController->points.empty()) {
            const auto& at =
                satanController->points[Random().Range(0, static_cast<int>(satanController->points.size()))];
            satanController->agent->Warp(at->position());
        }
        satanController->object().SetActive(true);
        satanController->SetInfo();
        for (; timer >= 0; --timer) {
            ShowCountdown(timer, true);
            co_await Seconds(1);
        }
    }
}

}  // namespace Lunvik
