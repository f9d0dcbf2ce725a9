#pragma once

#include <string>
#include <string_view>

#include "app/Game.h"
#include "engine/base/Files.h"

namespace ferrowind {

/// The twelve scenes that a player can stand in.
inline constexpr std::string_view kLocationScenes[] = {
    "desert",   "jungle", "swamp",   "winter", "volcano",    "ocean",
    "asteroid", "map",    "nuclear", "tower",  "laboratory", "mine",
};

/// A returning player far into the game: consent given, the tutorial done, every location open, every machine place
/// filled with the last generation of its machine, the tower built high and the mine's plants standing. Nothing opens
/// by itself when a scene loads, so what is measured is the scene.
class LateGame {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrame = 1.0f / kFramesPerSecond;
    /// What `Enter` plays of a scene.
    static constexpr int kSettleFrames = 5 * kFramesPerSecond;

    LateGame();

    /// Leaves such a game saved in the folder, for the real game to open.
    static void Prepare(const std::filesystem::path& dataFolder);

    /// Loads the scene and plays it long enough for its machines, critters and effects to be under way.
    void Enter(std::string_view scene);
    /// A frame, with the energy kept full so that the machines never stop.
    void Step();

private:
    TemporaryFolder _folder;
    Game _game;
};

}  // namespace ferrowind
