/*
 * Finds a robot's picture by side and type together, so the content needs one row for each pair in
 * use.
 */
#pragma once

#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"
#include "state/tower/TowerTypes.h"

namespace ferrowind {

/// The pictures of the tower's builder robots.
struct RobotsSetup {
    static constexpr std::string_view kFile = "robots";

    struct Robots {
        SIDE SideRobot{};
        ROBOT_TYPE TypeRobot{};
        Sprite SpriteRobot;

        void Describe(Fields& fields) {
            fields.Required("SideRobot", SideRobot);
            fields.Required("TypeRobot", TypeRobot);
            fields.Required("SpriteRobot", SpriteRobot);
        }
    };

    void Describe(Fields& fields) { fields.Required("_robots", _robots); }

    Sprite GetSpriteRobot(SIDE side, ROBOT_TYPE type) const {
        for (const Robots& robot : _robots) {
            // Both must match, and the first such row wins; a later duplicate is never reached.
            if (robot.SideRobot == side && robot.TypeRobot == type) return robot.SpriteRobot;
        }
        // A pair without a row gives an empty sprite.
        return {};
    }

    std::vector<Robots> _robots;
};

}  // namespace ferrowind
