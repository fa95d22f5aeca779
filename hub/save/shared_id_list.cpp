/*
 * Keeps the full stored list in memory and applies isKnown when a mode reads or removes ids, so
 * Save writes the other modes' ids back too.
 */
#include "hub/save/shared_id_list.h"

#include <set>

#include "hub/save/saved.h"

namespace Common {

// Reads through this->key because the parameter has been moved from. The member key must stay
// declared before stored.
SharedIdList::SharedIdList(std::string key, std::function<bool(int)> isKnown)
    : key(std::move(key)), isKnown(std::move(isKnown)), stored(Saved::List(this->key)) {}

void SharedIdList::Save() const {
    CommonPlayerPrefsExtension::SetListInt(key, stored);
}

std::vector<int> SharedIdList::ids() const {
    std::vector<int> known;
    std::ranges::copy_if(stored, std::back_inserter(known), isKnown);
    return known;
}

int SharedIdList::DistinctCount() const {
    const auto known = ids();
    return static_cast<int>(std::set(known.begin(), known.end()).size());
}

bool SharedIdList::Contains(int id) const {
    return isKnown(id) && std::ranges::find(stored, id) != stored.end();
}

bool SharedIdList::AddIfNew(int id) {
    // Searches all stored ids, so an id that isKnown rejects also counts as present.
    if (std::ranges::find(stored, id) != stored.end()) return false;
    Add(id);
    return true;
}

bool SharedIdList::Remove(int id) {
    // Ensures that find below succeeds, since erasing end() is undefined.
    if (!Contains(id)) return false;
    stored.erase(std::ranges::find(stored, id));
    return true;
}

void SharedIdList::Clear() {
    std::erase_if(stored, isKnown);
}

}  // namespace Common
