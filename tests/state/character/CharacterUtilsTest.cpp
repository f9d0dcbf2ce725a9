/*
 * Checks the character's saved state: costumes and their parts, experience, level, name and VIP.
 * Changes are made through the setters or written straight into the save, and Restart then loads
 * them, which is where defaults are applied and VIP is worked out again.
 */
#include "state/character/CharacterUtils.h"

#include "progression/shop/PremiumPurchaseUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using CharacterUtilsTest = GameTest;
using enum COSTUME_TYPE;

TEST_F(CharacterUtilsTest, OnlyAnOpenCostumeCanBeWorn) {
    // Wearing a closed costume is ignored without an error, and BLUE stays on. The count of 2
    // below is BLUE and GOLD.
    CharacterUtils::SetCurrentCostume(GOLD);
    EXPECT_EQ(CharacterUtils::GetCurrentCostume(), BLUE);
    CharacterUtils::OpenCostume(GOLD);
    CharacterUtils::SetCurrentCostume(GOLD);
    Restart();
    EXPECT_EQ(CharacterUtils::GetCurrentCostume(), GOLD);
    EXPECT_EQ(CharacterUtils::GetOpenCostumesCount(), 2);
}

TEST_F(CharacterUtilsTest, ClosingTheCostumesTakesEffectAtTheNextLoad) {
    const BusLog bus{MessengerKeys::TASK_UPDATE};
    CharacterUtils::OpenAllCostume();
    EXPECT_EQ(bus.Heard().size(), 5);
    // Closing leaves the costumes in memory open. They all still read as open until the restart,
    // which brings back a single one.
    CharacterUtils::CloseAllCostume();
    EXPECT_TRUE(CharacterUtils::IsAllCostumesOpen());
    Restart();
    EXPECT_EQ(CharacterUtils::GetOpenCostumesCount(), 1);
}

TEST_F(CharacterUtilsTest, APartIsCollectedOnce) {
    using Part = COSTUME_PART;
    for (const Part part : {Part::HELMET, Part::CHEST, Part::HELMET}) CharacterUtils::AddCostumePart(WHITE, part);
    // The reference outlives the restart. The list is in order of collection before the load but
    // not after it, so nothing should depend on the order.
    const std::vector<Part>& parts = CharacterUtils::GetCostumeParts(WHITE);
    EXPECT_EQ(parts, (std::vector{Part::HELMET, Part::CHEST}));
    EXPECT_EQ(Save().GetLong("COSTUME_4_6"), 1);
    Restart();
    EXPECT_EQ(parts, (std::vector{Part::CHEST, Part::HELMET}));
}

TEST_F(CharacterUtilsTest, TheExperiencePoolAddsAndStopsAtZero) {
    CharacterUtils::SetAccumulatedExperience(20);
    // 20 less 50 stops at 0, and the next 5 make 5. Without the stop the pool would end at -25.
    CharacterUtils::SetAccumulatedExperience(-50);
    CharacterUtils::SetAccumulatedExperience(5);
    EXPECT_EQ(Save().GetLong("CHARACTER_ACCUMULATED_EXPERIENCE"), 5);
}

TEST_F(CharacterUtilsTest, NonsenseInTheSaveReadsAsTheDefaults) {
    Save().SetLong("CHARACTER_LVL", -3);
    Save().SetLong("CHARACTER_EXPERIENCE", -3);
    Save().SetLong("CURRENT_COSTUME_", 77);
    // An empty name counts as none, so the default name is read after the load.
    CharacterUtils::SetName("");
    Restart();
    EXPECT_EQ(CharacterUtils::GetLVL(), 1);
    EXPECT_EQ(CharacterUtils::GetExp(), 0);
    EXPECT_EQ(CharacterUtils::GetCurrentCostume(), BLUE);
    EXPECT_EQ(CharacterUtils::GetName(), "Higgs Boson");
    // The cast makes a value that matches no costume. Lookups must answer it with a closed state
    // and an empty list.
    EXPECT_EQ(CharacterUtils::GetCostumeState(COSTUME_TYPE{77}), COSTUME_STATE::CLOSED);
    EXPECT_TRUE(CharacterUtils::GetCostumeParts(COSTUME_TYPE{77}).empty());
}

TEST_F(CharacterUtilsTest, VipComesFromThePacksOwned) {
    // The flag alone lasts until the next load, which derives VIP from the packs owned.
    CharacterUtils::SetVIP(true);
    Restart();
    EXPECT_FALSE(CharacterUtils::GetVIP());
    PremiumPurchaseUtils::SetPurchased(PREMIUM_PURCHASE_TYPE::VIP, true);
    Restart();
    EXPECT_TRUE(CharacterUtils::GetVIP());
}

}  // namespace
}  // namespace ferrowind
