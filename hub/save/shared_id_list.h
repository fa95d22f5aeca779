#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hub/hub.h"

namespace Common {

/// A stored list of ids that several modes write, each knowing only some of the ids. A mode sees and counts its own;
/// the others stay where they are and are written back unchanged.
class SharedIdList {
public:
    /// Reads the list under `key`.
    SharedIdList(std::string key, std::function<bool(int)> isKnown);

    /// Writes the store, without a flush.
    void Save() const;

    /// The known ids in their order, repeats included.
    std::vector<int> ids() const;

    /// How many different known ids there are: the figure for a collection book.
    int DistinctCount() const;
    bool Contains(int id) const;

    void Add(int id) { stored.push_back(id); }

    /// Whether it was new.
    bool AddIfNew(int id);

    /// Takes out the first of that id; false when there is none.
    bool Remove(int id);

    /// Takes out every known id.
    void Clear();

private:
    std::string key;
    std::function<bool(int)> isKnown;
    std::vector<int> stored;
};

}  // namespace Common
