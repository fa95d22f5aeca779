#pragma once

#include "engine/base/signal.h"
#include "modes/dravik/dravik.h"
#include "modes/shared/push/push.h"

namespace Engine {
class Group;
}

namespace Dravik {

using Glastor::IPush;

/// The button that opens a course. Its first touch opens it for good.
class ButtonOpenParkour : public Component {
public:
    int id = 0;                               // of the course
    std::vector<Ref<Component>> _behaviours;  // what it pushes
    Signal<> OnPushEvent, OnTrigger;
    std::vector<IPush*> _pushes;
    bool isPushed = false;
    Ref<Object> red, green;

    void OnPush();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A course, shown when its gate is open.
class ParkourOnMap : public Component, public IPush {
public:
    int id = 0;

    void SetInfo();
    /// Its gate opens it while the hunt goes on.
    void OnPush() override { SetInfo(); }

private:
    void OnStart() override;
};

/// The strip that slides up to say that a course is open.
class MessagePanel : public BaseUI {
public:
    Ref<Object> message;
    Ref<Group> canvasGroup;
    float fadeDuration = 0.3f, moveDuration = 1.5f, stayDuration = 1;  // seconds
    float moveDistance = 50;                                           // units
    Vec2 startPos{};

    void PlayMessage();
    void Open();
    void Close();

private:
    void OnWake() override;

    Tween currentSequence;
};

/// A spring pad: it throws the player up.
class CoilMiniGame : public Component {
public:
    int force = 20;  // metres a second, upwards

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Dravik
