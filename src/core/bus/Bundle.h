#pragma once

#include <any>
#include <map>
#include <memory>

#include "core/bus/MessengerKeys.h"

namespace ferrowind {

/// The values that travel with a broadcast. Copies made after the first `Set` share them.
class Bundle {
public:
    Bundle& Set(BundleKeys key, std::any value);

    /// The type's default for an absent key. Throws when the value was stored as any other type.
    template <class T>
    T Get(BundleKeys key) const {
        const std::any* value = Find(key);
        return value ? std::any_cast<T>(*value) : T{};
    }

    void Clear();

private:
    void InitData();
    const std::any* Find(BundleKeys key) const;

    std::shared_ptr<std::map<BundleKeys, std::any>> _data;
};

}  // namespace ferrowind
