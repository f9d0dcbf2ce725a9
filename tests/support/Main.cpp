#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

/// Every test, with a fixture or without, draws from chance as a fresh program does: seeded, and nothing forced that
/// an earlier test left undrawn.
class SeedEachTest final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ferrowind::Random::Seed(1); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<SeedEachTest>().release());
    ferrowind::Log::SetVerbose(false);
    const ferrowind::Log::ErrorWatch failOnError(
        [](const std::string& message) { ADD_FAILURE() << "Logged error: " << message; });
    return RUN_ALL_TESTS();
}
