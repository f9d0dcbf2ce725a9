#include "engine/effects/Noise.h"

#include <stb_perlin.h>

#include "engine/base/Numbers.h"

namespace ferrowind {

float PerlinNoise(float x, float y) {
    // Between two layers of the lattice, so that whole coordinates do not all give one half.
    constexpr float kDepth = 0.37f;
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, kDepth, 0, 0, 0));
}

}  // namespace ferrowind
