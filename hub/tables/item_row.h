#pragma once

#include <any>
#include <concepts>

namespace Common {

/// The table row that an event is about: one of the hub's, or of a mode's own table. It holds a copy, so it may
/// outlive the table.
class ItemRow {
public:
    ItemRow() = default;

    template <class Row>
        requires(!std::same_as<Row, ItemRow> && !std::is_pointer_v<Row>)
    ItemRow(Row row) : row(std::move(row)) {}

    explicit operator bool() const { return row.has_value(); }

    /// Null when it is a row of another kind.
    template <class Row>
    const Row* As() const {
        return std::any_cast<Row>(&row);
    }

    template <std::equality_comparable Row>
    bool Is(const Row& other) const {
        return As<Row>() && *As<Row>() == other;
    }

private:
    std::any row;
};

}  // namespace Common
