#pragma once

#include <vector>

#include "modes/glastor/data/enums.h"

namespace Glastor {

class Player;

/// The kart that a pickup gives: a model under the player that follows the slope, and extra speed.
class PlayerCar : public TickableBehaviour {
public:
    Ref<Glastor::Player> player;
    Ref<Object> gCar;
    float UpSpeed = 6;  // metres a second added to walking
    bool IsDriving = false;
    float raycastDistance = 1.5f;  // metres
    float alignSpeed = 10;

    void SetInfo();
    void Driving(bool on);

    void OnTickableUpdated(float dt) override;
};

/// A plank carried over the head and dropped where a way is missing.
class PlayerCarry : public Component {
public:
    Ref<Transform> pointOBJ;
    Ref<Transform> wood;
    bool isHoldWood = false;

    void HoldWoodPlate(Transform& plank);
    void DropWood();
};

/// What the player holds in hand: a key, a ball. Each kind at most once.
class PlayerHold : public Component {
public:
    std::vector<HoldObj> holdObjs;
    std::vector<Ref<Object>> g_holdObjs;  // by kind: the model in the hand; the ball's is also where a throw leaves

    bool CheckHoldingObj(HoldObj kind) const;
    void SetHoldObj(HoldObj kind);
    void UseHoldingObj(HoldObj kind);
    Ref<Object> pointBall() const;

private:
    void Show(HoldObj kind, bool shown);
};

}  // namespace Glastor
