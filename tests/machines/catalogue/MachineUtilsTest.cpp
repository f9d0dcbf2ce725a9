/*
 * Covers the machine catalogue and its saved progress: names and slots, loading, generations,
 * opening conditions, mining starts, the main machine's paid steps, event resets and the full
 * wipe. Tests change state through MachineUtils or write save keys directly, and several call
 * Restart to prove that the result comes back from the save and not just from memory. The records
 * are shared state, which StateAndLevel and TypesOf reduce to plain values for comparison.
 */
#include "machines/catalogue/MachineUtils.h"

#include "core/PlayerState.h"
#include "engine/base/Log.h"
#include "engine/content/Localization.h"
#include "progression/tasks/TasksUtils.h"
#include "state/map/LocationUtils.h"
#include "state/text/LetterCase.h"
#include "support/BusLog.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using enum MACHINE_TYPE;
using enum MACHINE_STATE;
using testing::ElementsAre;
using testing::IsEmpty;

class MachineUtilsTest : public GameTest {
protected:
    // Despite its name, GetSecondaryMachineOnPlace gives the machine's state. Pairing it with the
    // level makes one failed check show both.
    static std::pair<MACHINE_STATE, int> StateAndLevel(MACHINE_TYPE type) {
        return {MachineUtils::GetSecondaryMachineOnPlace(type), MachineUtils::GetMachineLVL(type)};
    }

    // Keeps the order of the list, so the ElementsAre checks below test the order as well as the
    // content. The pointers must not be null.
    static std::vector<MACHINE_TYPE> TypesOf(const std::vector<SecondaryMachine*>& machines) {
        std::vector<MACHINE_TYPE> types;
        for (const SecondaryMachine* machine : machines) types.push_back(machine->GetMachineType());
        return types;
    }

    static void PayMainSteps(int steps) {
        for (int step = 0; step < steps; ++step) MachineUtils::SetSubLevelMainMachine("test");
    }
};

TEST_F(MachineUtilsTest, EveryRecordSitsInTheSlotAndLocationThatItsNameSays) {
    int count = 0;
    for (const MACHINE_TYPE type : EnumValues<MACHINE_TYPE>()) {
        const SecondaryMachine* machine = MachineUtils::FindMachine(type);
        // Some enum values have no record, such as those of slot DESERT_7, and the main machine
        // does not follow the naming pattern.
        if (!machine || machine->IsMain()) continue;
        ++count;
        const std::string slot = EnumName(machine->GetSubType());
        // The generation, 0 to 2, picks the letter. For slot DESERT_1 and generation 1 this gives
        // MACHINE_DESERT_1b, and the next line expects MACHINE_DESERT_1c. The third generation has
        // no successor and names itself, hence "bcc".
        EXPECT_EQ(EnumName(type), "MACHINE_" + slot + "abc"[machine->GetGeneration()]);
        EXPECT_EQ(EnumName(machine->GetNextLVLMachineType()), "MACHINE_" + slot + "bcc"[machine->GetGeneration()]);
        EXPECT_THAT(slot, testing::StartsWith(EnumName(machine->GetLocation())));
    }
    // The total is 62 slots of three generations. Without it, records that went missing would
    // simply be skipped above and the test would still pass.
    EXPECT_EQ(count, 186);
}

TEST_F(MachineUtilsTest, ANewGameOwnsTheMainMachineAndTheFirstOfEachEvent) {
    EXPECT_EQ(StateAndLevel(MAIN_MACHINE_DESERT_001), std::pair(CLOSED, 1));
    EXPECT_THAT(TypesOf(MachineUtils::GetAllOpenSecondaryMachinesFromTask()),
                ElementsAre(MACHINE_OCEAN_1a, MACHINE_ASTEROID_1a));
    // The two event machines count as open although their level is still 0, and they use no
    // energy.
    EXPECT_EQ(MachineUtils::GetMachineLVL(MACHINE_OCEAN_1a), 0);
    EXPECT_EQ(MachineUtils::GetEnergyConsumption(), 0);
}

