/*
 * Checks the station from its arithmetic up to its scene objects. The first tests work on fuel
 * loads, sales and the stored needle as plain values. The later ones open the upgrade dialog,
 * drive trucks or tap the recycle panel, then compare wallet, energy, tasks and messages with what
 * is drawn. Balances are set before the action because the results are absolute amounts.
 */
#include "core/Context.h"
#include "core/bus/Signals.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/station/RecyclePanel.h"
#include "locations/station/Trades.h"
#include "locations/station/UpgradeRows.h"
#include "locations/station/Vehicles.h"
#include "progression/tasks/TasksUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/HubTest.h"
#include "ui/no_money/NoMoneyDialog.h"

namespace ferrowind {
namespace {

using enum PRODUCT_TYPE;

class StationTest : public HubTest {
protected:
    // Asks each piece for its own switch and not for that of its parents, so the count does not
    // depend on whether the truck is shown.
    static int ShownPieces(const Component& truck) {
        const auto pieces = truck.GetNode().Find("load")->Children();
        return static_cast<int>(std::ranges::count_if(pieces, [](const Node* piece) { return piece->ActiveSelf(); }));
    }

    void TapWorld(Vec2 position) {
        // Press and release each get a frame of their own, so they are handled as two separate
        // events.
        for (const auto action : {Input::PointerDown, Input::PointerUp}) {
            action(Camera::WorldToWindow(position));
            Step();
        }
    }
};

TEST_F(StationTest, AMultiplierDividesTheFuelButNotTheEnergy) {
    EnergyUtils::SetEnergy(0);
    GameUtils::SetProduct(PRODUCT_B, 30);
    // Burning with 3 takes 30 / 3 = 10 units but credits the energy of all 30, at 4 each. The
    // extra parentheses keep the macro from splitting its argument at the commas in the braces.
    EXPECT_TRUE((FuelLoad{{0, 30, 0, 0}}.Burn(3)));
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_B), 20);
    EXPECT_EQ(EnergyUtils::GetEnergy(), 120);
}

