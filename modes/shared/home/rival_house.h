#pragma once

#include <vector>

#include "engine/math/random.h"

namespace Shared {

/// Which of a rival's slots it begins with, so that its house looks lived in from the first second: three or four of
/// the slots near the door, and then others from anywhere, up to `total` in all.
template <class Slot>
std::vector<Slot> ChooseRivalSlots(std::vector<Slot> nearTheDoor, const std::vector<Slot>& further, int total) {
    std::vector<Slot> chosen;
    const auto take = [&](int count) {
        for (; count > 0 && !nearTheDoor.empty(); --count) {
            const auto picked = nearTheDoor.begin() + Engine::Random().Range(0, static_cast<int>(nearTheDoor.size()));
            chosen.push_back(*picked);
            nearTheDoor.erase(picked);
        }
    };
    take(Engine::Random().Range(3, 5));
    nearTheDoor.insert(nearTheDoor.end(), further.begin(), further.end());
    take(total - static_cast<int>(chosen.size()));
    return chosen;
}

}  // namespace Shared
