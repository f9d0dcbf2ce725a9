#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace ferrowind {

struct FieldValue;
struct SpriteInfo;

/// A picture made from `content/art/ID.svg`. Cheap to copy; its pixels are not touched until it is drawn.
class Sprite {
public:
    Sprite() = default;
    /// `icons/money`, or recoloured `machines/pump_body@jungle`. An unknown id is a logged error and no sprite.
    explicit Sprite(std::string_view id);

    static bool Exists(std::string_view id);

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Id() const;
    /// In canvas pixels, as drawn; zero for no sprite.
    Vec2 Size() const;
    const SpriteInfo* Info() const { return _info; }

private:
    const SpriteInfo* _info = nullptr;
};

void ReadField(Sprite& member, const FieldValue& value);

}  // namespace ferrowind
