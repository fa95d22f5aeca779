#pragma once

#include <map>
#include <vector>

#include "core/singleton.h"
#include "core/tick/tickable_behaviour.h"

namespace TessarGame::Core::Runtime::TickManager {

/// Calls every registered tickable once a frame and once a physics step, by group and then in the order of adding.
/// A pass walks the live lists: what is added during it is ticked in it, and what is removed during it is ticked no
/// more in it. A removal waits until the walk ends, so it costs no other tickable its tick.
class TickManager : public Singleton::Singleton<TickManager> {
public:
    static constexpr Runtime::Singleton::SingletonAttribute Attribute{"UpdateManager"};

    /// The instance, made if there is none. No scene needs to hold one: the hub and a mode beside it share this.
    static TickManager& Provide();

    void AddTickable(ITickable& tickable);
    void RemoveTickable(ITickable& tickable);

private:
    void OnUpdate() override { Tick(&ITickable::OnTickableUpdated); }
    void OnFixedUpdate() override { Tick(&ITickable::OnTickableFixedUpdated); }
    void Tick(void (ITickable::*hook)(float));

    std::map<int, std::vector<Ref<ITickable>>> TickableDict;
    std::vector<int> keyList;
    int walking = 0;  // passes under way
};

}  // namespace TessarGame::Core::Runtime::TickManager