TEST_F(MachineUtilsTest, ASavedLevelCountsOnlyWithASavedState) {
    // The digits of the key name location, slot and generation, so 111 is MACHINE_DESERT_1a. The
    // four machines cover a state without a level, a level without a state, both together, and a
    // state number that is not known.
    Save().SetLong("SECONDARY_MACHINE_STATE_111", 6);
    Save().SetLong("SECONDARY_MACHINE_MINING_TYPE_111", 10);
    Save().SetLong("SECONDARY_MACHINE_LVL_121", 40);
    Save().SetLong("SECONDARY_MACHINE_STATE_131", 4);
    Save().SetLong("SECONDARY_MACHINE_LVL_131", 99);
    Save().SetLong("SECONDARY_MACHINE_STATE_141", 77);
    // The values were written behind the back of the loaded records, so only a reload makes them
    // count.
    Restart();

    // With a state but no saved level the machine starts at level 1. A level without a state is
    // dropped, and the unknown state 77 reads as CLOSED at level 0.
    EXPECT_EQ(StateAndLevel(MACHINE_DESERT_1a), std::pair(ACTIVE, 1));
    EXPECT_EQ(StateAndLevel(MACHINE_DESERT_2a), std::pair(CLOSED, 0));
    EXPECT_EQ(StateAndLevel(MACHINE_DESERT_3a), std::pair(BOUGHT, 99));
    EXPECT_EQ(StateAndLevel(MACHINE_DESERT_4a), std::pair(CLOSED, 0));
    EXPECT_EQ(MachineUtils::GetMachineMiningState(MACHINE_DESERT_1a), STATE_PASSIVE_MACHINE::AUTOMATIC);
    // No mining type was saved for this machine, so it falls back to HAND.
    EXPECT_EQ(MachineUtils::GetMachineMiningState(MACHINE_DESERT_3a), STATE_PASSIVE_MACHINE::HAND);
}

TEST_F(MachineUtilsTest, TheNextGenerationTakesOverItsSlotAtTheNextDisplayedLevel) {
    OwnMachine(MACHINE_JUNGLE_7a, 99);
    MachineUtils::ActivateNextGenerationSecondaryMachine(MACHINE_JUNGLE_7a);
    Restart();

    // The older generation keeps its level and stays BOUGHT; it is not cleared when the next one
    // takes over.
    EXPECT_EQ(StateAndLevel(MACHINE_JUNGLE_7a), std::pair(BOUGHT, 99));
    EXPECT_EQ(StateAndLevel(MACHINE_JUNGLE_7c), std::pair(CLOSED, 0));
    // The displayed level runs on across generations: after 99 levels of the first, the second
    // shows 100.
    EXPECT_EQ(MachineUtils::GetSecondaryMachine(MACHINE_JUNGLE_7b).GetDisplayedLVL(), 100);
    EXPECT_EQ(MachineUtils::GetCurrentMachineTypeBySubType(MACHINE_SUB_TYPE::JUNGLE_7), MACHINE_JUNGLE_7b);
    // A slot in which nothing is owned answers with its first generation.
    EXPECT_EQ(MachineUtils::GetCurrentMachineTypeBySubType(MACHINE_SUB_TYPE::JUNGLE_8), MACHINE_JUNGLE_8a);
}

TEST_F(MachineUtilsTest, TheUpgradeListsHoldOneMachineASlot) {
    OwnMachine(MACHINE_DESERT_1a, 99);
    MachineUtils::ActivateNextGenerationSecondaryMachine(MACHINE_DESERT_1a);
    // The slot's second generation stands in for the first, and DESERT_7 is missing because it has
    // no machine.
    EXPECT_THAT(TypesOf(MachineUtils::GetNextLevelSecondaryMachines(LOCATION_TYPE::DESERT)),
                ElementsAre(MACHINE_DESERT_1b, MACHINE_DESERT_2a, MACHINE_DESERT_3a, MACHINE_DESERT_4a,
                            MACHINE_DESERT_5a, MACHINE_DESERT_6a, MACHINE_DESERT_8a, MACHINE_DESERT_9a));

    OwnMachine(MACHINE_DESERT_2c, 1500);
    // One level past 1500 drops the machine out of the list, while 1500 itself is still listed.
    OwnMachine(MACHINE_DESERT_3c, 1501);
    EXPECT_THAT(TypesOf(MachineUtils::GetAllOpenSecondaryMachines(LOCATION_TYPE::DESERT)),
                ElementsAre(MACHINE_DESERT_1b, MACHINE_DESERT_2c));
}

