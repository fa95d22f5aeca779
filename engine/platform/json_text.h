#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A JSON object written member by member, in the order given: for values that a profile keeps as JSON text.
///
///     JsonObject().Add("target", std::vector{0, 2}).Text()  // {"target":[0,2]}
///
/// Adding a name again replaces its value in place.
class JsonObject {
public:
    JsonObject();
    JsonObject(JsonObject&&) noexcept;
    JsonObject& operator=(JsonObject&&) noexcept;
    ~JsonObject();

    JsonObject& Add(std::string_view name, int value);
    JsonObject& Add(std::string_view name, double value);  // a value that is not finite is written as null
    JsonObject& Add(std::string_view name, bool value);
    JsonObject& Add(std::string_view name, std::string_view value);
    JsonObject& Add(std::string_view name, const char* value) { return Add(name, std::string_view(value)); }
    JsonObject& Add(std::string_view name, std::span<const int> values);
    JsonObject& Add(std::string_view name, const JsonObject& value);

    /// Compact, with no blanks.
    std::string Text() const;

private:
    struct Value;
    std::unique_ptr<Value> value;
};

/// A list of integers as JSON text: [0,0,3].
std::string JsonIntList(std::span<const int> values);

/// Stored text read back. Nothing when it is not a JSON list of integers that fit, or an object with such a list under
/// `member`.
std::optional<std::vector<int>> ReadJsonIntList(std::string_view text);
std::optional<std::vector<int>> ReadJsonIntList(std::string_view text, std::string_view member);

}  // namespace Engine
