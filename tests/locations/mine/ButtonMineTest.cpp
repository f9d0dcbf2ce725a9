/*
 * Clicks a mine button that is set to show a video but has no tool chosen, and requires the
 * recorded errors to be exactly one message about the missing tool type.
 */
#include "locations/mine/MineToolCreator.h"
#include "support/ExpectedErrors.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ButtonMineTest = GameTest;

TEST_F(ButtonMineTest, AVideoButtonSetUpForNoToolOnlyLogs) {
    ExpectedErrors errors;
    auto& button = Make<ButtonMine>(R"(<node><ButtonMine _mineButtonType="ADS_BUTTON" _mineToolType="NONE"/></node>)");
    Step();
    static_cast<PointerHandler&>(button).OnPointerClick({});
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("_mineToolType NOT INITIALIZED")));
}

}  // namespace
}  // namespace ferrowind
