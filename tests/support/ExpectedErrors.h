#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace ferrowind {

/// While one exists, logged errors are collected here instead of failing the test.
struct ExpectedErrors {
    std::vector<std::string> messages;
    Log::ErrorWatch watch{[this](const std::string& message) { messages.push_back(message); }};
};

}  // namespace ferrowind
