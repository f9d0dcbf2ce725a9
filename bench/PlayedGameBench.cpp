#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include "core/save/FreshSaveFile.h"
#include "core/save/PendingChanges.h"
#include "core/save/PlayedGame.h"
#include "core/save/SqliteDataContainer.h"
#include "engine/base/Files.h"
#include "support/LateGame.h"

namespace ferrowind {
namespace {

/// About what a late game changes in a second: the machines' start times, the products, the energy, the tasks.
constexpr std::size_t kChangesAPass = 20;

/// The late game's save, with a record of it as it was read.
struct LateGameSave {
    LateGameSave() {
        LateGame::Prepare(folder.Path());
        records = SaveDatabase(file).ReadAll();
    }

    /// The changes of the `pass`th second: each takes a record that the game has and gives it a new value.
    PendingChanges Pass(std::int64_t pass) const {
        PendingChanges changes;
        for (std::size_t index = 0; index < kChangesAPass; ++index) {
            SavedRecord record = records[(pass * kChangesAPass + index) % records.size()];
            if (record.Type == RecordType::HashedString) {
                record.Value = fmt::format("{}", pass);
            } else if (record.Type == RecordType::HashedDouble) {
                record.Value = static_cast<double>(pass) + 0.5;
            } else {
                record.Value = pass;
            }
            changes.Save(std::move(record));
        }
        return changes;
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "save.db";
    SaveData records;
};

/// What the writer now does in each pass besides writing the file: the same changes given to the game in memory.
/// Also how much memory that copy of the late game takes.
void KeepAPassInMemory(benchmark::State& state) {
    const LateGameSave save;
    SaveDatabase file(save.file);
    // Reading the file first puts all its pages in the file's own cache, which copying them would otherwise fill.
    file.ReadAll();
    const auto before = sqlite3_memory_used();
    PlayedGame played(file);
    state.counters["memory_bytes"] = static_cast<double>(sqlite3_memory_used() - before);
    std::int64_t pass = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        const PendingChanges changes = save.Pass(++pass);
        state.ResumeTiming();
        played.Apply(changes.InOrder());
    }
    state.counters["records"] = static_cast<double>(save.records.size());
}

/// Whole passes of the writer, each of as many changes as the other benchmarks give.
void WritePasses(benchmark::State& state, const LateGameSave& save, SqliteDataContainer& container) {
    std::int64_t pass = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        SaveData changes;
        for (std::size_t index = 0; index < kChangesAPass; ++index) {
            changes.push_back(save.records[(++pass) % save.records.size()]);
        }
        state.ResumeTiming();
        for (SavedRecord& record : changes) container.Save(std::move(record));
        container.OnPause();
    }
}

/// A whole pass of the writer with the same changes, written into the file and kept in memory, for comparison.
void WriteAPass(benchmark::State& state) {
    const LateGameSave save;
    SqliteDataContainer container(save.file, std::chrono::hours(1));
    WritePasses(state, save, container);
}

/// The same pass once the save's file was found not to be the game's, into the fresh file beside it, whose log is
/// folded into it after every pass.
void WriteAPassIntoAFreshFile(benchmark::State& state) {
    const LateGameSave save;
    SqliteDataContainer container(save.file, std::chrono::hours(1));
    std::filesystem::remove(save.file);
    container.OnPause();
    if (!std::filesystem::exists(save.folder.Path() / "save-2.db")) {
        state.SkipWithError("the game did not move to a fresh file");
        return;
    }
    WritePasses(state, save, container);
}

/// What the writer does once, when the save's file is found not to be the game's: the whole game written out from
/// memory into a fresh file beside it.
void WriteTheGameIntoAFreshFile(benchmark::State& state) {
    const LateGameSave save;
    SaveDatabase file(save.file);
    PlayedGame played(file);
    for ([[maybe_unused]] auto iteration : state) {
        const FreshSaveFile fresh(save.file);
        played.WriteInto(fresh.Path());
        state.PauseTiming();
        fresh.Withdraw();
        state.ResumeTiming();
    }
}

BENCHMARK(KeepAPassInMemory)->Name("PlayedGame/pass_in_memory")->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteAPass)->Name("PlayedGame/pass_written")->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteAPassIntoAFreshFile)->Name("PlayedGame/pass_written_fresh")->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteTheGameIntoAFreshFile)->Name("PlayedGame/fresh_file")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrowind
