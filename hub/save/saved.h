#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/platform/clock.h"
#include "engine/platform/store.h"
#include "hub/save/list_formats.h"

/// The way to read a save. All modes share one store, and many keys, so a stored value is outside input: whatever
/// it holds, these give something that the game can play with. No writer here flushes.
namespace Common::Saved {

/// Only a stored 1 is true.
bool Flag(std::string_view key, bool whenAbsent = false);
void SetFlag(std::string_view key, bool value);

/// For "d_s" and "d_c", whose absence some modes read as "held": false never creates the key.
void SetFlagUnlessAbsent(std::string_view key, bool value);

/// The nearest value in min..max.
int Int(std::string_view key, int fallback, int min, int max);

/// A counter, 0 when absent: never negative, and with room to count on.
int Count(std::string_view key);

/// The fallback when it is not finite, otherwise the nearest value in min..max.
float Float(std::string_view key, float fallback, float min, float max);

/// Money and scores: stored as an integer, a float or a text. Finite and never negative.
double Amount(std::string_view key, double fallback = 0);

/// As text that reads back exactly, whatever the device's locale.
void SetAmount(std::string_view key, double amount);

/// The same two forms, for amounts that are pieces of a longer text.
std::optional<double> ParseAmount(std::string_view text);
std::string AmountText(double amount);

/// The stored number, cut to the enumeration's width; the fallback when that is no member.
template <NamedEnum E>
E Enum(std::string_view key, E fallback) {
    const auto number = static_cast<std::underlying_type_t<E>>(Store::GetInt(key, static_cast<int>(fallback)));
    return EnumFromNumber<E>(number).value_or(fallback);
}

template <NamedEnum E>
void SetEnum(std::string_view key, E value) {
    Store::SetInt(key, static_cast<int>(value));
}

/// A list of integers, filled up with `padding` to at least `minLength`. A longer one stays as it is.
std::vector<int> List(std::string_view key, int minLength = 0, int padding = 0);

/// A list that every member of the enumeration can index.
template <NamedEnum E>
std::vector<int> LoadOrInitializeItemList(std::string_view key) {
    return List(key, EnumCount<E>());
}

/// A name that is safe to put on a label: one short line without markup. The fallback when nothing is left.
std::string Name(std::string_view key, std::string_view fallback);

/// An instant, stored as packed 100-nanosecond ticks since the year 1. Nothing when absent or unreadable.
std::optional<Clock::UtcTime> UtcTime(std::string_view key);
void SetUtcTime(std::string_view key, Clock::UtcTime time);

/// A local date and time, stored as "2025-01-06 12:00:00". Nothing when absent or unreadable.
std::optional<Clock::LocalTime> LocalTime(std::string_view key);
void SetLocalTime(std::string_view key, Clock::LocalTime time);

}  // namespace Common::Saved
