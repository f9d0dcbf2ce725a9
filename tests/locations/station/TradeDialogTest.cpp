/*
 * Follows trades in the refuel and market dialogs, above all those that wait for a video. A test
 * stops the needle, starts the video, may close the dialog or change the stock, and then lets the
 * fake network end the video. The trade has to be settled against what is held at that moment,
 * without relying on the dialog. The remaining tests cover the gauge, the fuel sliders and the
 * timer.
 */
#include <gmock/gmock.h>

#include "core/ads/AdsHelper.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "engine/content/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "locations/station/NuclearStationsDialog.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/FakeAdNetwork.h"
#include "support/HubTest.h"
#include "support/Loudspeaker.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using enum PRODUCT_TYPE;

class TradeDialogTest : public HubTest {
protected:
    // Energy and money start at 0, so the amounts read later are the gains of the trade.
    TradeDialogTest() {
        Context::AdsHelper->InitAds(true);
        EnergyUtils::SetEnergy(0);
        GameUtils::SetMoney(0);
        GameUtils::SetProduct(PRODUCT_A, 600);
        kRefuelMemory.MarkOpened();
        kMarketMemory.MarkOpened();
    }

    // With these two values stored, the needle stands on the multiplier 3 that the sums below use.
    static void StopNeedleOnThree(const TradeMemory& memory) {
        Preferences::SetInt(memory.formKey, 5);
        memory.KeepNeedle(5);
    }

    /// It offers all 600 units.
    Ref<NuclearStationsDialog> OpenRefuel() {
        Hub().ShowNuclearStationDialog("nuclear");
        Step();
        return Scene::Find<NuclearStationsDialog>();
    }

    void CloseDialogs() {
        Messenger::Broadcast(MessengerKeys::CLOSE_DIALOG);
        Step();
    }

    static Slider& SliderAt(const Component& dialog, std::string_view piece) {
        return *Ref(dialog.GetNode().Find(piece))->GetInChildren<Slider>();
    }

    // Member initialisers run before the constructor's body, so the fake network is installed by
    // the time InitAds is called there.
    FakeAdNetwork& _network = FakeAdNetwork::Install();
};

TEST_F(TradeDialogTest, AVideoThatOutlastsTheRefuelDialogStillRefuels) {
    StopNeedleOnThree(kRefuelMemory);
    const Ref dialog = OpenRefuel();
    Click(*dialog, "advert");
    CloseDialogs();
    ASSERT_FALSE(dialog);

    _network.FinishVideo();
    Step(2);
    // All 600 units give their energy, 2 each, but the multiplier 3 lets just 200 of them be
    // burnt.
    EXPECT_EQ(EnergyUtils::GetEnergy(), 1200);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_A), 400);
}

TEST_F(TradeDialogTest, AVideoThatOutlastsTheMarketStillSells) {
    StopNeedleOnThree(kMarketMemory);
    const Ref dialog = Hub().ShowBlackMarketDialog("nuclear");
    Click(*dialog, "advert");
    CloseDialogs();
    ASSERT_FALSE(dialog);

    _network.FinishVideo();
    Step(2);
    // The market offers half of the 600 units, at 9 apiece, and the multiplier 3 applies to the
    // money alone.
    EXPECT_EQ(GameUtils::GetMoney(), 300 * 9 * 3);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_A), 300);
}

TEST_F(TradeDialogTest, WhatIsNoLongerHeldWhenTheVideoEndsIsNeitherSoldNorBurntNorShown) {
    const Loudspeaker speaker;
    int sales = 0;
    Context::Instance->SignalBus.Subscribe<SellProductASignal>(kUnowned, [&] { ++sales; });
    testing::internal::CaptureStderr();

    StopNeedleOnThree(kMarketMemory);
    Click(*Hub().ShowBlackMarketDialog("nuclear"), "advert");
    CloseDialogs();
    // The sale was agreed for 300 units. With 100 left it must be dropped as a whole and not
    // reduced to what remains.
    GameUtils::SetProduct(PRODUCT_A, 100);
    _network.FinishVideo();
    Step(2);
    EXPECT_EQ(GameUtils::GetMoney(), 0);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_A), 100);
    EXPECT_EQ(sales, 0);

    GameUtils::SetProduct(PRODUCT_A, 600);
    StopNeedleOnThree(kRefuelMemory);
    Click(*OpenRefuel(), "advert");
    // The refuelling would burn 600 / 3 = 200 units, and 50 cannot cover that.
    GameUtils::SetProduct(PRODUCT_A, 50);
    _network.FinishVideo();
    Step(2);
    EXPECT_EQ(EnergyUtils::GetEnergy(), 0);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_A), 50);
    EXPECT_THAT(speaker.Played(), testing::Not(testing::Contains("reactor_charge")));

    // The capture spans both attempts, so the log must name the amount of each refused trade: 300
    // for the sale and 200 for the fuel.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("300 PRODUCT_A"));
    EXPECT_THAT(log, testing::HasSubstr("200 PRODUCT_A"));
}

