#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/namespaces.h"

namespace Engine {
class Data;
}

namespace TessarGame::RemoteConfig {

NAMED_ENUM(RemoteConfigType, int, BOOL, INT, STRING);

using RemoteValue = std::variant<bool, int, std::string>;

/// The text as a value of that type, whatever its case and the blanks around it.
std::optional<RemoteValue> ParseRemoteValue(RemoteConfigType type, std::string_view text);

struct RemoteConfigEntry {
    std::string key;
    RemoteConfigType type = RemoteConfigType::BOOL;
    std::string defaultValue;
    std::string value;  // the current one, as text

    bool IsValidDefaultValue() const { return ParseRemoteValue(type, defaultValue).has_value(); }
    static RemoteConfigEntry Read(const Data& row);
};

/// The keys that can be set remotely, with their defaults and current values.
struct RemoteConfigData {
    bool isGetRemoteConfig = false;  // off: the defaults are final
    std::vector<RemoteConfigEntry> RemoteConfigList;
    std::map<std::string, RemoteValue, std::less<>> RemoteConfigDict;

    /// Starts again from the defaults. A key whose default does not parse is left out.
    void SetDefaultValue();
    void SetValue(RemoteConfigEntry& entry, RemoteValue value);

    /// `message` tells of the first fault, or is emptied.
    bool IsValidRemoteConfigList(std::string& message) const;

    /// Rejects a list that is not valid.
    static RemoteConfigData Read(const Data& record);
};

}  // namespace TessarGame::RemoteConfig
