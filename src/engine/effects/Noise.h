#pragma once

namespace ferrowind {

/// Smooth noise from 0 to 1 that changes about once in a unit. The same point always gives the same value.
float PerlinNoise(float x, float y);

}  // namespace ferrowind
