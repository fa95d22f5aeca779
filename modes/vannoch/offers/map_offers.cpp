#include "modes/vannoch/offers/map_offers.h"

#include "hub/analytics.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/offers/reward_handler.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/pool.h"
#include "services/services.h"

namespace Vannoch {
namespace {

std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string WithoutUnderscores(std::string text) {
    std::erase(text, '_');
    return text;
}

/// What is left of an object's name without the words and numbers around the outfit's, in lower case.
std::string Stem(std::string name) {
    for (const std::string_view word : {"Map", "Migrated", "Reward", "OnMap"}) {
        for (size_t at = 0; (at = name.find(word, at)) != name.npos;) name.erase(at, word.size());
    }
    name = LowerCase(name);
    name = name.substr(0, name.find("skin"));
    constexpr const char* Padding = " _0123456789";
    name.erase(0, name.find_first_not_of(Padding));
    return name.erase(name.find_last_not_of(Padding) + 1);
}

}  // namespace

bool RewardOnMap::IsSteppedOnByPlayer(Collider& other) const {
    return IsPlayerSteppingOn(other);
}

void RewardOnMap::ApplyEquipped() {
    Vannoch::ApplyEquipped(item);
}

void RewardOnMap::AfterVideoReported() {
    TrackShowReward();
}

void CoilRewardOnMap::ReportUnlock() {
    Shared::TrackItem(TrackingEvent::UNLOCK, item);
}

void Vh_SlapOnMapControlller::ReportUnlock() {
    TrackingManager::TrackEvent("item_unlocked_slap", "slap_id", item.name());
    Shared::TrackItem(TrackingEvent::UNLOCK, item);
}

CharacterType SkinRewardOnMap::ParseCharacterTypeFromName(std::string name) {
    if (name.empty()) return CharacterType::Default;
    const std::string stem = Stem(std::move(name)), key = WithoutUnderscores(stem);
    CharacterType best = CharacterType::Default;
    size_t bestLength = 0;
    for (const CharacterType type : EnumValues<CharacterType>()) {
        const std::string member = LowerCase(EnumName(type)), bare = WithoutUnderscores(member);
        if (member == stem) return type;
        const bool matches = bare.find(key) != bare.npos || key.find(bare) != key.npos;
        if (type == CharacterType::Default || !matches || bare.size() <= bestLength) continue;
        best = type;
        bestLength = bare.size();
    }
    return best;
}

std::vector<CharacterType> SkinMapManager::Candidates() const {
    std::vector<CharacterType> skins;
    for (const auto& row : Game().rawOutFitSpawnData.rawOutFitSpawns) {
        if (row.ShouldSpawn) skins.push_back(row.CharacterType);
    }
    return skins;
}

Ref<Shared::MapOffer> SkinMapManager::TakeOffer(CharacterType type, Vec3 position, Quat rotation) {
    return Pool().InstantiateCharacter(type, position, rotation);
}

}  // namespace Vannoch
