/*
 * Small helpers that shuffle a list in place and test lists and texts for being empty.
 */
#pragma once

#include <iterator>
#include <string_view>
#include <utility>

#include "core/namespaces.h"
#include "engine/base/text.h"

namespace TessarGame::Core::Runtime::Extensions {

namespace ArrayAndListExtensions {

/// A cyclic shuffle: every item leaves its place.
template <class List>
void ShuffleList(List& list) {
    // `Range` leaves out its upper end, so item `i` swaps with an earlier one and not with itself.
    // Lists of no or one item skip the loop.
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        std::iter_swap(std::begin(list) + i, std::begin(list) + Random().Range(0, i));
    }
}

template <class Array>
void ShuffleArray(Array& array) {
    ShuffleList(array);
}

}  // namespace ArrayAndListExtensions

namespace IListExtensions {

template <class List>
bool IsNullOrEmpty(const List& list) {
    // A null pointer counts as empty; it is tested first, before the list is read.
    if constexpr (std::is_pointer_v<List>) {
        return !list || std::empty(*list);
    } else {
        return std::empty(list);
    }
}

}  // namespace IListExtensions

namespace StringExtension {

inline bool IsNullOrWhitespace(std::string_view text) {
    return Trim(text).empty();
}

}  // namespace StringExtension
}  // namespace TessarGame::Core::Runtime::Extensions
