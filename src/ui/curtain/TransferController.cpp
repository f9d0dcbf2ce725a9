/*
 * Closes a pair of doors over the screen, runs a stored action once they have met, and opens them
 * again when the next scene starts. A request passes from RunBehindCurtain to CLoseTransfer, which
 * keeps the action and starts the timer that ends in StopTimeScaleOpen. The blocker's enabled
 * state is shared with the animation's end handler, which reads from it whether the doors stay
 * visible.
 */
#include "ui/curtain/TransferController.h"

#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/content/Preferences.h"
#include "engine/input/Blocker.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace ferrowind {
namespace {

const ComponentTypes<TransferController, TransferLayer> kTypes;

/// 1 from the first location of a run until an orderly quit.
constexpr std::string_view kLoadingPreference = "loading";

/// Each clip has a variant whose name ends in 1.
constexpr int kVariantPercent = 51;

void DrawLayer(bool drawn) {
    if (Camera* camera = Camera::Main()) camera->SetLayerDrawn(TransferLayer::kLayer, drawn);
}

}  // namespace

void TransferController::RunBehindCurtain(Action action) {
    auto* curtain = Scene::FindByTag<TransferController>(kTag);
    curtain ? curtain->CLoseTransfer(std::move(action)) : action();
}

void TransferController::Describe(Fields& fields) {
    fields.Required("_screenAnimation", _screenAnimation);
    fields.Required("_boxCollider2D", _boxCollider2D);
}

void TransferController::CLoseTransfer(Action trans) {
    Transfer = std::move(trans);
    // While a closing is pending only the action is swapped: the clip, the sound and the countdown
    // go on as they were. The broadcast below still goes out for each request.
    if (!_closing.Running()) {
        _boxCollider2D->SetEnabled(true);
        Play("TransferAnimationClose");
        PlaySound::TransferClose();
        _closing = After(kClosingSeconds, [this] { StopTimeScaleOpen(); });
    }
    Messenger::Broadcast(MessengerKeys::TRANSFER_OPENED);
}

void TransferController::OpenTransfer() {
    _boxCollider2D->SetEnabled(false);
    Play("TransferAnimationOpen");
    PlaySound::TransferOpen();
}

void TransferController::OnCreate() {
    // The blocker is on while the doors close and off once they start to open, so one handler
    // keeps closed doors drawn and puts opened ones away.
    _screenAnimation->OnFinished.Add(this,
                                     [this] { _screenAnimation->GetNode().SetActive(_boxCollider2D->Enabled()); });
}

void TransferController::Start() {
    // Read before it is set, so the first start of a run finds 0 and plays nothing, while later
    // ones find 1 and open the doors.
    if (Preferences::GetInt(kLoadingPreference) != 0) OpenTransfer();
    Preferences::SetInt(kLoadingPreference, 1);
}

void TransferController::OnQuit() {
    Preferences::SetInt(kLoadingPreference, 0);
}

void TransferController::Play(std::string_view clip) {
    const bool playsVariant = Random::Range(0, 100) < kVariantPercent;
    // The end handler leaves opened doors inactive, so the node has to be switched on before a
    // clip can play on it.
    _screenAnimation->GetNode().SetActive(true);
    _screenAnimation->Play(std::string(clip) + (playsVariant ? "1" : ""));
}

void TransferController::StopTimeScaleOpen() {
    // The field is emptied before the action runs, so an action runs once and a new one stored
    // meanwhile is kept.
    if (const Action action = std::exchange(Transfer, nullptr)) action();
}

void TransferLayer::OpenTransfer() {
    DrawLayer(false);
}

void TransferLayer::CloseTransfer() {
    DrawLayer(true);
}

}  // namespace ferrowind
