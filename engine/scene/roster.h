#pragma once

#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

namespace Engine {

/// Keeps a component on the list of the enabled ones of its kind, to go through without walking the scenes.
template <class Kind>
class Roster {
public:
    /// In no particular order, but the same in every run.
    static const std::vector<Kind*>& All() { return PerRun<List>().members; }

    void Join(Kind& member) {
        auto& list = PerRun<List>();
        place = list.members.size();
        list.members.push_back(&member);
        list.entries.push_back(this);
    }

    void Leave() {
        auto& list = PerRun<List>();
        list.members[place] = list.members.back();
        list.entries[place] = list.entries.back();
        list.entries[place]->place = place;
        list.members.pop_back();
        list.entries.pop_back();
    }

private:
    struct List {
        std::vector<Kind*> members;
        std::vector<Roster*> entries;
    };

    std::size_t place = 0;
};

/// Higher for a scene that was loaded later; lowest for objects that survive loads.
int SceneRank(const Component& component);

}  // namespace Engine
