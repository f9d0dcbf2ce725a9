/*
 * Maps each location to the scene that shows it, at compile time if the argument is constant. A
 * scene name need not match its enumerator: `TOWNCITY` gives "tower".
 */
#pragma once

#include <string_view>

#include "state/map/LocationTypes.h"

namespace ferrowind {

/// The name of a location's scene; empty for one that has none.
constexpr std::string_view SceneOf(LOCATION_TYPE location) {
    using enum LOCATION_TYPE;
    switch (location) {
        case ALASKA: return "alaska";
        case ASTEROID: return "asteroid";
        case CAVE: return "cave";
        case CITY: return "city";
        case DESERT: return "desert";
        case JUNGLE: return "jungle";
        case LABORATORY: return "laboratory";
        case MAP: return "map";
        case MINE: return "mine";
        case MOON: return "moon";
        case NUCLEAR: return "nuclear";
        case OCEAN: return "ocean";
        case SWAMP: return "swamp";
        case TOWNCITY: return "tower";
        case VOLCANO: return "volcano";
        case WINTER: return "winter";
        // Callers must allow for an empty name here, as for `SAVANA`, which has no case.
        default: return {};
    }
}

}  // namespace ferrowind
