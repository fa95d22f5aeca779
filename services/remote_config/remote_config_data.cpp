/*
 * Turns the configured texts into typed values and checks the list that holds them. `Read` loads
 * and validates the list but leaves `RemoteConfigDict` empty until `SetDefaultValue` runs. From
 * then on `SetValue` is the one place that writes a value, which keeps the text in the entry and
 * the typed value in the dictionary in step.
 */
#include "services/remote_config/remote_config_data.h"

#include <set>

#include "core/utils/extensions.h"
#include "engine/base/text.h"
#include "engine/platform/data.h"

namespace TessarGame::RemoteConfig {
namespace {

using ::Core::StringExtension::IsNullOrWhitespace;

// Accepts the two words alone, in any case: "TRUE" parses, while "1" and "yes" give nothing.
std::optional<bool> ParseBool(std::string_view text) {
    std::string word(text);
    // `std::tolower` is undefined for negative values, hence the cast through `unsigned char`.
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word == "true" || word == "false") return word == "true";
    return std::nullopt;
}

std::string ToText(const RemoteValue& value) {
    // Handled apart because `fmt` would write a bool in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& other) { return fmt::to_string(other); }, value);
}

}  // namespace

std::optional<RemoteValue> ParseRemoteValue(RemoteConfigType type, std::string_view text) {
    text = Trim(text);
    if (type == RemoteConfigType::STRING) return std::string(text);
    if (type == RemoteConfigType::BOOL) return ParseBool(text);
    // One leading plus is dropped, so "+5" reads as 5. "+-5" is passed on whole, since without its
    // plus it would read as -5.
    return ParseNumber<int>(text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text);
}

RemoteConfigEntry RemoteConfigEntry::Read(const Data& row) {
    return {row.Get<std::string>("key"), row.Get<RemoteConfigType>("type"), row.Get<std::string>("defaultValue")};
}

void RemoteConfigData::SetDefaultValue() {
    RemoteConfigDict.clear();
    for (auto& entry : RemoteConfigList) {
        if (auto parsed = ParseRemoteValue(entry.type, entry.defaultValue)) SetValue(entry, std::move(*parsed));
    }
}

void RemoteConfigData::SetValue(RemoteConfigEntry& entry, RemoteValue value) {
    // The text is made first, because the next line moves the value away.
    entry.value = ToText(value);
    RemoteConfigDict[entry.key] = std::move(value);
}

bool RemoteConfigData::IsValidRemoteConfigList(std::string& message) const {
    std::set<std::string_view> keys;
    // Gives the first fault of an entry, or an empty text. The key is inserted last, as a side
    // effect of the duplicate check, so of two equal keys the later one is at fault. The set may
    // hold views because the list does not change meanwhile.
    const auto faultOf = [&](const RemoteConfigEntry& entry) -> std::string_view {
        if (IsNullOrWhitespace(entry.key) || IsNullOrWhitespace(entry.defaultValue)) {
            return "name or default value MUST NOT EMPTY";
        }
        if (!entry.IsValidDefaultValue()) return "default value IS INVALID";
        return keys.insert(entry.key).second ? "" : "Key is already existed";
    };

    message.clear();
    // Stops at the first message; a repeated key in third place gives "element 2 : Key is already
    // existed".
    for (std::size_t i = 0; i < RemoteConfigList.size() && message.empty(); ++i) {
        const auto fault = faultOf(RemoteConfigList[i]);
        if (!fault.empty()) message = fmt::format("element {} : {}", i, fault);
    }
    return message.empty();
}

RemoteConfigData RemoteConfigData::Read(const Data& record) {
    RemoteConfigData data{record.Get<bool>("isGetRemoteConfig"),
                          record.Get<std::vector<RemoteConfigEntry>>("RemoteConfigList")};
    if (std::string message; !data.IsValidRemoteConfigList(message)) record.Fail(message);
    return data;
}

}  // namespace TessarGame::RemoteConfig
