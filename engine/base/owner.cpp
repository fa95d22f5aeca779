/*
 * Gives each living Owner a slot and that slot's current generation. Ending a life raises the
 * generation, so every copy of its Lifetime reads as over, and the slot is free for another owner.
 */
#include "engine/base/owner.h"

#include <vector>

namespace Engine {
namespace {

constexpr std::uint32_t FirstGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{FirstGeneration};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: a `Ref` may be asked while the program's statics are going down.
Slots& TheSlots() {
    static auto* const slots = new Slots();
    return *slots;
}

}  // namespace

constinit const std::uint32_t* Detail::generations = &FirstGeneration;

Owner::Owner() {
    BeginLife();
}

Owner::~Owner() {
    EndLife();
}

void Owner::BeginLife() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(FirstGeneration);
        // The array may have moved as it grew, and IsOver reads through this pointer.
        Detail::generations = slots.generations.data();
    }
    life = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

void Owner::EndLife() {
    // Without this, a second end would free the slot twice and two owners could share it.
    if (life.IsOver()) return;
    Slots& slots = TheSlots();
    ++slots.generations[life.index];
    slots.free.push_back(life.index);
}

}  // namespace Engine
