#include <benchmark/benchmark.h>

#include "core/save/SaveDatabase.h"
#include "core/save/SaveFileGuard.h"
#include "engine/base/Files.h"
#include "support/LateGame.h"

namespace ferrowind {
namespace {

/// What the save's writer thread spends on a look at the late game's save whose times changed or are too young to
/// tell, which it takes once a second while they are: the whole file read and each page compared with what the game
/// left there.
void CheckLateGameSave(benchmark::State& state) {
    const TemporaryFolder folder;
    LateGame::Prepare(folder.Path());
    const std::filesystem::path file = folder.Path() / "save.db";
    SaveDatabase database(file);
    database.ReadAll();
    database.PrepareForWriting();
    SaveFileGuard& guard = *database.Guard();
    for (auto _ : state) {
        if (!guard.Check()) state.SkipWithError("the late game's save was found not to be the game's");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

BENCHMARK(CheckLateGameSave)->Name("SaveCheck/late_game")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrowind
