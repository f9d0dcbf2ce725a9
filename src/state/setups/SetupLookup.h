#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace ferrowind {

/// The first record with this key, or an empty record.
template <class Row, class Key>
const Row& FindSetupRow(const std::vector<Row>& rows, Key Row::*field, Key key) {
    static const Row empty{};
    const auto row = std::ranges::find(rows, key, field);
    return row == rows.end() ? empty : *row;
}

/// The name of a field as a content file spells it, given as a template argument: `SpriteSetup<..., "_icons", ...>`.
template <std::size_t N>
struct FieldName {
    // Implicit, so that a string literal can stand as the argument.
    constexpr FieldName(const char (&text)[N]) { std::copy_n(text, N, chars); }

    constexpr std::string_view View() const { return {chars, N - 1}; }

    char chars[N]{};
};

/// A setup table that gives each value of one key, an enumeration or a level, a sprite. The file holds the list `List`
/// of records, each of which names its value in the attribute `KeyField` and its sprite in `SpriteField`. A table
/// derives from this, names its file and its record, and asks `Find` under the lookup's own name:
///
///     struct TaskIconSetup : SpriteSetup<TASK_TYPE, "_icons", "TaskType", "SpriteTask"> {
///         static constexpr std::string_view kFile = "task_icons";
///         using TaskIcon = Row;
///         Sprite GetIconTask(TASK_TYPE taskType) const { return Find(taskType); }
///     };
template <class Key, FieldName List, FieldName KeyField, FieldName SpriteField>
struct SpriteSetup {
    struct Row {
        Key key{};
        Sprite sprite;

        void Describe(Fields& fields) {
            fields.Required(KeyField.View(), key);
            fields.Required(SpriteField.View(), sprite);
        }
    };

    void Describe(Fields& fields) { fields.Required(List.View(), rows); }

    /// The sprite of the first record with this key; no sprite when none has it.
    Sprite Find(Key key) const { return FindSetupRow(rows, &Row::key, key).sprite; }

    std::vector<Row> rows;
};

}  // namespace ferrowind
