#pragma once

#include <algorithm>
#include <vector>

namespace ferrowind {

/// The first record with this key, or an empty record.
template <class Row, class Key>
const Row& FindSetupRow(const std::vector<Row>& rows, Key Row::*field, Key key) {
    static const Row empty{};
    const auto row = std::ranges::find(rows, key, field);
    return row == rows.end() ? empty : *row;
}

}  // namespace ferrowind
