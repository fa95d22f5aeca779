#pragma once

#include "core/behaviour_tree/behaviour_tree.h"
#include "engine/scene/layer_mask.h"
#include "modes/lunvik/interface/data/enums.h"

namespace Lunvik {

class BotController;
class House;
class ZibbitSpawnManager;

/// What a tree rival's tree is given of the street that it lives in.
struct RivalStreet {
    Ref<Transform> eye;            // it looks out from here
    LayerMask playerLayer;         // what it looks for
    Ref<Transform> lockPad;        // its own house's free lock
    Ref<House> victim;             // the house that it robs
    Ref<ZibbitSpawnManager> road;  // where it buys
};

/// The tree of a rival of the road houses. At each turn it weighs, in order: getting up after a hit, a stun, a chase
/// of the player it has seen, taking home what it still carries, a theft, a purchase on the road, and a pause with
/// a stroll or a rest. Hit, stun and sight take over from whatever runs below them; after a theft or a purchase it
/// may go home and lock up.
Core::Bt::NodePtr MakeRivalTree(BotController& bot, const RivalStreet& street);

}  // namespace Lunvik
