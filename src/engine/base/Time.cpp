/*
 * Keeps the clock in one shared state that BeginFrame advances and the getters read, so time holds
 * still between two frames.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace ferrowind::Time {
namespace {

struct {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
} state;

}  // namespace

float Delta() {
    return state.delta;
}

float UnscaledDelta() {
    return state.unscaledDelta;
}

double Now() {
    return state.now;
}

double UnscaledNow() {
    return state.unscaledNow;
}

std::int64_t Frame() {
    return state.frame;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = std::max(scale, 0.0f);
}

void BeginFrame(float unscaledDelta) {
    state.unscaledDelta = unscaledDelta;
    // The scale is applied only here, so a SetScale in mid-frame shows from the next frame: 0.02
    // at scale 0.5 adds 0.01.
    state.delta = unscaledDelta * state.scale;
    state.unscaledNow += state.unscaledDelta;
    state.now += state.delta;
    ++state.frame;
}

void Reset() {
    // Restores the scale to 1 too.
    state = {};
}

}  // namespace ferrowind::Time
