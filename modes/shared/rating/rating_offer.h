#pragma once

#include "modes/shared/shared.h"

namespace Shared {

/// Hands out one free zibbit after a stretch of play, and asks for a rating every few zibbits that come home.
/// A player who has given five stars is left in peace.
class RatingOffer : public Component {
public:
    float timeToReward = 180;  // seconds of play in one visit
    int targetPlaceCount = 5;  // zibbits brought home between two requests

    static bool IsRatedFiveStar();

    /// Once for good: one that is left on the map is not offered again.
    void SpawnFreeEpicReward();

    /// For every zibbit that the player puts into a slot.
    virtual void OnZibBitPlacedSuccess();

    /// Opens the hub's rating panel.
    void SetInfo();

protected:
    /// The key remembers that the zibbit was handed out.
    explicit RatingOffer(std::string_view receivedKey) : receivedKey(receivedKey) {}

private:
    /// Puts the free zibbit on the map.
    virtual void PlaceReward() = 0;
    virtual void OnRatingOpened() {}

    void OnStart() override { RunRoutine(AwaitReward()); }
    Task AwaitReward();

    const std::string_view receivedKey;
    int _currentPlaceCount = 0;
};

/// Marks `spot` as the place of the free zibbit. Returns the pad, which carries a trigger.
Object& AddFreeZibbitPad(Object& spot);

}  // namespace Shared
