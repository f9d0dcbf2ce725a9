#pragma once

#include <concepts>
#include <map>
#include <string>

#include "core/Context.h"
#include "core/save/DataHelper.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Numbers.h"

namespace ferrowind {

/// A number or an enumerator that a store holds in memory and writes through to one key of the save.
/// A saved 0 cannot be told from a key never written, so it loads as the start value; so does an unknown enumerator.
template <class T>
class SavedField {
public:
    explicit SavedField(std::string_view key, T start = {}) : _key(key), _start(start), _value(start) {}

    T Get() const { return _value; }

    void Set(T value) {
        _value = value;
        Write(value);
    }

    /// Integers stop at their limits.
    void Add(T amount) {
        if constexpr (std::integral<T>) {
            Set(SaturatingAdd(_value, amount));
        } else {
            Set(_value + amount);
        }
    }

    void Load() {
        const T saved = Read();
        _value = saved == T{} ? _start : saved;
    }

    /// Loads, but a key never written is given `first`.
    void LoadOrSet(T first) {
        _value = Read();
        if (_value == T{}) Set(first);
    }

    void Reset() { Set(_start); }

    /// Changes the save and leaves memory as it is.
    void Write(T value) const {
        if constexpr (std::floating_point<T>) {
            Context::DataHelper->SetDouble(_key, value);
        } else {
            Context::DataHelper->SetLong(_key, static_cast<std::int64_t>(value));
        }
    }

private:
    T Read() const {
        if constexpr (std::floating_point<T>) {
            return Context::DataHelper->GetDouble(_key);
        } else if constexpr (NamedEnum<T>) {
            return EnumFrom<T>(Context::DataHelper->GetLong(_key)).value_or(T{});
        } else {
            return Saturate<T>(Context::DataHelper->GetLong(_key));
        }
    }

    std::string _key;
    T _start;
    T _value;
};

using SavedLong = SavedField<std::int64_t>;
using SavedDouble = SavedField<double>;

/// A prefix followed by the enumerator's value in decimal.
template <NamedEnum E>
std::string KeyByValue(std::string_view prefix, E enumerator) {
    return std::string(prefix) + std::to_string(EnumValue(enumerator));
}

/// A prefix followed by the enumerator's name.
template <NamedEnum E>
std::string KeyByName(std::string_view prefix, E enumerator) {
    return std::string(prefix) + EnumName(enumerator);
}

/// A saved integer for each of some enumerators, keyed by value. Any other enumerator reads as 0 and ignores changes.
template <NamedEnum E>
class SavedLongs {
public:
    template <class Enumerators>
    SavedLongs(std::string_view prefix, const Enumerators& enumerators) {
        for (const E enumerator : enumerators) _values.emplace(enumerator, KeyByValue(prefix, enumerator));
    }

    std::int64_t Get(E enumerator) const { return _values.contains(enumerator) ? _values.at(enumerator).Get() : 0; }

    void Set(E enumerator, std::int64_t value) {
        if (_values.contains(enumerator)) _values.at(enumerator).Set(value);
    }

    void Load() {
        for (auto& [enumerator, value] : _values) value.Load();
    }

    void Reset() {
        for (auto& [enumerator, value] : _values) value.Reset();
    }

private:
    std::map<E, SavedLong> _values;
};

}  // namespace ferrowind
