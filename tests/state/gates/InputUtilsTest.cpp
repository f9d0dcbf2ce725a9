/*
 * Checks that a tap doesn't reach a button's handler while input is off and does once it is on
 * again.
 */
#include "state/gates/InputUtils.h"

#include "engine/ui/Button.h"
#include "support/PointerTest.h"

namespace ferrowind {
namespace {

using InputUtilsTest = PointerTest;

TEST_F(InputUtilsTest, AButtonHearsNoTapWhileInputIsOff) {
    Button& button = MakeUi<Button>(R"(<node size="100"><Button/></node>)");
    int clicks = 0;
    button.OnClick.Add(&button, [&clicks] { ++clicks; });

    InputUtils::EnableInput(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);

    InputUtils::EnableInput(true);
    Tap({0, 0});
    // The tap made earlier is lost, not delivered late.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ferrowind
