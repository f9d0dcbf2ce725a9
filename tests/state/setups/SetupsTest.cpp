/*
 * Checks the tables that map game values to sprites, names and colours. Most tests write a small
 * table as XML, have FillSetup read it into a table object and query that, so they don't depend on
 * the game's own data. The last test loads the real tables and checks that they cover the machines
 * and tasks in the game. A lookup that fails gives an empty result, not an error.
 */
#include "engine/content/Content.h"
#include "machines/catalogue/MachineUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "state/setups/BuildingsSetup.h"
#include "state/setups/ChestIconsSetup.h"
#include "state/setups/CostumeSetup.h"
#include "state/setups/FloorsSetup.h"
#include "state/setups/MachineSetup.h"
#include "state/setups/MainMachineSetup.h"
#include "state/setups/ModeMachineIcons.h"
#include "state/setups/PremiumIconSetup.h"
#include "state/setups/PrizeIconsSetup.h"
#include "state/setups/RobotsSetup.h"
#include "state/setups/SceneIconsSetup.h"
#include "state/setups/TaskIconSetup.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

// Supplies two real sprites and a way to build a table from a few lines of XML.
class SetupsTest : public GameTest {
protected:
    /// Fills a table from lists in which `{0}` and `{1}` stand for the two sprites.
    template <class Table>
    Table Read(std::string_view lists) const {
        // The prefix keeps the supplied table apart from the game's own file, which the last test
        // needs unchanged.
        const std::string name = "test_" + std::string(Table::kFile);
        // The list is not a compile-time constant, hence the runtime format. A literal brace in it
        // would have to be doubled.
        const std::string filled = fmt::format(fmt::runtime(lists), _first.Id(), _second.Id());
        // The text has to be supplied before FillSetup asks for it by name.
        Content::Supply("setups/" + name + ".xml", "<setup>" + filled + "</setup>");
        Table table;
        FillSetup(name, Fields::Of(table));
        return table;
    }

    // Takes the first two files found. With fewer than two, at() throws and the tests can't start.
    const Sprite _first{Content::List("art", ".svg").at(0)};
    const Sprite _second{Content::List("art", ".svg").at(1)};
};

TEST_F(SetupsTest, TheFirstRecordOfAKeyWinsAndAMissingKeyIsEmpty) {
    const auto tasks = Read<TaskIconSetup>(R"(<_icons><row TaskType="GET_MONEY" SpriteTask="{0}"/>
                                                      <row TaskType="GET_MONEY" SpriteTask="{1}"/></_icons>)");
    EXPECT_EQ(tasks.GetIconTask(TASK_TYPE::GET_MONEY), _first);
    // An empty sprite converts to false, which is how callers recognise a missing key.
    EXPECT_FALSE(tasks.GetIconTask(TASK_TYPE::GET_ENERGY));

    // A table that was never filled answers with an empty name and a fully transparent colour.
    const PrizeIconsSetup prizes;
    EXPECT_EQ(prizes.GetPrizeChestName(CHEST_PRIZE_TYPE::MONEY), "");
    EXPECT_EQ(prizes.GetPrizeChestColorRarity(CHEST_PRIZE_TYPE::MONEY), (Color{0, 0, 0, 0}));
}

TEST_F(SetupsTest, EachTableReadsItsRecords) {
    // Where a record holds two sprites, the second is asked for, which would reveal a getter that
    // returns the wrong field.
    EXPECT_EQ(Read<BuildingsSetup>(
                  R"(<_buildings><row BuildingType="PUMP" SpriteBuilding="{0}" SpriteAllBuilding="{1}"/></_buildings>)")
                  .GetSpriteAllBuilding(BUILDING_TYPE::PUMP),
              _second);
    EXPECT_EQ(
        Read<ChestIconsSetup>(R"(<_icons><row ChestType="RARE" Icon="{0}"/></_icons>)").GetIconChest(CHEST_TYPE::RARE),
        _first);
    EXPECT_EQ(Read<CostumeSetup>(R"(<_icons><row CostumeType="GOLD" BigIcon="{0}" MiniIcon="{1}"/></_icons>)")
                  .GetCostumeMiniIcon(COSTUME_TYPE::GOLD),
              _second);
    EXPECT_EQ(
        Read<MainMachineSetup>(R"(<_mashines><row LvlMachine="7" MiniIcon="{0}"/></_mashines>)").GetMachineIconMain(7),
        _first);
    // The record also names a location, but the lookup goes by product alone.
    EXPECT_EQ(
        Read<SceneIconsSetup>(R"(<_icons><row LocationType="SWAMP" ProductType="PRODUCT_C" Icon="{0}"/></_icons>)")
            .GetProductIcon(PRODUCT_TYPE::PRODUCT_C),
        _first);
    // This table and the next are checked through their rows directly.
    EXPECT_EQ(Read<ModeMachineIcons>(R"(<_icons><row Indexmachine="2" Icon="{0}"/></_icons>)").rows.at(0).key, 2);
    EXPECT_EQ(Read<PremiumIconSetup>(R"(<_icons><row PremiumType="VIP" Icon="{0}"/></_icons>)").rows.at(0).sprite,
              _first);
}

