#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/playtest/playtest.h"

namespace Playtest {

/// What the game has sent to the outside since it was last cleared: analytics events, video placements and sounds.
/// There is one `PerRun`.
class Journal : public Owner {
public:
    struct Entry {
        std::string kind;
        std::string name;
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    };

    Journal();

    /// Takes over what the services have kept, which is only their last few.
    void Collect();

    bool Has(std::string_view name) const;

    std::vector<Entry> entries;
};

}  // namespace Playtest
