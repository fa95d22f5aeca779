/*
 * Reads stored values defensively and writes them in forms that these readers accept. Each reader
 * parses what it finds, then limits it to a usable range or gives a fallback or nothing. Amounts,
 * instants and local times are written as text, flags as the integers 0 and 1. Writers change the
 * store without flushing, so the caller decides when to flush.
 */
#include "hub/save/saved.h"

#include <cstdio>

#include "engine/base/text.h"

namespace Common {
namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr sys_days FirstDay = year{1} / January / 1;
constexpr sys_days EndOfCalendar = year{10'000} / January / 1;
// SetUtcTime adds this bit and UtcTime masks it off, so both must use the same value.
constexpr std::int64_t UtcKind = std::int64_t{1} << 62;  // the bits below it are the ticks

constexpr int LongestName = 24;  // characters

double ValidAmount(double amount) {
    // NaN fails the comparison and becomes 0, like a negative amount. Infinity is cut to the
    // largest finite double.
    return amount > 0 ? std::min(amount, std::numeric_limits<double>::max()) : 0;
}

bool BeginsCharacter(unsigned char byte) {
    // In UTF-8 the continuation bytes have the form 10xxxxxx. A byte of another form begins a
    // character.
    return (byte & 0xc0) != 0x80;
}

}  // namespace

bool Saved::Flag(std::string_view key, bool whenAbsent) {
    return Store::GetInt(key, whenAbsent) == 1;
}

void Saved::SetFlag(std::string_view key, bool value) {
    Store::SetInt(key, value);
}

void Saved::SetFlagUnlessAbsent(std::string_view key, bool value) {
    // True is written in either case. False only replaces a value that exists, so an absent key
    // stays absent.
    if (value || Store::Has(key)) SetFlag(key, value);
}

int Saved::Int(std::string_view key, int fallback, int min, int max) {
    // std::clamp is undefined when its upper bound is below the lower one. With min 5 and max 3
    // the upper bound becomes 5, and so does the result.
    return std::clamp(Store::GetInt(key, fallback), min, std::max(min, max));
}

int Saved::Count(std::string_view key) {
    // With this limit the sum of two counts still fits an int.
    return Int(key, 0, 0, std::numeric_limits<int>::max() / 2);
}

float Saved::Float(std::string_view key, float fallback, float min, float max) {
    const float value = Store::GetFloat(key, fallback);
    // Tested first because clamp would let NaN through. The fallback is returned as it is, without
    // clamping.
    return std::isfinite(value) ? std::clamp(value, min, max) : fallback;
}

double Saved::Amount(std::string_view key, double fallback) {
    if (const auto amount = ParseAmount(Store::GetText(key))) return *amount;
    // The key may hold a number instead of text, so the entry's actual type is looked at.
    // Unreadable text matches neither numeric type and ends at the fallback.
    const auto stored = Store::All().find(key);
    if (stored == Store::All().end()) return fallback;
    if (const int* whole = std::get_if<int>(&stored->second)) return ValidAmount(*whole);
    const float* real = std::get_if<float>(&stored->second);
    return real && std::isfinite(*real) ? ValidAmount(*real) : fallback;
}

void Saved::SetAmount(std::string_view key, double amount) {
    Store::SetText(key, AmountText(amount));
}

std::optional<double> Saved::ParseAmount(std::string_view text) {
    const auto amount = ParseNumber<double>(text);
    return amount ? std::optional(ValidAmount(*amount)) : std::nullopt;
}

std::string Saved::AmountText(double amount) {
    return fmt::format("{}", ValidAmount(amount));
}

std::vector<int> Saved::List(std::string_view key, int minLength, int padding) {
    auto list = CommonPlayerPrefsExtension::GetListInt(key).value_or(std::vector<int>{});
    if (std::ssize(list) < minLength) list.resize(minLength, padding);
    return list;
}

std::string Saved::Name(std::string_view key, std::string_view fallback) {
    const std::string stored = Store::GetText(key);
    std::string name;
    int characters = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const unsigned char byte = stored[i];
        const auto tagEnd = byte == '<' ? stored.find('>', i) : std::string::npos;
        // Jumps to the closing bracket, so "<b>Tom</b>" gives "Tom". Without a closing bracket
        // only the "<" is dropped: "a<b" gives "ab".
        if (tagEnd != std::string::npos) i = tagEnd;
        if (byte == '<' || byte == '>' || byte < ' ') continue;
        // Counts on first bytes only, so the cut falls before the 25th character and never inside
        // a multi-byte one.
        if (BeginsCharacter(byte) && ++characters > LongestName) break;
        name += stored[i];
    }
    return std::string(Trim(name).empty() ? fallback : Trim(name));
}

std::optional<Clock::UtcTime> Saved::UtcTime(std::string_view key) {
    const auto packed = ParseNumber<std::int64_t>(Store::GetText(key));
    if (!packed) return std::nullopt;
    // The mask also clears the sign bit, so the ticks cannot be negative and only the upper end
    // needs a check.
    const Ticks ticks{*packed & (UtcKind - 1)};
    if (ticks >= EndOfCalendar - FirstDay) return std::nullopt;
    // Drops what is finer than a millisecond: 15,000 ticks are 1.5 ms and count as 1 ms.
    return FirstDay + floor<milliseconds>(ticks);
}

void Saved::SetUtcTime(std::string_view key, Clock::UtcTime time) {
    CommonPlayerPrefsExtension::SetLong(key, Ticks(time - FirstDay).count() + UtcKind);
}

std::optional<Clock::LocalTime> Saved::LocalTime(std::string_view key) {
    const std::string text = Store::GetText(key);
    unsigned y, mo, d, h, mi, s;
    char more;
    // The final %c catches trailing text. Exactly 6 means that all six numbers were read and
    // nothing followed them.
    if (std::sscanf(text.c_str(), "%4u-%2u-%2u %2u:%2u:%2u%c", &y, &mo, &d, &h, &mi, &s, &more) != 6) return {};
    // %u accepts a minus sign and wraps to a huge number, so the ranges are checked before the
    // narrower calendar types take the values.
    if (y > 9999 || mo > 12 || d > 31 || h > 23 || mi > 59 || s > 59) return {};
    const year_month_day date{year(y), month(mo), day(d)};
    // Rejects days that the month lacks, such as 2025-02-30, and a month or day of 0.
    if (!date.ok()) return {};
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

void Saved::SetLocalTime(std::string_view key, Clock::LocalTime time) {
    const year_month_day date{floor<days>(time)};
    const hh_mm_ss clock{time - floor<days>(time)};
    Store::SetText(key, fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                                    unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                                    clock.seconds().count()));
}

}  // namespace Common
