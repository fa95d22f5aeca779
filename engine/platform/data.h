#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {

/// A value in a JSON file. Whatever is missing or of the wrong kind throws a `FatalFault` that names the file, the
/// row and the field.
///
///     struct RawSpeed {
///         int Level;
///         double Price;
///         static RawSpeed Read(const Data& row) { return {row.Get<int>("Level"), row.Get("Price", 0.0)}; }
///     };
///     auto rows = Data::Load("fendly/speeds.json").As<std::vector<RawSpeed>>();
class Data {
public:
    /// A file under data/.
    static Data Load(std::string_view file);

    /// JSON that is already in memory; `name` stands for the file in errors.
    static Data Parse(std::string_view json, std::string_view name);

    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;
    bool Has(std::string_view field) const;

    Data operator[](std::string_view field) const;
    std::vector<Data> Items() const;

    /// A record's fields, in the order of the file.
    std::vector<std::pair<std::string, Data>> Fields() const;
    std::vector<std::string> FieldNames() const;

    /// As a bool, a number, a string, a `Vec2` or `Vec3` (a list), a `Color` ("#rrggbb"), a named enumeration (by
    /// member name), a type with `static T Read(const Data&)`, or a vector of any of these.
    template <class T>
    T As() const;

    template <class T>
    T Get(std::string_view field) const {
        return (*this)[field].As<T>();
    }

    template <class T>
    T Get(std::string_view field, T fallback) const {
        return Has(field) ? Get<T>(field) : fallback;
    }

    /// Rejects this value for a reason of the caller's own.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct File;

    Data(std::shared_ptr<const File> file, const void* value) : file(std::move(file)), value(value) {}

    void Read(bool& out) const;
    void Read(double& out) const;
    void Read(std::string& out) const;
    void Read(Vec2& out) const;
    void Read(Vec3& out) const;
    void Read(Color& out) const;
    std::int64_t Integer() const;

    std::shared_ptr<const File> file;
    const void* value;  // the JSON library's node, kept out of this header
};

template <class T>
T Data::As() const {
    if constexpr (requires(T out) { Read(out); }) {
        T out{};
        Read(out);
        return out;
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(As<double>());
    } else if constexpr (std::integral<T>) {
        if (!std::in_range<T>(Integer())) Fail("the number is out of range");
        return static_cast<T>(Integer());
    } else if constexpr (NamedEnum<T>) {
        const auto name = As<std::string>();
        if (const auto member = EnumFromName<T>(name)) return *member;
        Fail(fmt::format("'{}' is not a known name", name));
    } else if constexpr (requires { T::Read(*this); }) {
        return T::Read(*this);
    } else {
        T list;
        for (const Data& item : Items()) list.push_back(item.As<typename T::value_type>());
        return list;
    }
}

}  // namespace Engine
