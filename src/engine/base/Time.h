#pragma once

#include <cstdint>

/// Game time, in seconds. It moves once a frame.
namespace ferrowind::Time {

inline constexpr float kFixedStep = 0.02f;

/// The length of this frame, scaled.
float Delta();
float UnscaledDelta();

/// Since the engine started.
double Now();
double UnscaledNow();
std::int64_t Frame();

/// At 0 tweens, routines, timers and the fixed step stand still.
float Scale();
void SetScale(float scale);

/// For the frame loop.
void BeginFrame(float unscaledDelta);
void Reset();

}  // namespace ferrowind::Time
