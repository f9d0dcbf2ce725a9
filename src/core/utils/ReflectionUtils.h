#pragma once

#include <stdexcept>

#include "engine/base/NamedEnum.h"

namespace ferrowind::ReflectionUtils {

/// An attribute type lists what it is attached to in `kAttached`, a table of enumerator and attribute pairs.
/// Null when the enumerator has none. Throws when it has several, or when the value names no enumerator.
template <class Attribute, NamedEnum E>
const Attribute* GetAttribute(E e) {
    if (!EnumFrom<E>(EnumValue(e))) throw std::invalid_argument("No enumerator has the value " + EnumName(e));
    const Attribute* found = nullptr;
    for (const auto& [enumerator, attribute] : Attribute::kAttached) {
        if (enumerator != e) continue;
        if (found) throw std::logic_error(EnumName(e) + " has more than one such attribute");
        found = &attribute;
    }
    return found;
}

}  // namespace ferrowind::ReflectionUtils
