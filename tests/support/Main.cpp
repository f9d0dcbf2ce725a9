#include <gtest/gtest.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ferrowind::Log::SetVerbose(false);
    const ferrowind::Log::ErrorWatch failOnError(
        [](const std::string& message) { ADD_FAILURE() << "Logged error: " << message; });
    return RUN_ALL_TESTS();
}
