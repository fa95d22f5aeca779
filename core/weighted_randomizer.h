#pragma once

#include <algorithm>
#include <vector>

#include "core/namespaces.h"

namespace TessarGame::Core::Runtime::WeightedRandomization {

template <class T>
struct WeightedChance {
    T Value;
    int Weight = 0;
    float AdjustedWeight = 0;  // the weights up to and including this one
};

/// Draws one of its values from the shared random stream, each as often as its share of the weights.
template <class T>
class WeightedRandomizer {
public:
    /// `maxValue` only reserves room. A seed other than 0 reseeds the stream that the whole game shares.
    explicit WeightedRandomizer(int maxValue = 0, int seed = 0) {
        elementList.reserve(std::max(maxValue, 0));
        if (seed != 0) SeedRandom(seed);
    }

    /// There is no stream of its own to seed.
    void SetSeed(int /*seed*/) {}

    /// A value that is already there keeps its place.
    void AddOrUpdateValue(const T& value, int weight) {
        const auto entry = std::ranges::find(elementList, value, &WeightedChance<T>::Value);
        if (entry == elementList.end()) {
            elementList.push_back({value, weight});
        } else {
            entry->Weight = weight;
        }
        AdjustWeight();
    }

    /// `T{}` when nothing has any weight.
    T GetRandom() const {
        const auto drawn = static_cast<float>(Random().Range(0, totalWeight));
        for (const auto& entry : elementList) {
            if (drawn < entry.AdjustedWeight) return entry.Value;
        }
        return T{};
    }

    int GetWeight(const T& value) const {
        const auto* entry = TryGetValue(value);
        return entry ? entry->Weight : 0;
    }

    float GetPercent(const T& value) const {
        return totalWeight > 0 ? static_cast<float>(GetWeight(value)) / static_cast<float>(totalWeight) * 100 : 0;
    }

    /// The value's entry, or null.
    const WeightedChance<T>* TryGetValue(const T& value) const {
        const auto entry = std::ranges::find(elementList, value, &WeightedChance<T>::Value);
        return entry == elementList.end() ? nullptr : &*entry;
    }

    const std::vector<WeightedChance<T>>& ElementList() const { return elementList; }
    void ClearElementList() { elementList.clear(); }

    void AdjustWeight() {
        totalWeight = 0;
        for (auto& entry : elementList) entry.AdjustedWeight = static_cast<float>(totalWeight += entry.Weight);
    }

private:
    std::vector<WeightedChance<T>> elementList;
    int totalWeight = 0;
};

}  // namespace TessarGame::Core::Runtime::WeightedRandomization
