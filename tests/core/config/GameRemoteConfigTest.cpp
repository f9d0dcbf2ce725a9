#include "core/config/GameRemoteConfig.h"

#include <gmock/gmock.h>

namespace ferrowind {
namespace {

TEST(GameRemoteConfigTest, AnswersBeforeAndAfterAnyNumberOfInitialisations) {
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(GameRemoteConfig::GetConfigValue(RemoteConfigs::Inter_start_n), 151);
        EXPECT_EQ(GameRemoteConfig::GetConfigValue(RemoteConfigs::opening_start_type), 0);
        GameRemoteConfig::Initialize();
        EXPECT_THAT(GameRemoteConfig::eventsIds, testing::ElementsAre(0, 1));
    }
}

}  // namespace
}  // namespace ferrowind
