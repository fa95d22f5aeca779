#pragma once

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "modes/lunvik/interface/data/enums.h"

namespace Lunvik {

class SatanController;

/// The small tree by the path, which counts down to the winter.
class SmallChristmasTree : public Component {
public:
    Ref<WorldText> textEvent;

    void ChangeTextEventChristmas(int time);
    static std::string EventText(int time);
};

/// The great tree of the winter map. It only knows the player is there.
class ChristmasTree : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// A snowdrift: every step into it gives a snowflake, for as long as it lies there.
class Snow : public Component {
public:
    Ref<Transform> posSnow;

    /// Flies along an arc from one point to the other.
    void MoveArc(Vec3 startPoint, Vec3 endPoint, float height, float duration);
    static Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, float t);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The winter figure: it walks between its points, stops to look over the map, and throws up its arms.
class SatanController : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    SatanState currentState = SatanState::Move;
    std::vector<Ref<Transform>> points;  // where it walks
    Ref<Transform> map;                  // what it turns to look at
    float moveSeconds = 10;

    void SetInfo();
    void ChangeState(SatanState state);
    void NextState();

private:
    void OnDisable() override { moving.Stop(); }
    Task SatanAction();
    Task SatanMove();
    void SatanRotateToMap();

    TaskHandle moving, action;
};

/// The winter's cycle: a wait, then the winter map with its figure and snow, then a wait again. The scene starts it.
class EventChristmas : public Component {
public:
    int timerWaitFrist = 300;  // seconds before the first winter
    int timer = 0;
    Ref<SatanController> satanController;
    Ref<Object> normalMap, winterMap;
    Ref<SmallChristmasTree> smallTree;
    bool isEvent = false;
    Signal<> onWinterStarts;  // the snow shop turns to its next set

    /// Seconds to the next change.
    int TimeLeft() const { return timer; }

private:
    void OnStart() override { Run(StartGame()); }
    Task StartGame();
    void SetMapChristmas(bool winter);
};

}  // namespace Lunvik
