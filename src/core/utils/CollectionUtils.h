#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/base/NamedEnum.h"
#include "engine/base/Random.h"

namespace ferrowind {

template <class T1, class T2>
struct MutableTuple {
    T1 Item1;
    T2 Item2;
};

namespace CollectionUtils {

template <class Map, class Key>
typename Map::mapped_type GetOrDefault(const Map& dict, const Key& key) {
    const auto entry = dict.find(key);
    return entry != dict.end() ? entry->second : typename Map::mapped_type{};
}

/// An element from `minIndex` up to but not including `maxIndex`; a negative `maxIndex` means to the end.
/// Throws `std::out_of_range` when the draw falls outside the collection, as it does for an empty one.
template <class Collection>
auto Random(const Collection& collection, int minIndex = 0, int maxIndex = -1) {
    const auto count = static_cast<int>(std::size(collection));
    const int index = ferrowind::Random::Range(std::max(minIndex, 0), maxIndex < 0 ? count : maxIndex);
    if (index >= count) throw std::out_of_range("Drew an index outside the collection");
    return *std::next(std::begin(collection), index);
}

template <NamedEnum E>
const std::vector<E>& Values() {
    return EnumValues<E>();
}

/// Each declared name has the same chance.
template <NamedEnum E>
E Random() {
    return Random(Values<E>());
}

template <class T>
std::vector<T> TakeLast(const std::vector<T>& list, int count) {
    return {list.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list)), list.end()};
}

}  // namespace CollectionUtils
}  // namespace ferrowind
