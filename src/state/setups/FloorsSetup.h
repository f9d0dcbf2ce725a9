#pragma once

#include <cstdint>

#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"

namespace ferrowind {

/// The picture of each tower floor, from the ground floor up.
struct FloorsSetup {
    static constexpr std::string_view kFile = "floors";

    struct TowerLevel {
        Sprite SpriteFloor;

        void Describe(Fields& fields) { fields.Required("SpriteFloor", SpriteFloor); }
    };

    void Describe(Fields& fields) { fields.Required("_levels", _levels); }

    /// No sprite for a floor that the list lacks.
    Sprite GetSpriteFloor(std::int64_t indexLevel) const {
        const auto index = static_cast<std::size_t>(indexLevel);
        return index < _levels.size() ? _levels[index].SpriteFloor : Sprite();
    }

    std::vector<TowerLevel> _levels;
};

}  // namespace ferrowind
