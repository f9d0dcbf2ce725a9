#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/NamedEnum.h"

namespace ferrowind {

class Fields;

NAMED_ENUM(Achievement, FASHIONISTA = 0, PEACEFUL_ATOM = 1, FAMOUS_MINER = 2, BUSINESSMAN = 3, CORPORATION_GIANT = 4,
           MECHANIC = 5, LARGE_FLEET = 6, COLLECTOR = 7, URANIUM_MINER = 8, EQUIPMENT_PRODUCER = 9)

NAMED_ENUM(Leaderboard, RICHEST_PLAYERS = 0, COLLECTOR = 1)

/// What the platform's game services call our achievements and leaderboards. Each platform ships its own file.
struct SocialContainer {
    template <class Key>
    struct Entry {
        void Describe(Fields& fields);

        Key key{};
        std::string id;
    };

    static constexpr std::string_view kFile = "game_services";

    /// Empty for one that the file leaves out.
    static std::string IdentifierOf(Achievement achievement);
    static std::string IdentifierOf(Leaderboard leaderboard);

    void Describe(Fields& fields);

    std::vector<Entry<Achievement>> AchievementsContainer;
    std::vector<Entry<Leaderboard>> LeaderboardsContainer;
};

}  // namespace ferrowind
