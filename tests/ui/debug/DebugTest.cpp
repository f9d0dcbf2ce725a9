/*
 * Drives the cheats, the debug dialog and the sandbox scene, then reads the effect back from the
 * game state and the save. Buttons are pressed by their caption, as a person would, while the
 * remaining cheats are called directly. The checks centre on the edges: the largest 64-bit
 * balance, values a double cannot hold, and collections that are already complete.
 */
#include <limits>

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/mine/MineUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/chests/ChestUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/HubTest.h"
#include "ui/debug/Cheats.h"
#include "ui/debug/DebugDialog.h"
#include "ui/debug/Sandbox.h"

namespace ferrowind {
namespace {

using DebugTest = HubTest;

// Clicks whichever buttons under "actions" carry exactly this caption. A caption that matches
// nothing clicks nothing and raises no error, so a misspelt one only shows in the caller's next
// check.
void Press(const Dialog& panel, std::string_view caption) {
    for (Button* button : panel.GetNode().Find("actions")->GetAllInChildren<Button>()) {
        if (button->GetNode().GetInChildren<Label>()->Text() == caption) button->Click();
    }
}

TEST_F(DebugTest, DiamondsStopAtTheLargestNumber) {
    // The sum must stop at the limit of the 64-bit type instead of wrapping round to a negative
    // balance.
    Cheats::AppendDiamond(30);
    EXPECT_EQ(GameUtils::GetDiamond(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(DebugTest, ResettingTheDiamondsTakesTheWholeBalance) {
    const Ref panel = Hub().ShowDebugDialog();
    Step();
    // 9,007,199,254,740,993 is 2^53 + 1, which a double rounds to an even neighbour. A reset that
    // passed the balance through a double would leave a remainder here and at the maximum.
    for (const std::int64_t held :
         {std::int64_t{12'000}, std::int64_t{9'007'199'254'740'993}, std::numeric_limits<std::int64_t>::max()}) {
        // Adding the difference brings the balance to exactly the held value, whatever it was
        // before. From the second pass on it starts at 0, so the subtraction cannot overflow.
        GameUtils::AppendDiamond(held - GameUtils::GetDiamond(), false);
        Press(*panel, "Reset diamonds");
        EXPECT_EQ(GameUtils::GetDiamond(), 0) << held;
        // The saved value is checked as well, since a reset that only changed the balance in
        // memory would come undone on the next load.
        EXPECT_EQ(Save().GetLong("PlayerState.DIAMOND"), 0) << held;
    }
}

TEST_F(DebugTest, EachButtonAddsToItsOwnStock) {
    using Stock = std::function<double()>;
    const auto chests = [](CHEST_TYPE type) -> Stock { return std::bind_front(ChestUtils::GetCountChests, type); };
    const auto tools = [](MineGameToolType type) -> Stock { return std::bind_front(MineUtils::GetCountTools, type); };
    // Caption, reader and expected gain. The readers are stored uncalled because each has to run
    // once before and once after the press; their integer results become doubles.
    const std::tuple<std::string, Stock, double> buttons[] = {
        {"Normal chest", chests(CHEST_TYPE::NORMAL), 1},
        {"Unique chest", chests(CHEST_TYPE::UNIQUE), 1},
        {"Rare chest", chests(CHEST_TYPE::RARE), 1},
        {"Pickaxes +10", tools(MineGameToolType::PICK), 10},
        {"Dynamite +10", tools(MineGameToolType::DYNAMITE), 10},
        {"Bombs +10", tools(MineGameToolType::BOMB), 10},
        {"Diamonds +1e2", GameUtils::GetDiamond, 100},
        {"Experience +100", CharacterUtils::GetAccumulatedExperience, 100},
        {"Storage +1 level", EnergyUtils::GetLVLEnergyStorage, 1},
        {"Event products", [] { return GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_UNIQ); }, 1e60},
    };
    const Ref panel = Hub().ShowDebugDialog();
    Step();
    for (const auto& [caption, stock, gain] : buttons) {
        const double before = stock();
        Press(*panel, caption);
        // Comparing the difference keeps the test independent of the starting stock. With 1e60 a
        // small earlier stock vanishes in the rounding, so the equality still holds.
        EXPECT_EQ(stock() - before, gain) << caption;
    }
}

TEST_F(DebugTest, OpeningTheMapLeavesOneJunglePlaceToBuy) {
    Cheats::OpenLocations();
    EXPECT_EQ(MapUtils::GetLocationState(LOCATION_TYPE::WINTER), LOCATION_STATE::OPEN);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_PLACE::PLACE_SWAMP_09), MACHINE_PLACE_STATE::UNLOCKED);
    // The two jungle checks mark the border of what the cheat opens: place 01 is unlocked and
    // place 02 stays closed.
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_PLACE::PLACE_JUNGLE_01), MACHINE_PLACE_STATE::UNLOCKED);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_PLACE::PLACE_JUNGLE_02), MACHINE_PLACE_STATE::CLOSED);
}

TEST_F(DebugTest, AWholeBlueprintHasNoPartToPresent) {
    Cheats::OpenAllCostumeButton();
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 72);
    // With the parts already found, this call must leave the dialog pool empty.
    DebugDialogAddPArt::AddPartMachine(CONSTRUCTOR_ITEM_TYPE::MAP_SWAMP);
    EXPECT_EQ(DialogPool().ChildCount(), 0);
    Cheats::LoseAllParts();
    EXPECT_EQ(ConstructorItemUtils::GetAllFoundParts(), 0);
}

TEST_F(DebugTest, TheSandboxPlaysWithoutTheWallet) {
    // One node carries the counter, the label and the controller, so Require on the sandbox
    // reaches the label directly.
    auto& sandbox = Make<TestSceneController>(R"(<node><GameDebug/><Image/><Label/><TestMoneyCounter/>
        <TestSceneController _testImg="." btnMoney="money"/><node name="money"><Button/></node></node>)");
    const double money = GameUtils::GetMoney();
    Click(sandbox, "money");
    EXPECT_EQ(Save().GetLong("MONEY"), 10);
    TestSceneController::Add20Money();
    EXPECT_EQ(sandbox.Require<Label>().Text(), "20$");
    EXPECT_EQ(GameUtils::GetMoney(), money);
    // A change in the real wallet sets the label back to "0$", although 20 was added in the
    // sandbox just before.
    GameUtils::AppendMoney(5, true);
    EXPECT_EQ(sandbox.Require<Label>().Text(), "0$");
}

}  // namespace
}  // namespace ferrowind
