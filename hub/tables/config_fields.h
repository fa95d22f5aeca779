#pragma once

#include <map>
#include <string_view>

#include "engine/base/named_enum.h"
#include "engine/platform/data.h"

// Reading a mode's settings file into a settings struct whose defaults stand where the file is silent.
namespace Common::ConfigFields {

/// The field if the file has it, else the value as it stands.
template <class T>
void Read(const Data& file, std::string_view field, T& value) {
    value = file.Get(field, value);
}

/// Seconds, counts, factors and distances: never below 0.
template <class T>
void ReadAmount(const Data& file, std::string_view field, T& value) {
    Read(file, field, value);
    if (value < 0) file[field].Fail("is below 0");
}

/// A map keyed by member names, as {"Fox": 2}; an unknown name stops the load.
template <NamedEnum Key, class Value>
void ReadMap(const Data& file, std::string_view field, std::map<Key, Value>& map, auto readValue) {
    if (!file.Has(field)) return;
    for (const auto& [name, value] : file[field].Fields()) {
        const auto key = EnumFromName<Key>(name);
        if (!key) value.Fail(fmt::format("'{}' is not a known name", name));
        map[*key] = readValue(value);
    }
}

}  // namespace Common::ConfigFields
