#pragma once

#include <vector>

#include "modes/glastor/glastor.h"
#include "modes/shared/push/push.h"

namespace Engine {
class MeshRenderer;
}

namespace Glastor {

class Player;

/// A door that opens as the player comes near: its parts turn and slide to their open poses.
class DoorAutoOpen : public Component {
public:
    std::vector<Ref<Transform>> rotate;  // the door's parts
    std::vector<Quat> euler;             // one open turn for each part
    std::vector<Vec3> posisitions;       // one open place for each part
    bool isRotate = true;
    bool isMove = false;
    bool isOpen = false;

protected:
    virtual void OnOpen();
    void OnMove();

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A door that opens only for a player who holds the key, which it uses up.
class DoorOpenWithKey : public DoorAutoOpen {
public:
    Ref<Object> key, key_lock, eff;
    Signal<> completed;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A key on the map: the player takes it in hand.
class key : public Component {
public:
    Signal<> completed;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A floor button: the first step on it turns it green and pushes its targets.
class pushButton : public Component {
public:
    Ref<MeshRenderer> renderer;
    std::vector<Ref<Component>> _behaviours;  // those that answer a push
    Signal<> OnPushEvent;
    Signal<> entered;  // on every step
    bool isPushed = false;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<IPush*> _pushes;
    std::vector<Ref<Component>> owners;  // of `_pushes`, which die with them
};

}  // namespace Glastor
