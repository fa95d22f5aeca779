/*
 * Keeps the layers' names for the run and builds masks from them. Set leaves a non-empty name on
 * one layer at most, so Find has a single answer, and Named relies on Find to turn names into
 * bits.
 */
#include "engine/scene/layer_mask.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/fault.h"
#include "engine/base/per_run.h"

namespace Engine {
namespace {

struct Names {
    std::array<std::string, LayerCount> names;
};

void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) throw Fault(fmt::format("there is no layer {}", layer));
}

}  // namespace

void LayerNames::Set(int layer, std::string_view name) {
    CheckLayer(layer);
    auto& names = PerRun<Names>().names;
    if (!name.empty()) {
        for (std::string& other : names) {
            if (other == name) other.clear();
        }
    }
    names[layer] = name;
}

int LayerNames::Find(std::string_view name) {
    // Unnamed layers hold an empty string, so without this an empty name would find the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = PerRun<Names>().names;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (names[layer] == name) return layer;
    }
    return -1;
}

const std::string& LayerNames::Of(int layer) {
    CheckLayer(layer);
    return PerRun<Names>().names[layer];
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names) {
        const int layer = LayerNames::Find(name);
        if (layer < 0) throw Fault(fmt::format("no layer is named \"{}\"", name));
        // Layers 0 and 3 together give 1 | 8 = 9.
        mask.bits |= 1u << layer;
    }
    return mask;
}

}  // namespace Engine
