#pragma once

#include "engine/physics/collider.h"
#include "modes/quarrow/quarrow.h"

namespace Quarrow {

class CallOnTriggerComponent;
class PetController;
class Pz_LeaderBoardManager;
class ZibbitCollectable;

/// The root of a course: where the player and the runners start, the finish, the figures to find and the board.
class MapController : public Component {
public:
    Ref<Transform> PlayerSpawnPos;
    std::vector<Ref<Transform>> AgentsSpawnPos;
    Ref<Collider> VictoryCollider;
    Ref<Pz_LeaderBoardManager> leaderBoard;
    std::vector<Ref<ZibbitCollectable>> zibbitCollectables;
    std::vector<Ref<PetController>> pets;  // each follows the player about
    float lowestFloor = 0;                 // metres: the top of the lowest floor, below which the camera goes no lower
    std::function<void()> levelStart, playerDie, playerWin;

    bool hasWon() const { return won; }

    /// Arms the finish for this visit and shows the board.
    void SetInfo();
    void OnVictoryTrigger(Collider& other);
    /// Gives the pets the player to follow; `restart` puts them at his feet.
    void HandPetsTo(Ref<Transform> owner, bool restart);
    bool TryGetRandomAgentSpawn(Vec3& position, Quat& rotation) const;

private:
    Ref<CallOnTriggerComponent> victoryTrigger;
    bool won = false;
};

}  // namespace Quarrow
