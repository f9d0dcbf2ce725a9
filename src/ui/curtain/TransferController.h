#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace ferrowind {

class Animator;
class Blocker;

/// The curtain that closes before a change of scene and opens in the next one. Out of sight only its doors are
/// inactive, so it can be found at any time.
class TransferController final : public Component {
public:
    static constexpr std::string_view kTag = "Transfer";
    static constexpr float kClosingSeconds = 0.55f;

    /// Runs `action` behind the scene's curtain, or at once in a scene that has none.
    static void RunBehindCurtain(Action action);

    void Describe(Fields& fields) override;

    /// Blocks taps, broadcasts `TRANSFER_OPENED`, and runs `trans` once the doors have met. A second request replaces
    /// the action of a pending one.
    void CLoseTransfer(Action trans);
    void OpenTransfer();

private:
    void OnCreate() override;
    void Start() override;
    void OnQuit() override;

    void Play(std::string_view clip);
    void StopTimeScaleOpen();

    Ref<Animator> _screenAnimation;
    /// Enabled from a close request on.
    Ref<Blocker> _boxCollider2D;

    Action Transfer;
    RoutineHandle _closing;
};

/// Takes the curtain's layer out of the camera's picture, and puts it back.
class TransferLayer final : public Component {
public:
    static constexpr int kLayer = 30;

    static void OpenTransfer();
    static void CloseTransfer();
};

}  // namespace ferrowind
