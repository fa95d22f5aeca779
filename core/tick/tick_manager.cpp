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
    if (const auto place = std::ranges::find(group, &tickable, &Ref<ITickable>::Get); place != group.end()) {
        group.erase(place);
    }
}

void TickManager::Tick(void (ITickable::*hook)(float)) {
    const float dt = Time::Delta();
    for (std::size_t i = 0; i < keyList.size(); ++i) {
        auto& group = TickableDict.at(keyList[i]);
        bool anyDestroyed = false;
        for (std::size_t j = 0; j < group.size(); ++j) {
            ITickable* tickable = group[j].Get();
            if (tickable) Guarded(typeid(*tickable), [&] { (tickable->*hook)(dt); });
            anyDestroyed |= !tickable;
        }
        if (anyDestroyed) std::erase(group, nullptr);
    }
}

}  // namespace TessarGame::Core::Runtime::TickManager