TEST_F(MachineUtilsTest, TheSlotWithoutAMachineAnswersNeutrallyAndChangesNothing) {
    // The log has to exist before the two calls below, which must not send either message.
    const BusLog bus{MessengerKeys::BUY_MACHINE, MessengerKeys::MACHINE_PLACE_CHANGED};
    OwnMachine(MACHINE_DESERT_7b, 5);
    MachineUtils::ActivateNextGenerationSecondaryMachine(MACHINE_DESERT_7a);

    EXPECT_THAT(bus.Heard(), IsEmpty());
    EXPECT_EQ(StateAndLevel(MACHINE_DESERT_7b), std::pair(CLOSED, 0));
    // A lookup that finds no record must not change another one instead, so the main machine is
    // checked as well.
    EXPECT_EQ(StateAndLevel(MAIN_MACHINE_DESERT_001), std::pair(CLOSED, 1));
    EXPECT_EQ(MachineUtils::GetCurrentMachineTypeBySubType(MACHINE_SUB_TYPE::DESERT_7), NONE);
    EXPECT_EQ(MachineUtils::GetMachineNameBySubType(MACHINE_SUB_TYPE::DESERT_7), "");
    EXPECT_EQ(MachineUtils::GetAdditionalLevelValues(MACHINE_DESERT_7c), 0);
    EXPECT_EQ(MachineUtils::GetMachineFilling(MACHINE_DESERT_7a, 5, 10), 0);
    // The speed answers 1 where the other numbers answer 0.
    EXPECT_EQ(MachineUtils::GetFillingSpeed(MACHINE_DESERT_7a, 5), 1);
    EXPECT_EQ(MachineUtils::GetMachineEnergyConsumption(MACHINE_DESERT_7a, 5), 0);
}

TEST_F(MachineUtilsTest, AClosedPlaceNamesTheMachineThatOpensIt) {
    // Which term is asked for matters here, not whether it has a text.
    const Log::ErrorWatch missingTexts([](const std::string&) {});
    // Only the machine's name is put in capitals. The " 2 lvl" suffix is appended afterwards, and
    // the text for PLACE_SWAMP_09 is compared as translated.
    const auto name = [](const char* term) { return ToUpper(Localization::Translate(term)); };
    const std::pair<MACHINE_PLACE, std::string> cases[] = {
        {MACHINE_PLACE::PLACE_DESERT_01, name("MAIN_MACHINE_DESERT_001")},
        {MACHINE_PLACE::PLACE_DESERT_02, name("MAIN_MACHINE_DESERT_001") + " 2 lvl"},
        {MACHINE_PLACE::PLACE_DESERT_06, name("MACHINE_DESERT_3")},
        {MACHINE_PLACE::PLACE_DESERT_09, name("MACHINE_DESERT_7")},
        {MACHINE_PLACE::PLACE_JUNGLE_08, name("MACHINE_JUNGLE_6")},
        {MACHINE_PLACE::PLACE_SWAMP_09, Localization::Translate("FIND_IN_DRAWINGS_COSTUME")},
        {MACHINE_PLACE::PLACE_ASTEROID_07, name("MACHINE_ASTEROID_5")},
        {MACHINE_PLACE::NONE, ""},
    };
    for (const auto& [place, text] : cases) EXPECT_EQ(MachineUtils::GetMachineOpeningConditions(place), text);
}

TEST_F(MachineUtilsTest, ACycleThatNeverBeganOrLiesInTheFutureBeginsNow) {
    // The first query stores the moment as the start; the same value 60 s later proves that it was
    // kept and not taken afresh.
    const Ticks start = MachineUtils::GetMachineStartMining(MACHINE_SUB_TYPE::DESERT_1);
    EXPECT_EQ(Clock::SecondsSince(start), 0);
    Clock::Advance(60);
    EXPECT_EQ(MachineUtils::GetMachineStartMining(MACHINE_SUB_TYPE::DESERT_1), start);

    // A start one day ahead, as after a clock set back, would leave the cycle waiting for a day.
    // It is replaced by the present moment and written to the save.
    MachineUtils::SetMachineStartMining(MACHINE_SUB_TYPE::DESERT_1, start + kTicksPerDay);
    const Ticks restart = MachineUtils::GetMachineStartMining(MACHINE_SUB_TYPE::DESERT_1);
    EXPECT_LE(std::abs(restart - Clock::UtcNow()), kTicksPerSecond);
    EXPECT_EQ(Save().GetLong("MACHINE_START_MINING_11"), restart);
}

TEST_F(MachineUtilsTest, PaidStepsRaiseTheMainMachineAndItsThirdLevelOpensTheFirstPlace) {
    // Level 1 needs three steps. The restart after two shows that the partial progress is saved,
    // since one more step completes the level.
    PayMainSteps(2);
    Restart();
    const BusLog bus{MessengerKeys::TASK_UPDATE, MessengerKeys::MACHINE_MAIN_REFRESH_LVL};
    PayMainSteps(1);
    EXPECT_EQ(MachineUtils::GetMachineLVL(MAIN_MACHINE_DESERT_001), 2);
    EXPECT_EQ(MachineUtils::GetSubLevelMainMachine(), 0);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::UPGRADE_MAIN_MACHINE), 1);
    EXPECT_THAT(bus.Heard(), ElementsAre(MessengerKeys::TASK_UPDATE, MessengerKeys::MACHINE_MAIN_REFRESH_LVL));

    // Level 2 needs four steps: three leave the place closed, and the fourth brings level 3 and
    // opens it.
    PayMainSteps(3);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE::DESERT_1), MACHINE_PLACE_STATE::CLOSED);
    PayMainSteps(1);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE::DESERT_1), MACHINE_PLACE_STATE::OPEN);
}

