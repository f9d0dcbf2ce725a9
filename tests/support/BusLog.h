#pragma once

#include <initializer_list>
#include <vector>

#include "core/bus/Messenger.h"

namespace ferrowind {

/// Notes the broadcasts of some keys, in order, for as long as it lives.
class BusLog {
public:
    BusLog(std::initializer_list<MessengerKeys> keys) {
        for (const MessengerKeys key : keys) {
            Messenger::AddListener(key, _listening.Token(), [this, key] { _heard.push_back(key); });
        }
    }

    const std::vector<MessengerKeys>& Heard() const { return _heard; }

private:
    mutable std::vector<MessengerKeys> _heard;
    LifetimeSource _listening;
};

}  // namespace ferrowind
