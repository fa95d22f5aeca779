/*
 * Reads JSON into values that can name their own place in the file. Each one shares ownership of
 * the parsed file and points at a single node in it, so a child keeps the whole tree alive and no
 * node is copied. The tree is constant once parsed, which keeps those pointers valid and lets a
 * failure find its place by address.
 */
#include "engine/platform/data.h"

#include <nlohmann/json.hpp>

#include "engine/base/fault.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// The pointer must be to a node of this same ordered type, as those made in this file are.
const Json& Node(const void* value) {
    return *static_cast<const Json*>(value);
}

/// The way from `from` down to `target`, as ", row 3, field 'Price'". Only errors pay for the search.
std::optional<std::string> PlaceOf(const Json& target, const Json& from) {
    // Compares addresses, not values, since equal values may stand in many rows. An empty text
    // means found right here; nullopt means not in this branch. Each level puts its own step in
    // front on the way back, so a bad Price in the first row of a list gives ", row 0, field
    // 'Price'", counting from 0.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& entry : from.items()) {
        if (const auto rest = PlaceOf(target, entry.value())) {
            return from.is_array() ? fmt::format(", row {}{}", entry.key(), *rest)
                                   : fmt::format(", field '{}'{}", entry.key(), *rest);
        }
    }
    return std::nullopt;
}

template <class V>
V ReadVector(const Data& data) {
    const auto numbers = data.As<std::vector<float>>();
    // The count must match exactly: the copy below would write past the vector with more numbers
    // and leave components unset with fewer.
    if (std::ssize(numbers) != V::length()) data.Fail(fmt::format("expected {} numbers", V::length()));
    V vector;
    std::ranges::copy(numbers, &vector.x);
    return vector;
}

}  // namespace

// Name and tree stay together so that any value can report its file.
struct Data::File {
    std::string name;
    Json root;
};

Data Data::Load(std::string_view file) {
    const std::string name = fmt::format("data/{}", file);
    const auto json = ReadFile(AssetPath(name));
    if (!json) throw FatalFault(name + ": the file is missing or cannot be read");
    return Parse(*json, name);
}

Data Data::Parse(std::string_view json, std::string_view name) {
    try {
        // The tree is parsed into its final place on the heap before the address of its root is
        // taken; it does not move afterwards.
        const auto file = std::make_shared<const File>(std::string(name), Json::parse(json));
        return {file, &file->root};
    } catch (const Json::exception& error) {
        throw FatalFault(fmt::format("{}: {}", name, error.what()));
    }
}

bool Data::IsNumber() const {
    return Node(value).is_number();
}
bool Data::IsText() const {
    return Node(value).is_string();
}
bool Data::IsList() const {
    return Node(value).is_array();
}
bool Data::IsRecord() const {
    return Node(value).is_object();
}
bool Data::Has(std::string_view field) const {
    // False, not an error, for a value that is not a record. Get with a fallback then gives the
    // fallback, and operator[] reports the field as missing.
    return Node(value).contains(field);
}

Data Data::operator[](std::string_view field) const {
    if (!Has(field)) Fail(fmt::format("field '{}' is missing", field));
    return {file, &*Node(value).find(field)};
}

std::vector<Data> Data::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<Data> items;
    for (const Json& item : Node(value)) items.push_back({file, &item});
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Fields() const {
    if (!IsRecord()) Fail("expected a record");
    std::vector<std::pair<std::string, Data>> fields;
    // The pointer is to the node in the tree, not to the loop's own entry, which is gone after
    // each turn.
    for (const auto& field : Node(value).items()) fields.emplace_back(field.key(), Data(file, &field.value()));
    return fields;
}

std::vector<std::string> Data::FieldNames() const {
    std::vector<std::string> names;
    for (const auto& field : Fields()) names.push_back(field.first);
    return names;
}

void Data::Fail(std::string_view reason) const {
    throw FatalFault(fmt::format("{}{}: {}", file->name, PlaceOf(Node(value), file->root).value_or(""), reason));
}

void Data::Read(bool& out) const {
    // Strict: 0, 1 and "true" in quotes are refused.
    if (!Node(value).is_boolean()) Fail("expected true or false");
    out = Node(value).get<bool>();
}

void Data::Read(double& out) const {
    // Whole numbers pass too, so 3 reads as 3.0. Integer does not allow the reverse.
    if (!IsNumber()) Fail("expected a number");
    out = Node(value).get<double>();
}

void Data::Read(std::string& out) const {
    if (!IsText()) Fail("expected a text");
    out = Node(value).get<std::string>();
}

void Data::Read(Vec2& out) const {
    out = ReadVector<Vec2>(*this);
}
void Data::Read(Vec3& out) const {
    out = ReadVector<Vec3>(*this);
}

void Data::Read(Color& out) const {
    // A value that is not a text already fails in As, with that message instead of the one below.
    const auto color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour such as \"#ff8800\"");
    out = *color;
}

std::int64_t Data::Integer() const {
    // Goes by how the number is written: 3.0 is refused although it is whole.
    if (!Node(value).is_number_integer()) Fail("expected a whole number");
    return Node(value).get<std::int64_t>();
}

}  // namespace Engine