TEST_F(TradeDialogTest, ACancelledVideoCostsOnlyTheNeedle) {
    StopNeedleOnThree(kRefuelMemory);
    Click(*OpenRefuel(), "advert");
    // The video closes without finishing, so no trade follows, but the kept needle is used up.
    _network.Video.Closed();
    Step(2);
    EXPECT_EQ(EnergyUtils::GetEnergy(), 0);
    EXPECT_EQ(GameUtils::GetProduct(PRODUCT_A), 600);
    EXPECT_EQ(kRefuelMemory.Needle(), 0);
}

TEST_F(TradeDialogTest, TheGaugeClimbsAsTheFuelLandsAndTheDialogMayCloseUnderIt) {
    const Ref dialog = OpenRefuel();
    Click(*dialog, "single");
    // The gauge waits for the fuel to land, so it still shows 0 right after the click. The 1,200
    // energy later show as 8.
    EXPECT_EQ(SliderAt(*dialog, "level").Value(), 0);
    RunFor(3);
    EXPECT_NEAR(SliderAt(*dialog, "level").Value(), 8, 0.01f);

    GameUtils::SetProduct(PRODUCT_A, 100);
    SliderAt(*dialog, "fuel_a").SetValue(100);
    Click(*dialog, "single");
    // The second load is still on its way when the dialog goes. Its 200 energy must arrive all the
    // same: 1,200 + 100 * 2.
    CloseDialogs();
    RunFor(3);
    EXPECT_EQ(EnergyUtils::GetEnergy(), 1400);
}

TEST_F(TradeDialogTest, OneFuelAtATimeAndNoMoreThanIsHeld) {
    GameUtils::SetProduct(PRODUCT_C, 10);
    const Ref dialog = OpenRefuel();
    Slider& uranium = SliderAt(*dialog, "fuel_a");
    Slider& cadmium = SliderAt(*dialog, "fuel_c");
    // The refuel dialog opens with the first fuel already chosen, which locks the other slider
    // until that choice is set to 0.
    EXPECT_FALSE(cadmium.Interactable());

    uranium.SetValue(0);
    EXPECT_TRUE(cadmium.Interactable());
    cadmium.SetValue(50);
    // The slider is held at the 10 units in stock although 50 were asked for.
    EXPECT_EQ(cadmium.Value(), 10);
    EXPECT_FALSE(uranium.Interactable());

    dialog->DeactivateSliders();
    EXPECT_FALSE(cadmium.Interactable());
}

TEST_F(TradeDialogTest, TheTimerAddsTheChosenFuelToTheStore) {
    OwnMachine(MACHINE_TYPE::MACHINE_DESERT_1a);
    MachineUtils::RefreshMachineEnergyConsumption();
    const double consumption = MachineUtils::GetEnergyConsumption();
    ASSERT_GT(consumption, 0);
    EnergyUtils::SetEnergy(3000 * consumption);
    const Ref dialog = OpenRefuel();
    // At 2 energy a unit this choice adds 61 seconds to the 3,000 in store. The 3,061 seconds read
    // as 00:51:01.
    SliderAt(*dialog, "fuel_a").SetValue(static_cast<float>(61 * consumption / 2));

    dialog->UpdateTimerEnergy();
    EXPECT_EQ(dialog->GetNode().Find("level")->GetInChildren<Label>()->Text(), "00:51:01");
}

}  // namespace
}  // namespace ferrowind
