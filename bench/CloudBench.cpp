#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/Context.h"
#include "core/cloud/CloudPayload.h"
#include "core/save/DataHelper.h"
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
        copy = CloudPayload::Encode(Context::DataHelper->GetData(), 0);
        state.counters["records"] = static_cast<double>(Context::DataHelper->GetData().size());
    }
    Load(state, copy);
}

/// A copy of so many records, spread over the four types like those of a long game, each named as the game names the
/// records that it adds every day.
void LoadCopyOfRecords(benchmark::State& state, std::int64_t count) {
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
    state.counters["records"] = static_cast<double>(count);
    Load(state, CloudPayload::Encode(data, 0));
}
/// The largest stays within what a copy may hold.
[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("CloudLoad/late_game", LoadLateGameCopy)->Unit(benchmark::kMillisecond);
    for (const std::int64_t count : {1'000, 10'000, 40'000}) {
        benchmark::RegisterBenchmark(("CloudLoad/" + std::to_string(count)).c_str(), LoadCopyOfRecords, count)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace ferrowind