TEST_F(MachineUtilsTest, TheMainMachineTurnsAutomaticAtThirtyAndStopsAtFifty) {
    // Each product is levels times steps per level: 1 + 3 + 5 + 6 + 14 = 29 level rises, from 1 to
    // 30, for 219 steps in all.
    constexpr int kStepsToThirty = 3 + 3 * 4 + 5 * 6 + 6 * 8 + 14 * 9;
    PayMainSteps(kStepsToThirty - 1);
    EXPECT_EQ(MachineUtils::GetMachineMiningState(MAIN_MACHINE_DESERT_001), STATE_PASSIVE_MACHINE::HAND);
    PayMainSteps(1);
    EXPECT_EQ(MachineUtils::GetMachineLVL(MAIN_MACHINE_DESERT_001), 30);
    // From level 30 on, the switch to HAND for all machines must pass the main machine by.
    MachineUtils::ChangeStateSecondaryMachines(STATE_PASSIVE_MACHINE::HAND);
    EXPECT_EQ(MachineUtils::GetMachineMiningState(MAIN_MACHINE_DESERT_001), STATE_PASSIVE_MACHINE::AUTOMATIC);
    EXPECT_TRUE(MachineUtils::CheckAutomaticStateSecondaryMachines());

    // These steps are enough for 8 + 13 = 21 more rises, one beyond the limit, yet the level has
    // to hold at 50.
    PayMainSteps(8 * 9 + 13 * 10 + 3);
    EXPECT_EQ(MachineUtils::GetMachineLVL(MAIN_MACHINE_DESERT_001), 50);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::UPGRADE_MAIN_MACHINE), 51);
}

TEST_F(MachineUtilsTest, AnEventPutsOnlyItsOwnLocationBackToTheStart) {
    OwnMachine(MACHINE_OCEAN_3b, 20);
    OwnMachine(MACHINE_ASTEROID_3b, 20);
    // Opened on purpose, so that the reset has something to close again in the last check.
    LocationUtils::SetMachinePlaceState(MACHINE_SUB_TYPE::OCEAN_9, MACHINE_PLACE_STATE::OPEN);
    MachineUtils::InitializeSeaEvent();
    Restart();

    EXPECT_EQ(StateAndLevel(MACHINE_OCEAN_1a), std::pair(ACTIVE, 1));
    EXPECT_EQ(StateAndLevel(MACHINE_OCEAN_3b), std::pair(CLOSED, 0));
    // The other event's location keeps its machine and level.
    EXPECT_EQ(StateAndLevel(MACHINE_ASTEROID_3b), std::pair(ACTIVE, 20));
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE::OCEAN_1), MACHINE_PLACE_STATE::OPEN);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE::OCEAN_2), MACHINE_PLACE_STATE::UNLOCKED);
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(MACHINE_SUB_TYPE::OCEAN_9), MACHINE_PLACE_STATE::CLOSED);
}

TEST_F(MachineUtilsTest, AWipeLeavesWhatALoadWouldAndKeepsRecordsValid) {
    OwnMachine(MACHINE_DESERT_1a, 30);
    PayMainSteps(5);
    MachineUtils::SetCountRewardProductMainMachine(4);
    MachineUtils::SetCountMining(MACHINE_SUB_TYPE::DESERT_1, 70);
    // The reference is taken before the wipe and read after both the wipe and the restart. Records
    // must therefore be reset in place; rebuilding the container would leave it dangling.
    const SecondaryMachine& held = MachineUtils::GetSecondaryMachine(MACHINE_DESERT_1a);
    const auto expectWiped = [&held] {
        EXPECT_EQ(held.GetLVL(), 0);
        // The main machine is ACTIVE after a wipe, while a new game in the test above shows it
        // CLOSED.
        EXPECT_EQ(StateAndLevel(MAIN_MACHINE_DESERT_001), std::pair(ACTIVE, 1));
        EXPECT_EQ(MachineUtils::GetSubLevelMainMachine(), 0);
        EXPECT_EQ(MachineUtils::GetCountRewardProductMainMachine(), 0);
        EXPECT_EQ(MachineUtils::GetCountMining(MACHINE_SUB_TYPE::DESERT_1), 0);
        EXPECT_EQ(MachineUtils::GetEnergyConsumption(), 0);
    };

    PlayerState::ClearAllProgress();
    expectWiped();
    // The first round checks the values in memory, this second one what a load makes of the save.
    Restart();
    expectWiped();
}

}  // namespace
}  // namespace ferrowind
