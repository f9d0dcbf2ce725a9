#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ferrowind {

struct FieldValue;

/// A handle to one of the sounds in `content/sounds/`, or to none. As a field it is checked when the content loads.
class Sound {
public:
    /// Empty when there is no such sound.
    static Sound Find(std::string_view name);

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Sound&) const = default;

    const std::string& Name() const { return _name; }
    double Duration() const { return _seconds; }
    std::filesystem::path File() const;

private:
    std::string _name;
    double _seconds = 0;
};

void ReadField(Sound& member, const FieldValue& value);

}  // namespace ferrowind
