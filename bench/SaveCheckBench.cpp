#include <benchmark/benchmark.h>

#include <vector>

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

/// A pass that changes a record on every page of the late game's save, and the fold of the log that follows it, on the
/// writer thread: each write of the fold looks at the whole file first.
void FoldLateGameSave(benchmark::State& state) {
    const TemporaryFolder folder;
    LateGame::Prepare(folder.Path());
    SaveDatabase database(folder.Path() / "save.db");
    database.ReadAll();
    database.PrepareForWriting();
    const SaveDatabase::Command everyRecord{"UPDATE HashedLong SET Value = Value + 1;", {}};
    const SaveDatabase::Command* const commands[] = {&everyRecord};
    std::vector<const SaveDatabase::Command*> faulty;
    for (auto _ : state) {
        database.Commit(commands, faulty);
        if (!database.FoldLog()) state.SkipWithError("the log was not folded whole");
    }
    if (database.Guard()->Refused()) state.SkipWithError("the guard refused the game's own fold");
}

BENCHMARK(FoldLateGameSave)->Name("SaveFold/late_game")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrowind
