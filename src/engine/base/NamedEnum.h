#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a scoped enumeration, at namespace scope, whose names can be read at run time.
/// A value is a decimal literal, or is left out to follow the one before.
///
///     NAMED_ENUM(SIDE,
///         FRONT = 1,
///         LATERAL = 2)
#define NAMED_ENUM(Name, ...)                                           \
    enum class Name : int { __VA_ARGS__ };                              \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                            \
    }

namespace ferrowind {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

/// The names and values of one enumeration, in the order of declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;
    std::string NameOf(int value) const;

private:
    std::vector<Entry> _entries;
};

/// The first name declared for the value, or the number in decimal when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto* entry = EnumTable::Of<E>().Find(name);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

/// The enumerator with this value, if there is one: the way in for a number read from a save.
template <NamedEnum E>
std::optional<E> EnumFrom(long long value) {
    const auto narrow = static_cast<int>(value);
    return narrow == value && EnumTable::Of<E>().Find(narrow) ? std::optional(static_cast<E>(narrow)) : std::nullopt;
}

/// Every enumerator, in the order of declaration.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const auto& entry : EnumTable::Of<E>().Entries()) all.push_back(static_cast<E>(entry.value));
        return all;
    }();
    return values;
}

template <NamedEnum E>
constexpr int EnumValue(E value) {
    return static_cast<int>(value);
}

}  // namespace ferrowind
