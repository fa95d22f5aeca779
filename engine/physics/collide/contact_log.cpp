#include "engine/physics/collide/contact_log.h"

namespace Engine::Collide {
namespace {

/// A controller moves once a frame, and a long frame has several steps: a touch must outlast them.
constexpr int StepsUntilParted = 7;

}  // namespace

void ContactLog::Note(const Proxy& mover, const Proxy& other, Vec3 point, Vec3 normal) {
    const bool isNew = stepsSinceTouch.insert_or_assign(std::minmax(mover.serial, other.serial), 0).second;
    if (isNew) begun.push_back({mover.collider, {other.collider, point, normal}});
}

std::vector<ContactLog::Entry> ContactLog::TakeBegun() {
    for (auto& [pair, steps] : stepsSinceTouch) ++steps;
    std::erase_if(stepsSinceTouch, [](const auto& touch) { return touch.second > StepsUntilParted; });
    return std::exchange(begun, {});
}

}  // namespace Engine::Collide
