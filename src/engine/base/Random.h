#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/base/Geometry.h"

/// The game's one source of chance. Main thread only.
namespace ferrowind::Random {

void Seed(std::uint64_t seed);

/// For tests: the next draws fall at these fractions of their ranges, 0 the lowest value and 1 the highest.
void Force(std::initializer_list<double> fractions);

/// From 0 to 1, both included.
float Value();

/// `min` is included and `max` is not. An empty range gives `min`.
int Range(int min, int max);
std::int64_t Range(std::int64_t min, std::int64_t max);

/// Both bounds are included.
float Range(float min, float max);

Vec2 InsideUnitCircle();

}  // namespace ferrowind::Random