TEST_F(SetupsTest, ARobotMustMatchInSideAndType) {
    const auto robots = Read<RobotsSetup>(R"(<_robots><row SideRobot="FRONT" TypeRobot="FAST" SpriteRobot="{0}"/>
        <row SideRobot="LATERAL" TypeRobot="NORMAL" SpriteRobot="{1}"/></_robots>)");
    EXPECT_EQ(robots.GetSpriteRobot(SIDE::LATERAL, ROBOT_TYPE::NORMAL), _second);
    // FRONT occurs in one row and NORMAL in the other, but no single row has both, so there is no
    // match.
    EXPECT_FALSE(robots.GetSpriteRobot(SIDE::FRONT, ROBOT_TYPE::NORMAL));
}

TEST_F(SetupsTest, APositionOutsideItsListGivesNoSprite) {
    const auto floors = Read<FloorsSetup>(R"(<_levels><row SpriteFloor="{0}"/><row SpriteFloor="{1}"/></_levels>)");
    EXPECT_EQ(floors.GetSpriteFloor(1), _second);
    // With two entries the last position is 1, so 2 is the first one beyond the list.
    EXPECT_FALSE(floors.GetSpriteFloor(2));
    EXPECT_FALSE(floors.GetSpriteFloor(-1));

    // The machine's current generation, counted from 0, picks the icon from the list. DESERT_1
    // starts with the first icon, moves to the second after one step, and after two steps points
    // past the list of two. DESERT_7 has no row at all.
    const MachineSetup machines{{{MACHINE_SUB_TYPE::DESERT_1, {}, {_first, _second}}}};
    EXPECT_EQ(machines.GetMachineIconMain(MACHINE_SUB_TYPE::DESERT_1), _first);
    MachineUtils::ActivateNextGenerationSecondaryMachine(MACHINE_TYPE::MACHINE_DESERT_1a);
    EXPECT_EQ(machines.GetMachineIconMain(MACHINE_SUB_TYPE::DESERT_1), _second);
    MachineUtils::ActivateNextGenerationSecondaryMachine(MACHINE_TYPE::MACHINE_DESERT_1b);
    EXPECT_FALSE(machines.GetMachineIconMain(MACHINE_SUB_TYPE::DESERT_1));
    EXPECT_FALSE(machines.GetMachineIconMain(MACHINE_SUB_TYPE::DESERT_7));
}

TEST_F(SetupsTest, TheGamesOwnTablesPictureEveryMachineTaskAndTaskReward) {
    // The namespace is needed because the test base class in GoogleTest has a member called Setup,
    // which would be found first.
    const MachineSetup& machines = ferrowind::Setup<MachineSetup>::Get();
    for (const SecondaryMachine& machine : DefaultMachineCatalogue()) {
        // Main machines have a table of their own, looked up by level.
        if (machine.IsMain()) continue;
        const auto& row =
            FindSetupRow(machines._machines, &MachineSetup::Machine::MachineSubType, machine.GetSubType());
        // Generations count from 0, so the list must be longer than the generation: generation 2
        // needs three icons.
        EXPECT_GT(std::ssize(row.MiniIcon), machine.GetGeneration()) << EnumName(machine.GetMachineType());
    }

    const PrizeIconsSetup& prizes = ferrowind::Setup<PrizeIconsSetup>::Get();
    // The task is copied on purpose, because AppendLVL below advances it and must not change the
    // list.
    for (Task task : TasksUtils::GetTaskList()) {
        SCOPED_TRACE(task.GetDescription());
        EXPECT_TRUE(ferrowind::Setup<TaskIconSetup>::Get().GetIconTask(task.GetTaskType()));
        // Walks through the levels until the task is no longer active, as the rewards can differ
        // from level to level.
        for (; task.IsTaskActive(); task.AppendLVL()) {
            EXPECT_TRUE(prizes.GetPrizeSmallIcon(task.GetReward1Type()));
            EXPECT_TRUE(prizes.GetPrizeSmallIcon(task.GetRewardVIPType()));
        }
    }
}

}  // namespace
}  // namespace ferrowind
