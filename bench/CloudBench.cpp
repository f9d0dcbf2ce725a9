#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/Context.h"
#include "core/cloud/CloudPayload.h"
#include "core/cloud/SavingHalper.h"
#include "core/save/DataHelper.h"
#include "core/save/TycoonDataHelper.h"
#include "engine/base/Files.h"
#include "engine/services/CloudStorage.h"
#include "support/LateGame.h"

namespace ferrowind {
namespace {

/// What a load does on the main thread before the game is swapped for the copy: reading the copy and decoding it.
void Load(benchmark::State& state, const std::string& copy) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "data";
    if (!ReplaceFile(file, copy)) return state.SkipWithError("cannot write the copy");
    for ([[maybe_unused]] auto iteration : state) {
        const auto data = CloudPayload::Decode(ReadRegularFile(file, CloudStorage::kMaxValueBytes).value(), "bench");
        if (!data) return state.SkipWithError("the copy was refused");
        benchmark::DoNotOptimize(data);
    }
    state.counters["bytes"] = static_cast<double>(copy.size());
}

/// The copy of the late game, after a visit to every scene.
void LoadLateGameCopy(benchmark::State& state) {
    std::string copy;
    {
        LateGame game;
        for (const std::string_view scene : kLocationScenes) game.Enter(scene);
        copy = CloudPayload::Encode(*Context::DataHelper, 0, "bench").value();
        state.counters["records"] = static_cast<double>(Context::DataHelper->GetData().size());
    }
    Load(state, copy);
}

/// A save of so many records, spread over the four types like those of a long game, each named as the game names the
/// records that it adds every day. They are on the disk before it is measured.
class SaveOfRecords {
public:
    explicit SaveOfRecords(std::int64_t count) : _store(OpenSave(_folder.Path())) {
        SaveData data;
        for (std::int64_t i = 0; i < count; ++i) {
            std::string name = fmt::format("SessionUtils.LONGEST_SESSION_DAY_{}", i);
            switch (i % 4) {
                case 0: data.push_back({RecordType::PrefLong, std::move(name), i}); break;
                case 1: data.push_back({RecordType::HashedLong, std::move(name), 637'000'000'000'000'000 + i}); break;
                case 2: data.push_back({RecordType::HashedString, std::move(name), "Russian"}); break;
                default: data.push_back({RecordType::HashedDouble, std::move(name), 1234.5678 * i}); break;
            }
        }
        _store.ApplyData(data);
        _store.OnPause();
    }

    const DataHelper& Store() const { return _store; }

private:
    TemporaryFolder _folder;
    DataHelper _store;
};

void LoadCopyOfRecords(benchmark::State& state, std::int64_t count) {
    state.counters["records"] = static_cast<double>(count);
    Load(state, CloudPayload::Encode(SaveOfRecords(count).Store(), 0, "bench").value());
}

/// What Save in the settings does on the main thread for the late game: the copy made and written to `cloud/`.
void SaveLateGame(benchmark::State& state) {
    LateGame game;
    for (const std::string_view scene : kLocationScenes) game.Enter(scene);
    for ([[maybe_unused]] auto iteration : state) {
        bool saved = false;
        Context::SavingHalper->SaveGame([&](bool success) { saved = success; });
        if (!saved) return state.SkipWithError("the game was not saved");
    }
    state.counters["records"] = static_cast<double>(Context::DataHelper->GetData().size());
    state.counters["bytes"] = static_cast<double>(CloudPayload::Encode(*Context::DataHelper, 0, "bench")->size());
}

/// The copy of a store of so many records: a copy near the largest that a load takes, and a store far too large for
/// one, which is refused (0 bytes).
void SaveStoreOfRecords(benchmark::State& state, std::int64_t count) {
    const SaveOfRecords save(count);
    // The first large allocation after the million records of the set-up were freed pays for the allocator's tidying
    // of them, which a game pays at its start, when the records read from the disk are freed.
    std::optional<std::string> copy = CloudPayload::Encode(save.Store(), 0, "bench");
    for ([[maybe_unused]] auto iteration : state) {
        copy = CloudPayload::Encode(save.Store(), 0, "bench");
        benchmark::DoNotOptimize(copy);
    }
    state.counters["records"] = static_cast<double>(count);
    state.counters["bytes"] = static_cast<double>(copy ? copy->size() : 0);
}

[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("CloudLoad/late_game", LoadLateGameCopy)->Unit(benchmark::kMillisecond);
    // The largest stays within what a copy may hold.
    for (const std::int64_t count : {1'000, 10'000, 40'000}) {
        benchmark::RegisterBenchmark(("CloudLoad/" + std::to_string(count)).c_str(), LoadCopyOfRecords, count)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("CloudSave/late_game", SaveLateGame)->Unit(benchmark::kMillisecond);
    for (const std::int64_t count : {40'000, 1'000'000}) {
        benchmark::RegisterBenchmark(("CloudSave/" + std::to_string(count)).c_str(), SaveStoreOfRecords, count)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace ferrowind
