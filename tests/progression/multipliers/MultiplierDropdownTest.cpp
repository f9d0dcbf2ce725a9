/*
 * Taps the multiplier controls through pointer input and checks which taps leave the list open.
 */
#include "core/bus/Messenger.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/HubTest.h"

namespace ferrowind {
namespace {

using MultiplierDropdownTest = HubTest;

TEST_F(MultiplierDropdownTest, OnlyAPressElsewhereClosesIt) {
    const Node& controls = Make(R"(<node template="hud/multipliers"/>)", &DialogPool());
    // The click message goes out while the pointer is still down, one frame after the press. The
    // answer is whether the list is open half a second after the release.
    const auto tap = [&](std::string_view name) {
        const Vec2 pixel = Camera::WorldToWindow(controls.Find(name)->Position());
        Input::PointerDown(pixel);
        Step();
        Messenger::Broadcast(MessengerKeys::CLICK_ON_SCREEN);
        Input::PointerUp(pixel);
        RunFor(0.5f);
        return controls.Find("multiplier_list")->Active();
    };
    RunFor(0.5f);

    EXPECT_TRUE(tap("multiplier_switch"));
    EXPECT_TRUE(tap("x4"));
    EXPECT_FALSE(tap("multiplier_switch"));
    EXPECT_TRUE(tap("multiplier_switch"));
    EXPECT_FALSE(tap("double_mining"));
}

}  // namespace
}  // namespace ferrowind
