#pragma once

#include "modes/ormund/world/zibbit/zibbit_monster.h"

namespace Ormund {

/// A free zibbit that waits at the player's door a while into the first visit; buying it asks for a rating, as does
/// every tenth purchase from the road.
class SpawnZibbitRatting : public Component {
public:
    int zibbitCount = 0;  // purchases since the last request

    /// Starts the wait, unless this save had its free zibbit.
    void SetInfo();

    /// Called as the player buys a zibbit.
    void CheckBuyZibbitRatting(const ZibbitMonster& zibbit);

    void Spawn(ZibbitType type);

private:
    Task AwaitSpawn();
    static void AskForRating();
};

}  // namespace Ormund
