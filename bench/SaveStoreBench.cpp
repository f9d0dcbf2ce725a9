#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/save/DataHelper.h"
#include "core/save/SqliteDataContainer.h"
#include "engine/base/Files.h"

namespace ferrowind {
namespace {

constexpr std::size_t kKeyCount = 2048;

/// Left to itself the benchmark would queue changes far faster than any disk takes them.
constexpr int kWrites = 100'000;

/// What an operation costs the main thread on a save of a long game's size. The writer wakes far more often than in
/// the game, so that it competes for the queue during the measurement.
template <class Operation>
void Measure(benchmark::State& state, Operation operation) {
    const TemporaryFolder folder;
    DataHelper save(std::make_unique<SqliteDataContainer>(folder.Path() / "save.db", std::chrono::milliseconds(5)));
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        keys.push_back(fmt::format("MACHINE_LEVEL_MACHINE_DESERT_{}", i));
        save.SetLong(keys.back(), 1);
        save.SetDouble(keys.back(), 1);
    }
    save.OnPause();

    std::size_t next = 0;
    for (auto _ : state) operation(save, keys[next++ % kKeyCount]);
}

void SaveStoreGetLong(benchmark::State& state) {
    Measure(state, [](DataHelper& save, const std::string& key) { benchmark::DoNotOptimize(save.GetLong(key)); });
}

void SaveStoreSetLong(benchmark::State& state) {
    Measure(state, [](DataHelper& save, const std::string& key) { save.SetLong(key, 2); });
}

void SaveStoreAppendDouble(benchmark::State& state) {
    Measure(state, [](DataHelper& save, const std::string& key) { save.AppendDouble(key, 0.1); });
}

BENCHMARK(SaveStoreGetLong);
BENCHMARK(SaveStoreSetLong)->Iterations(kWrites);
BENCHMARK(SaveStoreAppendDouble)->Iterations(kWrites);

}  // namespace
}  // namespace ferrowind
