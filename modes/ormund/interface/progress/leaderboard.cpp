/*
 * Supplies the cup board with the player's score, names for rivals and flags for the rows. The
 * data comes from the game manager, looked up at each call, and each method has a fallback for
 * when there is no manager.
 */
#include "modes/ormund/interface/progress/leaderboard.h"

#include "art/ui/flags.h"
#include "engine/math/random.h"
#include "engine/platform/region.h"
#include "modes/ormund/interface/game_manager.h"
#include "modes/ormund/interface/progress/leaderboard_panel.h"

namespace Ormund::LeaderBoard {

FlagDataCollection FlagDataCollection::Painted() {
    FlagDataCollection collection{.whiteFlag = Art::WhiteFlag()};
    // A name that comes twice keeps its first flag, since emplace does not replace an entry.
    for (const auto& [name, flag] : Art::CountryFlags()) collection.FlagDictionary.emplace(name, flag);
    return collection;
}

}  // namespace Ormund::LeaderBoard

namespace Ormund {

double LeaderBoardManager::PlayerScore() const {
    const auto manager = GameManager::Instance();
    const auto* profile = manager ? manager->PlayerProfile() : nullptr;
    return profile ? profile->Cup : 0;
}

Shared::CupBoardWindow* LeaderBoardManager::ListWindow() const {
    return boardPanel.Get();
}

std::string LeaderBoardManager::GetRandomBotName() const {
    const auto manager = GameManager::Instance();
    // Without a manager or any names in the table, the rival gets a number as a name instead.
    if (manager && !manager->tables.rawNameAiData.rawNameAiCollections.empty())
        return Draws().Pick(manager->tables.rawNameAiData.rawNameAiCollections).Name;
    return std::to_string(Draws().Range(1000, 9999));
}

Sprite LeaderBoardManager::GetCountryFlag() const {
    const auto manager = GameManager::Instance();
    return manager ? manager->FlagDataCollection.GetCountryFlag(Region::Current().EnglishName) : Sprite{};
}

Sprite LeaderBoardManager::GetRandomBotFlag() const {
    const auto manager = GameManager::Instance();
    if (!manager || manager->FlagDataCollection.FlagDictionary.empty()) {
        Log::Warning("FlagDictionary is empty!");
        return {};
    }
    const auto& flags = manager->FlagDataCollection.FlagDictionary;
    // A map has no access by position, so the iterator is stepped from the start. The empty map
    // has returned above, so there is an entry to pick. The choice is not remembered, and a later
    // call for the same rival draws again.
    return std::next(flags.begin(), Draws().Range(0, static_cast<int>(flags.size())))->second;
}

}  // namespace Ormund
