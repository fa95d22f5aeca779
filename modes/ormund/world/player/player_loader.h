#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modes/ormund/ormund.h"

namespace Ormund {

class pThirdPersonController;

/// Compares names as people read them: runs of digits by their value, letters whatever their case.
struct NaturalStringComparer {
    static int Compare(std::string_view x, std::string_view y);
};

/// Fetches the player characters of the mode's content label as it is made, puts them in the order of their names,
/// and hands them to the pool, whose list of characters is then indexed by character type.
class PlayerLoader : public Component {
public:
    using Catalogue = std::function<std::vector<Template<pThirdPersonController>>(std::string_view label)>;

    std::string gameLabel = "1_Ormund";
    std::vector<Template<pThirdPersonController>> loadedPlayerPrefabs;
    Catalogue catalogue;  // the content that ships under each label

    void LoadAllPlayers();

private:
    void OnWake() override { LoadAllPlayers(); }
    void OnLoadCompleted(bool succeeded);
};

}  // namespace Ormund
