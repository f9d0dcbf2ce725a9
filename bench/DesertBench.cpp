/*
 * Times three things in a desert with an active machine in every slot: one step of the game, one
 * draw list, and the opening of the upgrade dialog. FullDesert does the costly set-up in its
 * constructor, before a benchmark's loop starts the clock, and its Step is the way the game is
 * advanced from then on.
 */
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/base/Files.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/upgrades/UpgradeMachineElement.h"
#include "state/energy/EnergyUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

constexpr float kFrame = 1.0f / 60;

/// The desert at its busiest: every machine in its last generation, and the energy high.
class FullDesert {
public:
    FullDesert() {
        for (int slot = 1; slot <= kSlotsPerLocation; ++slot) {
            // Slots count from 1 but generations from 0, so the last generation is
            // kGenerationsPerSlot - 1.
            const MACHINE_TYPE type = MachineOfSlot(LOCATION_TYPE::DESERT, slot, kGenerationsPerSlot - 1);
            MachineUtils::SetMachineLVL(type, 1);
            MachineUtils::SetSecondaryMachineOnPlace(type, MACHINE_STATE::ACTIVE);
        }
        Scene::Load("desert");
        // 5 * 60 frames of 1/60 s are five seconds of game time, run here so that start-up work
        // stays out of the measurement.
        for (int frame = 0; frame < 5 * 60; ++frame) Step();
    }

    void Step() {
        // Tops the energy up before each frame, so a long measurement does not drift into a desert
        // with less of it.
        if (EnergyUtils::GetEnergy() < EnergyUtils::GetMaxEnergy()) EnergyUtils::SetEnergy(EnergyUtils::GetMaxEnergy());
        _game.Step(kFrame);
    }

private:
    // Must stay above _game, whose initializer reads its path; the folder is then also destroyed
    // after the game.
    TemporaryFolder _folder;
    Game _game{{.dataFolder = _folder.Path()}};
};

void StepFullDesert(benchmark::State& state) {
    FullDesert desert;
    for ([[maybe_unused]] auto iteration : state) desert.Step();
}
BENCHMARK(StepFullDesert)->Unit(benchmark::kMillisecond);

void PaintFullDesert(benchmark::State& state) {
    // Never stepped in the loop, so each iteration paints the same moment.
    const FullDesert desert;
    Painter painter;
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(painter.Paint().quads.data());
    state.counters["quads"] = static_cast<double>(painter.Paint().quads.size());
}
BENCHMARK(PaintFullDesert)->Unit(benchmark::kMillisecond);

/// From the tap to the first frame that shows the list of machines, its texts laid out.
void OpenUpgradeDialog(benchmark::State& state) {
    FullDesert desert;
    Painter painter;
    const MACHINE_TYPE first = MachineOfSlot(LOCATION_TYPE::DESERT, 1, kGenerationsPerSlot - 1);
    for ([[maybe_unused]] auto iteration : state) {
        Dialog* dialog = FerrowindDialogsContainer::InScene()->ShowUpgradeMachinesDialog(first);
        desert.Step();
        desert.Step();
        benchmark::DoNotOptimize(painter.Paint().quads.data());
        state.PauseTiming();
        // Counted while the dialog is still open, and with the clock paused because the search is
        // no part of an opening.
        state.counters["rows"] = static_cast<double>(Scene::FindAll<UpgradeMachineElement>().size());
        dialog->Hide();
        desert.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenUpgradeDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrowind
