#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Numbers.h"

namespace ferrowind {

/// The value at `t`, from 0 to 1, along evenly spaced keys; `none` when there are no keys.
template <class T>
T SampleRamp(const std::vector<T>& keys, float t, const T& none) {
    if (keys.empty()) return none;
    const std::size_t last = keys.size() - 1;
    const float position = Clamp01(t) * static_cast<float>(last);
    const auto index = Saturate<std::size_t>(position);
    return Lerp(keys[index], keys[std::min(index + 1, last)], position - static_cast<float>(index));
}

}  // namespace ferrowind
