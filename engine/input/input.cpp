/*
 * Turns device reports, which may come at any moment, into a state that holds still for a frame.
 * The Device functions only queue; BeginFrame applies the queues, and the queries read the result.
 * A report that would hide an earlier change of the same finger or key goes back into the queue,
 * so a tap that begins and ends between two frames still shows as down on one frame and as up on
 * the next.
 */
#include "engine/input/input.h"

#include <bitset>
#include <utility>
#include <vector>

#include "engine/base/per_run.h"

namespace Engine::Input {
namespace {

using Keys = std::bitset<64>;

struct FingerReport {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

struct KeyReport {
    std::size_t key;
    bool down;
};

struct State {
    std::vector<FingerReport> fingerReports;
    std::vector<KeyReport> keyReports;
    Wheel reportedWheel;

    std::vector<Touch> touches;
    // A bit for each key, by its number, which must therefore be below 64.
    Keys held, changed;
    Wheel wheel;
};

/// False when the finger has already come down or lifted in this frame, so the report must wait for the next.
bool Take(std::vector<Touch>& touches, const FingerReport& report) {
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (report.phase == TouchPhase::Began) touches.push_back({report.fingerId, report.phase, report.position});
        // A move or lift of an unknown finger is dropped; false would queue it again frame after
        // frame.
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    if (report.phase == TouchPhase::Began) {  // the device lost the lift
        touch->phase = TouchPhase::Cancelled;
        // The new touch stays queued: this frame shows the old one as cancelled, and the next
        // removes it and begins the new one.
        return false;
    }
    touch->phase = report.phase;
    // A cancel carries no real position. Moves within a frame add up: from 10 to 15 to 18 makes a
    // delta of 5 + 3 = 8.
    if (report.phase != TouchPhase::Cancelled)
        touch->delta += report.position - std::exchange(touch->position, report.position);
    return true;
}

void TakeFingers(State& state) {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    // Besides marking fingers without news as stationary, this clears last frame's Began, for
    // which Take would refuse every further report.
    for (Touch& touch : state.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    // The queue is emptied before the loop, so reports that are put back wait in their old order
    // and are not met again in this frame.
    for (const FingerReport& report : std::exchange(state.fingerReports, {})) {
        if (!Take(state.touches, report)) state.fingerReports.push_back(report);
    }
}

void TakeKeys(State& state) {
    state.changed.reset();
    for (const KeyReport& report : std::exchange(state.keyReports, {})) {
        // After a key's first change all its reports wait, which keeps their order: down, up, down
        // takes three frames. A report of the state that the key already has is dropped.
        if (state.changed[report.key]) {
            state.keyReports.push_back(report);
        } else if (state.held[report.key] != report.down) {
            state.held.flip(report.key);
            state.changed.set(report.key);
        }
    }
}

bool Changed(Key key) {
    return PerRun<State>().changed[static_cast<std::size_t>(key)];
}

}  // namespace

std::span<const Touch> Touches() {
    return PerRun<State>().touches;
}

// The pointer leads into the list that BeginFrame changes, so it must not be kept for the next
// frame.
const Touch* FindTouch(int fingerId) {
    const auto touches = Touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool IsHeld(Key key) {
    return PerRun<State>().held[static_cast<std::size_t>(key)];
}
bool WentDown(Key key) {
    // A key changes at most once a frame, so one that changed and is held must have gone down.
    return Changed(key) && IsHeld(key);
}
bool WentUp(Key key) {
    return Changed(key) && !IsHeld(key);
}

Vec2 KeyAxes() {
    // Two keys for the same direction count once, and opposite ones cancel out: D, Right and A
    // together give 1 - 1 = 0.
    const auto either = [](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
    return Normalized(Vec2{either(Key::D, Key::Right) - either(Key::A, Key::Left),
                           either(Key::W, Key::Up) - either(Key::S, Key::Down)});
}

Wheel WheelTurn() {
    return PerRun<State>().wheel;
}

void BeginFrame() {
    auto& state = PerRun<State>();
    TakeFingers(state);
    TakeKeys(state);
    state.wheel = std::exchange(state.reportedWheel, {});
}

void CancelTouches() {
    auto& state = PerRun<State>();
    for (const Touch& touch : state.touches) {
        if (touch.IsOver()) continue;
        // Goes in front of the waiting reports, so that a queued new touch of the same finger is
        // not the one cancelled.
        state.fingerReports.insert(state.fingerReports.begin(), {touch.fingerId, TouchPhase::Cancelled});
    }
}

namespace Device {

void FingerDown(int fingerId, Vec2 position) {
    PerRun<State>().fingerReports.push_back({fingerId, TouchPhase::Began, position});
}
void FingerMove(int fingerId, Vec2 position) {
    PerRun<State>().fingerReports.push_back({fingerId, TouchPhase::Moved, position});
}
void FingerUp(int fingerId, Vec2 position) {
    PerRun<State>().fingerReports.push_back({fingerId, TouchPhase::Ended, position});
}
void FingerCancel(int fingerId) {
    PerRun<State>().fingerReports.push_back({fingerId, TouchPhase::Cancelled, {}});
}

void SetKey(Key key, bool down) {
    PerRun<State>().keyReports.push_back({static_cast<std::size_t>(key), down});
}

void ReleaseAll() {
    auto& state = PerRun<State>();
    state.fingerReports.clear();
    state.keyReports.clear();
    // Must follow the clearing, which would otherwise throw away these cancels.
    CancelTouches();
    for (const Key key : EnumValues<Key>()) SetKey(key, false);
}

void TurnWheel(Vec2 position, float notches) {
    Wheel& wheel = PerRun<State>().reportedWheel;
    // Notches add up until the next BeginFrame, 1 and then 2 arriving as 3, while only the last
    // position is kept.
    wheel = {position, wheel.notches + notches};
}

}  // namespace Device
}  // namespace Engine::Input
