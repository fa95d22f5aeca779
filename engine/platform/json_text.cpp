/*
 * Writes small JSON texts and reads lists of integers back from them. Writing fills an ordered
 * tree that Text prints; reading parses without exceptions and answers with nothing when the text
 * is malformed or does not fit. The JSON library's types stay inside this file.
 */
#include "engine/platform/json_text.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

std::optional<std::vector<int>> IntList(const Json& list) {
    // One unfit item rejects the whole list, while an empty list is valid and gives an empty
    // vector.
    if (!list.is_array()) return std::nullopt;
    std::vector<int> values;
    values.reserve(list.size());
    for (const Json& item : list) {
        if (!item.is_number_integer()) return std::nullopt;
        const auto number = item.get<std::int64_t>();
        // Large unsigned values need a test of their own, because they wrap when read as signed:
        // 18446744073709551615 would come out as -1 and pass the range test below.
        if (item.is_number_unsigned() && item.get<std::uint64_t>() > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        if (!std::in_range<int>(number)) return std::nullopt;
        values.push_back(static_cast<int>(number));
    }
    return values;
}

Json Parsed(std::string_view text) {
    // Callers need no extra test for this: a discarded value is neither an array nor an object, so
    // their kind checks turn it away.
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);  // discarded when malformed
}

}  // namespace

struct JsonObject::Value {
    // Starts as an object, since a default Json is null: with nothing added, Text gives {}.
    Json json = Json::object();
};

// These are defined here because the unique_ptr needs the complete Value to delete it. A
// JsonObject that has been moved from holds null, so it may only be assigned to or destroyed, not
// added to or printed.
JsonObject::JsonObject() : value(std::make_unique<Value>()) {}
JsonObject::JsonObject(JsonObject&&) noexcept = default;
JsonObject& JsonObject::operator=(JsonObject&&) noexcept = default;
JsonObject::~JsonObject() = default;

JsonObject& JsonObject::Add(std::string_view name, int number) {
    value->json[std::string(name)] = number;
    return *this;
}

JsonObject& JsonObject::Add(std::string_view name, double number) {
    // JSON has no way to write NaN or infinity.
    value->json[std::string(name)] = std::isfinite(number) ? Json(number) : Json(nullptr);
    return *this;
}

JsonObject& JsonObject::Add(std::string_view name, bool flag) {
    value->json[std::string(name)] = flag;
    return *this;
}

JsonObject& JsonObject::Add(std::string_view name, std::string_view text) {
    value->json[std::string(name)] = std::string(text);
    return *this;
}

JsonObject& JsonObject::Add(std::string_view name, std::span<const int> values) {
    value->json[std::string(name)] = Json(std::vector<int>(values.begin(), values.end()));
    return *this;
}

JsonObject& JsonObject::Add(std::string_view name, const JsonObject& object) {
    // The tree is copied, so later additions to `object` do not show up here.
    value->json[std::string(name)] = object.value->json;
    return *this;
}

std::string JsonObject::Text() const {
    // Text that is not valid UTF-8 is written with replacement characters rather than refused.
    return value->json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string JsonIntList(std::span<const int> values) {
    return Json(std::vector<int>(values.begin(), values.end())).dump();
}

std::optional<std::vector<int>> ReadJsonIntList(std::string_view text) {
    return IntList(Parsed(text));
}

std::optional<std::vector<int>> ReadJsonIntList(std::string_view text, std::string_view member) {
    const Json json = Parsed(text);
    if (!json.is_object()) return std::nullopt;
    const auto found = json.find(std::string(member));
    // A missing member and one that is not a fitting list give the same answer, so a caller cannot
    // tell them apart.
    return found == json.end() ? std::nullopt : IntList(*found);
}

}  // namespace Engine
