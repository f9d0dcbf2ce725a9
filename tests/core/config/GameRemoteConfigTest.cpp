/*
 * Checks that the remote configuration gives its values with or without initialisation, and that
 * RemoteController waits until the analytics service is marked as initialised.
 */
#include "core/config/GameRemoteConfig.h"

#include <gmock/gmock.h>

#include "core/analytics/AnalyticsUtils.h"
#include "core/config/RemoteController.h"
#include "support/EngineTest.h"

namespace ferrowind {
namespace {

TEST(GameRemoteConfigTest, AnswersBeforeAndAfterAnyNumberOfInitialisations) {
    // The first round reads before any initialisation, the later ones after one and two. The ids
    // must stay at two entries, so initialising again may not append them once more.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(GameRemoteConfig::GetConfigValue(RemoteConfigs::Inter_start_n), 151);
        EXPECT_EQ(GameRemoteConfig::GetConfigValue(RemoteConfigs::opening_start_type), 0);
        GameRemoteConfig::Initialize();
        EXPECT_THAT(GameRemoteConfig::eventsIds, testing::ElementsAre(0, 1));
    }
}

using RemoteControllerTest = EngineTest;

TEST_F(RemoteControllerTest, WaitsForTheAnalyticsServiceToOfferItTheDefaults) {
    const auto& controller = Make<RemoteController>("<node><RemoteController/></node>");
    RunFor(3.5f);
    EXPECT_TRUE(controller.Waiting());
    AnalyticsUtils::Initialized = true;
    // The controller is given a second of frames to notice the flag.
    RunFor(1);
    EXPECT_FALSE(controller.Waiting());
    EXPECT_THAT(AnalyticsUtils::InitializeRemoteConfig(), testing::Contains(testing::Pair("Inter_interval_n", 121)));
}

}  // namespace
}  // namespace ferrowind
