/*
 * Loads the desert scene with one machine already owned and checks what stands in it. The fixture
 * writes ownership and the place's state first and loads the scene afterwards, so the scene starts
 * from that state and the test only reads the result.
 */
#include <gmock/gmock.h>

#include "engine/input/BoxCollider.h"
#include "machines/places/AddMachineDialog.h"
#include "machines/production/MiningMachine.h"
#include "machines/production/TakeProductButton.h"
#include "state/map/LocationUtils.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using enum MACHINE_PLACE;

/// The desert as the first lessons find it: the rig and the first machine.
class DesertSceneTest : public GameTest {
protected:
    DesertSceneTest() {
        OwnMachine(MACHINE_TYPE::MACHINE_DESERT_1a);
        LocationUtils::SetMachinePlaceState(MACHINE_SUB_TYPE::DESERT_1, MACHINE_PLACE_STATE::OPEN);
        Scene::Load("desert");
        // Steps twice, so that whatever the first step creates has gone through a step of its own
        // before a test looks.
        Step();
        Step();
    }

    // Throws when no machine stands in the slot, so a wrong scene fails the test with a message.
    static const Node& Part(MACHINE_SUB_TYPE slot, std::string_view name) {
        for (const MiningMachine* machine : Scene::FindAll<MiningMachine>()) {
            if (machine->MachineSubType() == slot) return *Ref(machine->GetNode().Find(name));
        }
        throw std::runtime_error("no machine in the slot");
    }
};

TEST_F(DesertSceneTest, EightPlacesSurroundTheRigAndNoRingTakesATouchUntilItIsFull) {
    std::vector<MACHINE_PLACE> places;
    for (const AddMachineDialog* place : Scene::FindAll<AddMachineDialog>()) places.push_back(place->GetMachinePlace());
    EXPECT_THAT(places,
                testing::UnorderedElementsAre(PLACE_DESERT_02, PLACE_DESERT_03, PLACE_DESERT_04, PLACE_DESERT_05,
                                              PLACE_DESERT_06, PLACE_DESERT_07, PLACE_DESERT_09, PLACE_DESERT_10));
    EXPECT_EQ(Part(MACHINE_SUB_TYPE::MAIN, "take").GetInParents<AddMachineDialog>(), nullptr);

    const auto takes = Scene::FindAll<TakeProductButton>();
    // Asserted before the loop, because an empty list would let the loop pass without checking
    // anything.
    ASSERT_EQ(takes.size(), 2u);
    for (const TakeProductButton* take : takes) EXPECT_FALSE(take->Require<BoxCollider>().Enabled());
}

}  // namespace
}  // namespace ferrowind
