#pragma once

#include "modes/pavrel/pavrel.h"

namespace Pavrel {

/// The end of a course. The player's crossing pays the race reward once the money has flown into the counter; a
/// rival's crossing sends it back to its start. While a reward is on its way the line ignores everyone, rivals too.
class FinishLine : public Component {
public:
    static constexpr const char* TotalFinishesKey = "TOTAL_FINISHES";

    bool IsProcessing() const { return _isProcessed; }

    void HandleFinish();

    /// Pays a reward that is still in the air at once.
    void Credit();

    /// Every third finish may ask for a rating.
    static void CheckShowRating();

private:
    void OnTriggerEnter(Collider& other) override;

    /// A reward still in the air when the course goes is paid all the same.
    void OnDisable() override { Credit(); }

    bool _isProcessed = false;
    std::int64_t pending = 0;  // the reward not yet credited
};

}  // namespace Pavrel
