/*
 * Plays a finger by queueing pointer events and stepping the session so that the game receives
 * them. Points arrive in world coordinates and are turned into window pixels once, at the start of
 * a gesture, so the finger stays put on the glass even if the camera moves. The monkey strings
 * random gestures and rests together, and looks for unsound values after each pair.
 */
#include "Gestures.h"

#include <random>
#include <stdexcept>

#include "Session.h"
#include "Sight.h"
#include "Soundness.h"
#include "engine/base/Numbers.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace ferrowind {
namespace {

constexpr float kTapSeconds = 2 * Session::kFrame;
constexpr int kDragFrames = 15;
constexpr float kDragRestSeconds = 0.2f;

// Draws all its choices from one generator, so the same seed and the same game give the same play.
class RandomPlayer {
public:
    RandomPlayer(Session& session, unsigned seed) : _session(session), _chance(seed) {}

    void Act() {
        enum Move { kTap, kHold, kDrag, kBack };
        const Vec2 point = SomePoint();
        // The weights follow the order of `Move` and add up to 100, so they read as percentages.
        switch (std::discrete_distribution<>({80, 6, 10, 4})(_chance)) {
            case kTap: return Gestures::Tap(_session, point);
            case kHold: return Gestures::Hold(_session, point, Between(kTapSeconds, kLongestHold));
            case kDrag: return Gestures::Drag(_session, point, SomeVector(-kLongestDrag, kLongestDrag));
            case kBack: return Input::Back();
        }
    }

    void Rest() { _session.Wait(Between(Session::kFrame, kLongestRest)); }

private:
    static constexpr float kLongestHold = 1.5f;
    static constexpr float kLongestDrag = 400;
    static constexpr float kLongestRest = 0.5f;
    /// Some things read the finger without being a target.
    static constexpr float kShareAnywhere = 0.1f;

    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_chance); }
    // Braces evaluate from left to right, so x is drawn before y and a seed keeps its meaning.
    Vec2 SomeVector(float min, float max) { return {Between(min, max), Between(min, max)}; }

    /// Draws among the nodes that answer presses until one can be reached, which is as fair as drawing among the
    /// reachable ones and spares a hit test of every node on screen.
    Vec2 SomePoint() {
        // One draw in ten skips the nodes. The others also end up anywhere in view if no node can
        // be reached.
        if (Between(0, 1) >= kShareAnywhere) {
            for (auto nodes = Sight::AnsweringPresses(); !nodes.empty();) {
                const auto drawn = nodes.begin() + static_cast<std::ptrdiff_t>(_chance() % nodes.size());
                if (const auto point = Sight::PointToPress(**drawn)) return *point;
                // A node out of reach is not tried again, so the loop ends.
                nodes.erase(drawn);
            }
        }
        return Camera::View().At(SomeVector(0, 1));
    }

    Session& _session;
    std::mt19937 _chance;
};

}  // namespace

void Gestures::Tap(Session& session, Vec2 point) {
    Hold(session, point, kTapSeconds);
}

void Gestures::Hold(Session& session, Vec2 point, float seconds) {
    const Vec2 pixel = Camera::WorldToWindow(point);
    Input::PointerDown(pixel);
    session.Wait(seconds);
    Input::PointerUp(pixel);
    session.Step();
}

void Gestures::Drag(Session& session, Vec2 point, Vec2 distance) {
    const Vec2 from = Camera::WorldToWindow(point);
    const Vec2 to = Camera::WorldToWindow(Sight::CanvasToWorld(Sight::WorldToCanvas(point) + distance));
    Input::PointerDown(from);
    // The press gets a frame of its own before the first move. A drag of 300 then goes 20 further
    // in each of the 15 frames, and the last one lands exactly on `to`.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        session.Step();
        Input::PointerMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    session.Wait(kDragRestSeconds);
    Input::PointerUp(to);
    session.Step();
}

void Gestures::Monkey(Session& session, float seconds, unsigned seed) {
    RandomPlayer player(session, seed);
    // This is the game's time, looked at only between moves, so the last move and rest may run
    // past the end.
    for (const double start = Time::UnscaledNow(); Time::UnscaledNow() < start + seconds;) {
        player.Act();
        player.Rest();
        Application::WithdrawQuit();
        // Checking after each move puts the failure close to the move that caused it.
        if (const std::string fault = WhatIsUnsound(); !fault.empty())
            throw std::runtime_error(fmt::format("after {:.1f} s of monkey: {}", Time::UnscaledNow() - start, fault));
    }
}

}  // namespace ferrowind
