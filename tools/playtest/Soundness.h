#pragma once

#include <string>

namespace ferrowind {

/// What no play of the game may ever bring about: a saved number that is not a number, or a balance of the wallet or
/// a stock of tools below 0. Empty when all is well, otherwise what is wrong.
std::string WhatIsUnsound();

}  // namespace ferrowind
