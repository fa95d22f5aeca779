#pragma once

#include <vector>

#include "modes/glastor/data/enums.h"

namespace Engine {
class Image;
class MeshRenderer;
class NavAgent;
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

    ~ballShot() override = default;
    void Shot(Vec3 dir, std::string targetTag);
    virtual void DestroyBall();

protected:
    Tween lifetime;  // a flight that meets nothing goes back to its pool at its end

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    bool Hit(Collider& other);
};

/// A boss that duels the player from first person while the player is in its volume: it faces the player, closes
/// in, and shoots a ball every two seconds.
class TeacherXeAI : public Component, public ITakeDamage {
public:
    Ref<TriggerPlayer> triggerPlayer;
    Ref<Transform> point;  // the muzzle
    Ref<Object> eff;       // shown as it falls
    Ref<Object> g_game;    // hidden once the fight is over
    Ref<Object> label;     // its name over its head, put away while it duels, for the duel bar says it
    Ref<Glastor::Player> player;
    float health = 20, healthCur = 20;
    float timeRepeatShot = 2, timerShoot = 0;  // seconds
    bool isDie = false;
    Signal<> completed;

    virtual void Shot();
    void OnTakeDamage(float damage) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

    /// The duel's view and bar, for a player in the volume; false, and the bar hidden, when there is none.
    bool HoldDuel();
    /// The player has walked out or died: the bar goes and the view is the player's own again.
    void Leave();
    /// The boss has fallen: the duel is over.
    void EndDuel();
    /// The damage rule of every boss: true when this hit brought it down.
    bool TakeHit(float damage);

    bool dueling = false;
};

class TeacherAI;

/// A patrolling guard that can be shot down; it does not shoot.
class Chef : public TeacherXeAI {
public:
    Ref<TeacherAI> teacher;

    void OnTakeDamage(float damage) override;

private:
    void OnUpdate() override;
};

/// A robot that roams between points on the mesh, aims its upper body at the player and fires rockets from every
/// muzzle in bursts.
class RobotAI : public TeacherXeAI {
public:
    Ref<NavAgent> agent;
    Ref<Transform> bone;
    std::vector<Ref<Transform>> points, shotPoints;
    float timeShot = 3;   // seconds between bursts
    int countBullet = 3;  // rockets from each muzzle in a burst
    Ref<Transform> posMove;
    float timer = 0;

    void Shot() override;
    void OnTakeDamage(float damage) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    Task Burst(Ref<Transform> muzzle);
};

/// A robot's rocket: a shot that goes back to a pool of its own.
class roket : public ballShot {
public:
    void DestroyBall() override;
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

    /// The player has left the duel: the bar goes, and the slap stays put away until a boss falls.
    void HideBar();

private:
    void OnUpdate() override;
    void Close();
};

/// Shoots a ball along the camera at what is tagged "enemy".
class PlayerShot : public Component {
public:
    void Shot();
};

}  // namespace Glastor
