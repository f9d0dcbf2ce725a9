#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ferrowind {

/// A social network's record of what happens in the game.
class AppEvents {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AppEvents() = default;

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogEvent(std::string_view name, float valueToSum, const Parameters& parameters) = 0;
};

}  // namespace ferrowind
