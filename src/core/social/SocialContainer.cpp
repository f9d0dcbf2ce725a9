/*
 * Finds the platform's identifier for an achievement or a leaderboard in the tables that Setup
 * supplies. Both overloads of IdentifierOf share one linear search, and Describe makes both
 * tables, and the key and id of each entry, required.
 */
#include "core/social/SocialContainer.h"

#include <algorithm>

#include "engine/content/Setup.h"

namespace ferrowind {
namespace {

template <class Key>
std::string Find(const std::vector<SocialContainer::Entry<Key>>& entries, Key key) {
    // The first entry with the key wins; a duplicate further down is not reached.
    const auto entry = std::ranges::find(entries, key, &SocialContainer::Entry<Key>::key);
    return entry != entries.end() ? entry->id : "";
}

}  // namespace

template <class Key>
void SocialContainer::Entry<Key>::Describe(Fields& fields) {
    fields.Required("key", key);
    fields.Required("id", id);
}

void SocialContainer::Describe(Fields& fields) {
    fields.Required("AchievementsContainer", AchievementsContainer);
    fields.Required("LeaderboardsContainer", LeaderboardsContainer);
}

std::string SocialContainer::IdentifierOf(Achievement achievement) {
    return Find(Setup<SocialContainer>::Get().AchievementsContainer, achievement);
}

std::string SocialContainer::IdentifierOf(Leaderboard leaderboard) {
    return Find(Setup<SocialContainer>::Get().LeaderboardsContainer, leaderboard);
}

}  // namespace ferrowind
