#include "core/tick/tick_manager.h"

namespace TessarGame::Core::Runtime::TickManager {
namespace {
constexpr std::size_t RoomPerGroup = 500;
}

TickManager& TickManager::Provide() {
    if (!Stored()) {
        Object& holder = Scenes::Current().Add(std::string(Attribute.Name));
        holder.KeepAcrossLoads();              // it serves every scene, so it cannot go with any one of them
        Stored() = holder.Add<TickManager>();  // inside a recipe it has not woken yet
    }
    return *Instance();
}

void TickManager::AddTickable(ITickable& tickable) {
    const auto [entry, isNew] = TickableDict.try_emplace(tickable.GetId());
    auto& [id, group] = *entry;
    if (isNew) {
        group.reserve(RoomPerGroup);
        keyList.push_back(id);
    }
    group.emplace_back(tickable);
    tickable.SetListIndex(static_cast<int>(group.size()) - 1);
}

void TickManager::RemoveTickable(ITickable& tickable) {
    const auto entry = TickableDict.find(tickable.GetId());
    if (entry == TickableDict.end()) return;
    auto& group = entry->second;
    const auto place = std::ranges::find(group, &tickable, &Ref<ITickable>::Get);
    if (place == group.end()) return;
    // Erasing now would move the rest of the group under the walk, and the one behind would miss its tick.
    if (walking > 0) {
        *place = nullptr;
    } else {
        group.erase(place);
    }
}

void TickManager::Tick(void (ITickable::*hook)(float)) {
    const float dt = Time::Delta();
    ++walking;
    // The lengths are read afresh at each step: what joins during the walk is ticked in it.
    for (std::size_t i = 0; i < keyList.size(); ++i) {
        auto& group = TickableDict.at(keyList[i]);
        for (std::size_t j = 0; j < group.size(); ++j) {
            if (ITickable* tickable = group[j].Get()) Guarded(typeid(*tickable), [&] { (tickable->*hook)(dt); });
        }
    }
    if (--walking > 0) return;
    // Those that left, and those destroyed without leaving, go now that nobody is walking the lists.
    for (auto& [id, group] : TickableDict) std::erase(group, nullptr);
}

}  // namespace TessarGame::Core::Runtime::TickManager
