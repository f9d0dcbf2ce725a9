/*
 * Times the opening of the upgrade dialog on a bare engine, without the whole game around it. The
 * set-up puts together by hand what stands in for that game: the context, the player's state, the
 * desert's machines and the HUD. It runs once, after the engine is created and before the first
 * step, and the loop then opens and hides the dialog.
 */
#include <benchmark/benchmark.h>

#include "core/Context.h"
#include "core/PlayerState.h"
#include "core/save/TycoonDataHelper.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/render/Painter.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/map/LocationUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

constexpr float kFrame = 1.0f / 60;

void StartWithEveryDesertMachine() {
    Node& context = Node::Create("context");
    context.Add<Context>();
    context.Add<TycoonDataHelper>();
    PlayerState::InitializeGame();
    GameUtils::CurrentLocation = LOCATION_TYPE::DESERT;
    for (const Machine* machine : MachineUtils::GetNextLevelSecondaryMachines(LOCATION_TYPE::DESERT)) {
        MachineUtils::SetMachineLVL(machine->GetMachineType(), 30);
        MachineUtils::SetSecondaryMachineOnPlace(machine->GetMachineType(), MACHINE_STATE::ACTIVE);
        LocationUtils::SetMachinePlaceState(machine->GetSubType(), MACHINE_PLACE_STATE::OPEN);
    }
    // Comes last, so the HUD is created with the machines already in place.
    Instantiate(Template("hud/hud"));
}

/// From the tap to the first frame that shows the list of machines, its texts laid out.
void OpenUpgradeDialog(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    StartWithEveryDesertMachine();
    // Takes the first frame of the new nodes out of the first measured opening.
    engine.Step(kFrame);
    Painter painter;
    for ([[maybe_unused]] auto iteration : state) {
        Dialog* dialog =
            FerrowindDialogsContainer::InScene()->ShowUpgradeMachinesDialog(MACHINE_TYPE::MACHINE_DESERT_1a);
        engine.Step(kFrame);
        engine.Step(kFrame);
        benchmark::DoNotOptimize(painter.Paint().quads.data());
        // Hiding and the frame after it only make room for the next opening, so they are not
        // timed.
        state.PauseTiming();
        dialog->Hide();
        engine.Step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenUpgradeDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrowind
