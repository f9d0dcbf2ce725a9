#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>

namespace ferrowind {

/// The first row whose `field` equals `key`, or null.
template <class Table, class Field, class Key>
constexpr auto FindRow(Table& table, Field field, const Key& key) -> decltype(&*std::begin(table)) {
    const auto row = std::ranges::find(table, key, field);
    return row != std::end(table) ? &*row : nullptr;
}

/// The entry for `index` in a table that begins at index `first`, or `fallback` outside the table.
template <class Table>
constexpr auto EntryOr(const Table& table, std::int64_t index, std::ranges::range_value_t<Table> fallback,
                       std::int64_t first = 0) {
    const bool inside = index >= first && std::cmp_less(index - first, std::size(table));
    return inside ? table[index - first] : fallback;
}

}  // namespace ferrowind
