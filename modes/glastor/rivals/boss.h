#pragma once

#include <vector>

#include "modes/glastor/data/enums.h"

namespace Engine {
class Image;
class MeshRenderer;
}  // namespace Engine

namespace Glastor {

class Player;
class TriggerPlayer;

/// What a player's shot can hurt.
class ITakeDamage {
public:
    virtual void OnTakeDamage(float damage) = 0;

protected:
    ~ITakeDamage() = default;
};

/// A ball shot in a duel: it flies straight and hurts what carries its target's tag.
class ballShot : public Component {
public:
    Ref<MeshRenderer> mat;
    std::vector<Color> colors;
    float ballSpeed = 18;  // metres a second
    Vec3 _dir{};
    std::string tag;

    void Shot(Vec3 dir, std::string targetTag);
    virtual void DestroyBall();

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    bool Hit(Collider& other);

    Tween lifetime;
};

/// A boss that duels the player from first person while the player is in its volume: it faces the player, closes
/// in, and shoots a ball every two seconds.
class TeacherXeAI : public Component, public ITakeDamage {
public:
    Ref<TriggerPlayer> triggerPlayer;
    Ref<Transform> point;  // the muzzle
    Ref<Object> eff;       // shown as it falls
    Ref<Object> g_game;    // hidden once the fight is over
    Ref<Glastor::Player> player;
    float health = 20, healthCur = 20;
    float timeRepeatShot = 2, timerShoot = 0;  // seconds
    bool isDie = false;
    Signal<> completed;

    void Shot();
    void OnTakeDamage(float damage) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Leave();

    bool dueling = false;
};

/// The duel's bar on the HUD: both healths, and the button that shoots.
class UIAttackPlayerx : public Component {
public:
    Ref<Image> slierPlayer, slierTeacher;
    Ref<Glastor::Player> player;
    Ref<TeacherXeAI> teacherXeAI;
    SlapType lastWeaponID = SlapType::None;
    Ref<Object> shootButton;  // shown with the bar

    void SetInfo(TeacherXeAI& boss);
    void Shot();

    /// The duel is over: the slap comes back, and the bar goes.
    void CloseUI();

private:
    void OnUpdate() override;
};

/// Shoots a ball along the camera at what is tagged "enemy".
class PlayerShot : public Component {
public:
    void Shot();
};

}  // namespace Glastor
