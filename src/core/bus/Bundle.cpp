/*
 * Holds the values in a map that the first write creates, so a bundle that was never set reads as
 * having no values.
 */
#include "core/bus/Bundle.h"

namespace ferrowind {

Bundle& Bundle::Set(BundleKeys key, std::any value) {
    InitData();
    (*_data)[key] = std::move(value);
    return *this;
}

void Bundle::InitData() {
    if (!_data) _data = std::make_shared<std::map<BundleKeys, std::any>>();
}

void Bundle::Clear() {
    // Empties the map itself, so copies that share it lose their values too.
    if (_data) _data->clear();
}

const std::any* Bundle::Find(BundleKeys key) const {
    if (!_data) return nullptr;
    const auto entry = _data->find(key);
    return entry != _data->end() ? &entry->second : nullptr;
}

}  // namespace ferrowind
