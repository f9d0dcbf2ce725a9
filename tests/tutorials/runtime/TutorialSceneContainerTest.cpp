/*
 * Checks what the scene container does around the lessons: arrows that lead to the right place,
 * the lead-in that blocks taps, waits that end with their scene, and the starting point worked out
 * for an old save. The tests set the saved progress first and then enter a scene, except for the
 * old save, whose migration is called directly.
 */
#include "engine/input/HitTest.h"
#include "state/tower/TowerUtils.h"
#include "support/Machines.h"
#include "support/TutorialTest.h"

namespace ferrowind {
namespace {

using enum TutorStep;
using TutorialSceneContainerTest = TutorialTest;

TEST_F(TutorialSceneContainerTest, ShowsTheWayWhereNoFlowBelongs) {
    // Scene, step, sub-step and the anchors expected to have arrows. The sub-step can decide: on
    // the map, BuySecondFloor shows nothing at 0 and the laboratory at 1.
    const std::tuple<const char*, TutorStep, int, const char*> cases[] = {
        {"Desert", SellUranus, 0, ""},
        {"Desert", RefuleEnergy, 0, "map"},
        {"Map", SellUranus, 0, "station"},
        {"Map", UpgradeSecondaryMachine, 1, "desert"},
        {"Map", BuyFirstFloor, 0, "tower"},
        {"Map", BuySecondFloor, 0, ""},
        {"Map", BuySecondFloor, 1, "laboratory"},
        {"Map", Mine, 1, "mine"},
        {"Tower", UpgradeNuclearStation, 0, "map"},
        {"Tower", Mine, 1, "map"},
        {"Mine", Mine, 0, ""},
        {"None", Mine, 1, ""},
        {"Desert", FinishTutor, 0, ""},
        {"Desert", UpgradeSecondaryMachine, 3, ""},
    };
    for (const auto& [scene, step, subStep, arrows] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} {}", scene, EnumName(step), subStep));
        // SetStep writes the sub-step straight into the save, so it can also fall, as from Mine 1
        // to Mine 0 between two rows. SetStepIndexTutor would keep the 1.
        SetStep(step, subStep);
        Enter(scene);
        EXPECT_EQ(Arrows(), arrows);
        EXPECT_FALSE(OpenDialog());
    }
}

TEST_F(TutorialSceneContainerTest, TheLeadInTakesNoTapsAndCanBeCancelled) {
    // Stops 0.1 seconds into a lead-in of 0.35, while something still catches taps at the middle
    // of the screen.
    Enter("Desert", 0.1f);
    EXPECT_TRUE(HitTest::At({0, 0}));
    Fire<CancelTutorTokenSignal>();
    // Long enough for the greeting to have opened if the cancel had not worked.
    RunFor(1);
    EXPECT_FALSE(OpenDialog());
    EXPECT_FALSE(HitTest::At({0, 0}));
}

TEST_F(TutorialSceneContainerTest, WaitsEndWithTheirScene) {
    SetStep(Mine);
    Enter("Laboratory");
    Enter("Map");
    // The laboratory's wait is gone with its scene. Had it survived, this signal would have raised
    // the sub-step of Mine.
    Fire<CompleteFirstFloorSignal>();
    EXPECT_EQ(TutorialUtils::GetStepIndexTutor(Mine), 0);
}

TEST_F(TutorialSceneContainerTest, AnOldSaveBeginsWhereItsPlayerHasGot) {
    const auto expect = [](TutorStep step, int subStep, const char* rewards) {
        // Clears the mark that the migration has run, so that each call works the save out afresh.
        Save().SetLong("InitializeOldTutorial", 0);
        TutorialSceneContainer::InitializeOldTutor();
        EXPECT_EQ(TutorialUtils::GetStepTutor(), step);
        EXPECT_EQ(TutorialUtils::GetStepIndexTutor(step), subStep);
        EXPECT_EQ(Rewards(), rewards);
    };
    expect(CollectUranus, 0, "..............");
    // From here the progress adds up and the furthest achievement decides. Level 2 of the main
    // machine completes three rewards and opens the fourth.
    MachineUtils::SetMachineLVL(MACHINE_TYPE::MAIN_MACHINE_DESERT_001, 2);
    expect(UpgradeMainMachine, 2, "CCCO..........");
    OwnMachine(MACHINE_TYPE::MACHINE_DESERT_1a);
    expect(UpgradeSecondaryMachine, 2, "CCCCCCO.......");
    OwnMachine(MACHINE_TYPE::MACHINE_DESERT_1a, 2);
    expect(BuyFirstFloor, 0, "CCCCCCCO......");
    TowerUtils::SetOpenFloorCount(3);
    expect(UpgradeNuclearStation, 0, "CCCCCCCCO.....");
    // The fourth open floor moves the start from the station's upgrade to the mine, with twelve
    // rewards complete and the thirteenth open.
    TowerUtils::SetOpenFloorCount(4);
    expect(Mine, 0, "CCCCCCCCCCCCO.");
    EXPECT_EQ(TutorialUtils::GetStepIndexTutor(UpgradeNuclearStation), 1) << "or station upgrades stay hidden";

    // The mark is left set this time, so the call must not move the finished player back to the
    // mine.
    TutorialUtils::SetStepTutor(FinishTutor);
    TutorialSceneContainer::InitializeOldTutor();
    EXPECT_EQ(TutorialUtils::GetStepTutor(), FinishTutor) << "it runs once";
}

}  // namespace
}  // namespace ferrowind
