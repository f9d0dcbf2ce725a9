/*
 * Registers a benchmark for each dialog in a table and times it from the opening call to the draw
 * list of a frame that shows it. A table entry pairs a scene with a callback that opens the dialog
 * through that scene's hub. OpenDialog enters the scene in a late game, opens and hides the dialog
 * repeatedly, then opens it once more for an offscreen view to draw. Besides the library's own
 * timing it reports the first opening in the process and the cost of that drawing.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "machines/catalogue/MachineCatalogue.h"
#include "platform/OffscreenView.h"
#include "progression/daily/DailyRewardsDialog.h"
#include "progression/events/EventUtils.h"
#include "support/LateGame.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

using Opener = std::function<Dialog*(FerrowindDialogsContainer&)>;

// The views point at string literals, so copies of an entry, and the keys taken from its name,
// stay valid for the whole process.
struct HubDialog {
    std::string_view name;
    /// Where the player meets it.
    std::string_view scene;
    // Called once per iteration and once more for the renderer, so it must be able to open the
    // dialog again after it was hidden. A null result ends the benchmark with an error.
    Opener open;
};

MACHINE_TYPE LastDesertMachine() {
    return MachineOfSlot(LOCATION_TYPE::DESERT, 1, kGenerationsPerSlot - 1);
}

// Stays above the registration at the end of the file, because globals of one file are initialized
// in the order they are defined. Names must be unique: they key the first opening times, so a
// second entry of the same name would report the first one's time.
const HubDialog kDialogs[] = {
    {"NoMoney", "desert", [](auto& hub) { return hub.ShowNoMoneyDialog([] {}, 1e15, false); }},
    {"Exit", "desert", [](auto& hub) { return hub.ShowExitDialog(); }},
    {"PassiveIncome", "desert", [](auto& hub) { return hub.ShowPassiveIncomeDialog(hub.GetNode()); }},
    {"Review", "map", [](auto& hub) { return hub.ShowRevewDialog(); }},
    {"Debug", "desert", [](auto& hub) { return hub.ShowDebugDialog(); }},
    {"UpgradeMainMachine", "desert",
     [](auto& hub) { return hub.ShowUpgradeMachinesDialog(MACHINE_TYPE::MAIN_MACHINE_DESERT_001); }},
    {"UpgradeMachines", "desert", [](auto& hub) { return hub.ShowUpgradeMachinesDialog(LastDesertMachine()); }},
    {"UpgradeLevel", "desert", [](auto& hub) { return hub.ShowUpgradeLVLDialog(true, 30); }},
    {"TasksStats", "desert", [](auto& hub) { return hub.ShowTasksStatsDialog(true, true); }},
    {"Chest", "desert", [](auto& hub) { return hub.ShowChestDialog(CHEST_TYPE::RARE); }},
    {"DailyRewards", "desert",
     [](auto& hub) -> Dialog* {
         // Showing this dialog is only part of opening it; the Initialize call is measured as
         // well.
         DailyRewardsDialog* dialog = hub.ShowDailyRewardsDialog(hub.GetNode());
         dialog->Initialize(3, [](int) {});
         return dialog;
     }},
    {"EventReward", "desert", [](auto& hub) { return hub.ShowEventReward(); }},
    {"MachineUpgradesEvents", "desert", [](auto& hub) { return hub.ShowDialogMachineUpgradesEvents(); }},
    {"OfferEventsProduct", "desert", [](auto& hub) { return hub.ShowDialogOfferEventsProduct(); }},
    {"StartGameEvent", "desert",
     [](auto& hub) {
         // It greets once in a game, so every opening forgets the last.
         EventUtils::SetAsNonShown(GAME_EVENT_TYPE::OCEAN);
         return hub.ShowStartGameEventDialog(GAME_EVENT_TYPE::OCEAN);
     }},
    {"Premium", "desert", [](auto& hub) { return hub.ShowPremiumDialog("", PREMIUM_DIALOG_TYPE::NONE); }},
    {"PremiumPrize", "desert", [](auto& hub) { return hub.ShowPremiumPrizeDialog(PREMIUM_PURCHASE_TYPE::VIP); }},
    {"OfferVip", "desert", [](auto& hub) { return hub.ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE::VIP, ""); }},
    {"OfferStartPack", "desert", [](auto& hub) { return hub.ShowOfferDialogStartPack(); }},
    {"OfferVipPlain", "desert", [](auto& hub) { return hub.ShowOfferDialogVip(); }},
    {"OfferVipSale", "desert", [](auto& hub) { return hub.ShowOfferDialogVipSale(); }},
    {"NoInter", "desert", [](auto& hub) { return hub.ShowNoInterDialog(); }},
    {"NuclearStation", "nuclear", [](auto& hub) { return hub.ShowNuclearStationDialog(""); }},
    {"BlackMarket", "nuclear", [](auto& hub) { return hub.ShowBlackMarketDialog(""); }},
    {"NuclearUpgrade", "nuclear", [](auto& hub) { return hub.ShowNuclearUpgradeDialog(); }},
    {"AddFloor", "tower", [](auto& hub) { return hub.ShowAddFloorDialogDialog(); }},
    {"TowerStats", "tower", [](auto& hub) { return hub.ShowTowerStatsDialog(3); }},
    {"UpgradeRobot", "tower", [](auto& hub) { return hub.ShowUpgradeRobotDialog(); }},
    {"Constructor", "laboratory",
     [](auto& hub) {
         return hub.ShowConstructorDialog(CONSTRUCTOR_ITEM_TYPE::DRON, CONSTRUCTOR_PART_TYPE::PART_01, false);
     }},
    {"MineUpgrade", "mine", [](auto& hub) { return hub.ShowMineUpgradeDialog(); }},
};

// The steady clock is not moved by changes to the system time, and the double keeps fractions of a
// millisecond.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// From the call to the first frame that shows the dialog with its content built and its texts laid out. Then, once,
/// what the real renderer adds to that frame, when the dialog's sprites are new to it.
void OpenDialog(benchmark::State& state, const HubDialog& dialog) {
    LateGame game;
    game.Enter(dialog.scene);
    Painter painter;
    // Looked up after Enter, since the hub is that of the current scene. No other scene is loaded
    // below, so one lookup serves every opening.
    const Ref hub = FerrowindDialogsContainer::InScene();
    if (!hub) return state.SkipWithError("the scene has no dialog hub");
    // The process's first opening of the dialog, with its template, texts and glyphs new, happens in the first run.
    static std::map<std::string_view, double> firstOpening;
    for ([[maybe_unused]] auto iteration : state) {
        // Timed by hand beside the library's clock, which reports an average in which a slow first
        // opening would be lost.
        const auto start = std::chrono::steady_clock::now();
        Dialog* opened = dialog.open(*hub);
        if (!opened) return state.SkipWithError("the hub opened nothing");
        game.Step();
        game.Step();
        benchmark::DoNotOptimize(painter.Paint().quads.data());
        state.PauseTiming();
        // The library may run this function several times while it settles on an iteration count.
        // The map outlives those runs and the check keeps later openings from overwriting the
        // first: after 40 ms and then 5 ms, it still holds 40.
        if (!firstOpening.contains(dialog.name)) firstOpening[dialog.name] = MillisecondsSince(start);
        // Some open another with them, as the rare chest does for the blueprint that it gives.
        for (Dialog* open : Scene::FindAll<Dialog>()) open->Hide();
        // Lets the hiding take effect outside the measured time, before the next opening.
        game.Step();
        state.ResumeTiming();
    }

    Screen::SetWindowSize(kReferenceCanvasSize);
    OffscreenView view;
    // Drawn once without the dialog, so that what the scene itself needs is already loaded and the
    // timed draw below shows what the dialog adds.
    view.Draw();
    dialog.open(*hub);
    game.Step();
    game.Step();
    // Waits until the graphics driver has finished earlier commands, which would otherwise be
    // counted in the draw that follows.
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    view.Draw();
    state.counters["render_ms"] = MillisecondsSince(start);
    // The value of the process's first run, even when a later run reports it.
    state.counters["first_ms"] = firstOpening[dialog.name];
}

// Runs during static initialization, so the benchmarks are known before main starts them.
[[maybe_unused]] const bool registered = [] {
    for (const HubDialog& dialog : kDialogs) {
        benchmark::RegisterBenchmark(("OpenDialog/" + std::string(dialog.name)).c_str(), OpenDialog, dialog)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace ferrowind
