/*
 * Follows a reward item made from markup through its flight: the reset start, the overshoot and
 * its removal.
 */
#include "progression/rewards/RewardItem.h"

#include "support/EngineTest.h"

namespace ferrowind {
namespace {

using RewardItemTest = EngineTest;

TEST_F(RewardItemTest, SwingsPastItsTargetAndIsGoneOnArrival) {
    const Ref item = &Make<RewardItem>(R"(<node at="1 1"><RewardItem rewardType="MONEY"/></node>)");
    EXPECT_EQ(item->GetNode().Position(), Vec2{});

    item->MoveToTarget({3, 4});
    RunFor(0.85f);
    // From (0, 0) to (3, 4) is 5 units; a fifth of that, 1, is expected beyond x = 3.
    EXPECT_NEAR(item->GetNode().Position().x, 3 + 5.0 / 5, 0.01);
    EXPECT_NEAR(item->GetNode().Position().y, 2.5, 0.1);
    RunFor(0.6f);
    EXPECT_FALSE(item);
}

}  // namespace
}  // namespace ferrowind