TEST_F(StationTest, ALoadsDurationCountsHoursPastADay) {
    const FuelLoad load{{180'000}};
    // The load is worth 360,000 energy, 2 a unit. At 40 a second it lasts 9,000 seconds, or
    // 02:30:00, and at 1 a second it lasts 100 hours. A consumption of 0 must give zeros instead
    // of a division.
    EXPECT_EQ(load.GetTimeFromEnergy(40), "+ 02:30:00");
    EXPECT_EQ(load.GetTimeFromEnergy(1), "+ 100:00:00");
    EXPECT_EQ(load.GetTimeFromEnergy(0), "+ 00:00:00");
}

TEST_F(StationTest, ASaleIsPricedByItsLotAndCountsOnce) {
    GameUtils::SetProduct(PRODUCT_C, 7);
    // A tenth of 7 is 0.7, and the part of a unit is dropped.
    EXPECT_EQ(Sale::OfShare(PRODUCT_C, 10).units, 0);

    GameUtils::SetMoney(0);
    GameUtils::SetProduct(PRODUCT_B, 1500);
    EXPECT_EQ(Sale::OfShare(PRODUCT_B, 100).UnitPrice(), 20);
    Sale::OfShare(PRODUCT_B, 50).Settle(2);
    // The lot of 750 sells at 19 apiece and not at the 20 of the full 1,500: 750 * 19 * 2 =
    // 28,500. The multiplier raises the money but not the units taken or counted for the task.
    EXPECT_EQ(GameUtils::GetMoney(), 28'500);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_B), 750);
    EXPECT_EQ(TasksUtils::GetTaskProgress(TASK_TYPE::SELL_PRODUCT_B), 750);
}

TEST_F(StationTest, ANeedleStoppedAtZeroStillCountsAsStopped) {
    kRefuelMemory.KeepNeedle(0);
    // Needle gives 0 when no stop is kept, so a stop at 0 has to come back as 1.
    EXPECT_EQ(kRefuelMemory.Needle(), 1);
}

TEST_F(StationTest, ABuildingAppearsWhenItsPurchaseClosesTheDialog) {
    const Node& barrier = Make(R"(<node template="station/building" type="BARRIER_01" sprite="barrier_1"/>)");
    const auto& sprite = barrier.Find("body")->Require<SpriteRenderer>();
    GameUtils::SetMoney(5000);
    const Ref dialog = Hub().ShowNuclearUpgradeDialog();
    // The purchase itself does not close this dialog, so the test does it on the signal. The
    // building fades in after that.
    Context::Instance->SignalBus.Subscribe<BuyNuclearUpgradeDialogSignal>(dialog, [dialog] { dialog->Hide(); });
    Step();
    EXPECT_EQ(sprite.Alpha(), 0);

    Click(*dialog, "buy");
    RunFor(1.1f);
    EXPECT_EQ(sprite.Alpha(), 1);
    EXPECT_EQ(GameUtils::GetMoney(), 0);
    EXPECT_EQ(EnergyUtils::GetMaxEnergy(), 16'000);
}

TEST_F(StationTest, AStorageLevelIsPaidOnceAndAnnouncedAfterTheNewMaximum) {
    GameUtils::SetMoney(20'000'000);
    // The log starts after the money is set, so the setup adds no message to the order checked
    // below.
    const BusLog log{MessengerKeys::PRODUCT_CHANGED, MessengerKeys::NUCLEAR_STATION_UPGRADE};
    const Ref dialog = Hub().ShowNuclearUpgradeDialog();
    Click(dialog->GetNode().Find("storage")->Require<UpgradeStorage>(), "buy");
    EXPECT_EQ(EnergyUtils::GetLVLEnergyStorage(), 2);
    EXPECT_EQ(GameUtils::GetMoney(), 0);
    EXPECT_EQ(EnergyUtils::GetMaxEnergy(), 1'015'000);
    EXPECT_EQ(log.Heard(), (std::vector{MessengerKeys::PRODUCT_CHANGED, MessengerKeys::NUCLEAR_STATION_UPGRADE}));

    Click(dialog->GetNode().Find("storage")->Require<UpgradeStorage>(), "buy");
    EXPECT_EQ(EnergyUtils::GetLVLEnergyStorage(), 2);
    EXPECT_TRUE(Scene::Find<NoMoneyDialog>());
    // The upgrade dialog may be destroyed or merely hidden once the money dialog is up.
    EXPECT_TRUE(!dialog || !dialog->Visible());
}

TEST_F(StationTest, TheWarehouseSquashesOnlyAfterAStorageUpgrade) {
    const Node& warehouse = Make(R"(<node tag="MainWareHouseNuclear">
        <SpriteRenderer sprite="station/energy_storage"/><NuclearWarehouse _spriteNuclearStation="."/></node>)");
    // The round with 0 shows that closing the dialog alone does not move the warehouse.
    for (const int levels : {0, 1}) {
        const Ref dialog = Hub().ShowNuclearUpgradeDialog();
        Step();
        EnergyUtils::IncreaseLVLEnergyStorage(levels);
        dialog->Hide();
        RunFor(0.35f);
        EXPECT_NEAR(warehouse.Scale().x, levels > 0 ? 0.93f : 1, 0.01f);
        RunFor(1);
        EXPECT_EQ(warehouse.Scale().x, 1);
    }
}

TEST_F(StationTest, ATrucksLoadRoundsInSinglePrecision) {
    auto& truck = Instantiate<WhiteCar>(Template("station/sale_truck"));
    // Of ten pieces, 25 and 35 percent are 2.5 and 3.5. Both halves must end at the lower count, 2
    // and 3.
    for (const auto& [percent, pieces] : {std::pair{100.0f, 10}, {0.0f, 0}, {25.0f, 2}, {35.0f, 3}, {50.0f, 5}}) {
        truck.UpdateProductInCar(percent);
        EXPECT_EQ(ShownPieces(truck), pieces) << percent;
    }
}

TEST_F(StationTest, AGreenCarThatLeavesIsReplacedByAFullOne) {
    Make(R"(<node><node name="stop" at="1 0"/><node name="exit" at="6 0"/>
        <node template="station/truck" at="-6 0">
          <GreenCar _wheels="wheels/*" _products="load/*" _smoke="exhaust" _startPoint="stop" _endPoint="exit"/>
        </node></node>)");
    RunFor(2);
    const Ref first = Scene::Find<GreenCar>();
    first->DriveFromStation();
    RunFor(2.5f);

    // The old car is gone, and exactly one successor already stands at the stop with all ten
    // pieces.
    EXPECT_FALSE(first);
    const auto cars = Scene::FindAll<GreenCar>();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->GetNode().Position().x, 1);
    EXPECT_EQ(ShownPieces(*cars[0]), 10);
}

TEST_F(StationTest, TheRecyclePanelTradesNoMoreThanIsHeld) {
    const Node& panel = Make(R"(<node template="station/recycle_panel" offered="15000"/>)");
    EnergyUtils::SetEnergy(0);
    GameUtils::SetProduct(PRODUCT_A, 100);
    Step();
    TapWorld({0, 0});
    // A tap in the middle of the slider chooses half of the 15,000 on offer, far more than the 100
    // units held.
    EXPECT_NEAR(Scene::Find<SliderController>()->GetCurrentValue(), 7500, 1);

    TapWorld(panel.Find("recycle")->Position());
    // The trade is cut down to the 100 units held instead of being refused, and here each unit
    // gives 1 energy.
    EXPECT_EQ(EnergyUtils::GetEnergy(), 100);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_A), 0);

    TapWorld(panel.Find("close")->Position());
    EXPECT_FALSE(panel.Active());
}

}  // namespace
}  // namespace ferrowind
