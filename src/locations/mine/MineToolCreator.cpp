/*
 * Runs a plant that makes one batch of tools at a time, timed from a start kept by MineUtils.
 * InitializeMine compares that start with the clock and either shows a finished batch or starts
 * the countdown and the bar. Taking the batch saves a new start and begins the next one. A watched
 * video or the tool's upgrade finishes the batch early by moving the start back. The countdown
 * only shows time; it is the bar's routine that brings out the batch.
 */
#include "locations/mine/MineToolCreator.h"

#include <algorithm>
#include <cmath>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "locations/mine/MineUtils.h"
#include "locations/mine/ToolMoveEffect.h"
#include "locations/mine/ToolPlant.h"
#include "state/balance/GameBalance.h"
#include "ui/timers/CountdownTimer.h"

namespace ferrowind {
namespace {

const ComponentTypes<MineToolCreator, TakeToolButton, ButtonMine> kTypes;

constexpr float kBarSteps = 10;
constexpr float kFillPerStep = 0.1f;
constexpr float kStepWidth = 0.17f;
// The three plants share one window, so their shutters share one travel: closed at 0, open at this height.
constexpr float kOpenDoorHeight = 0.8f;
constexpr float kDoorSeconds = 1;
constexpr float kFlightSeconds = 1;

/// At most 1.
float ShareDone(Ticks elapsed, Ticks batchTime) {
    const float percent = static_cast<float>(elapsed) / (static_cast<float>(batchTime) * 0.01f);
    return std::min(percent, 100.0f) * 0.01f;
}

}  // namespace

void MineToolCreator::Describe(Fields& fields) {
    fields.Required("_mineToolType", _mineToolType);
    fields.Required("_mineBuildingType", _mineBuildingType);
    fields.Required("_toolMoveEffect", _toolMoveEffect);
    fields.Required("_spriteTool", _spriteTool);
    fields.Required("_spriteSlider", _spriteSlider);
    fields.Required("_countdownTimer", _countdownTimer);
    fields.Required("_countTool", _countTool);
    fields.Required("_door", _door);
    fields.Required("_buttonMine", _buttonMine);
}

void MineToolCreator::OnEnable() {
    Messenger::AddListener(MessengerKeys::MINE_UPGRADE, WhileEnabled(), [this] { InitializeMine(); });
    Messenger::AddListener(ToolPlant::Making(_mineToolType).upgradeKey, WhileEnabled(), [this] { ADSUpdateTime(); });
    _countdownTimer->OnCountdownFinish.Add(WhileEnabled(), [this] { _countdownTimer->GetNode().SetActive(false); });
}

void MineToolCreator::Start() {
    _spriteTool->SetSprite(_mineToolsSetup->GetToolSprite(_mineToolType));
    InitializeMine();
}

void MineToolCreator::OnPause(bool paused) {
    // The bar runs on game time, which may have stood still meanwhile.
    if (!paused && Running() && !IsBatchReady()) InitializeMine();
}

// The sprite's active flag is the only record that a batch is waiting, so the two UpdateView
// methods that switch it also decide whether a tap can take tools.
bool MineToolCreator::IsBatchReady() const {
    return _spriteTool->GetNode().ActiveSelf();
}

Ticks MineToolCreator::BatchTime() const {
    return GameBalance::GetTimeCreateMineTools(_mineToolType);
}

Ticks MineToolCreator::Elapsed() const {
    const Ticks start = MineUtils::GetStartCreateTool(_mineToolType);
    return SaturatingSubtract(Clock::UtcNow(), start);
}

void MineToolCreator::InitializeMine() {
    // The old routine and countdown are stopped first, because an upgrade, a video or a resume can
    // come in the middle of a batch.
    _sliderRoutine.Stop();
    _countdownTimer->StopCountdown();
    sliderFillingNormolized = 0;
    if (MineUtils::GetLvlBuildings(_mineBuildingType) <= 0) return;

    if (Elapsed() > BatchTime()) return CreateMineTool();
    StartCreateTool();
}

// Adds a whole batch time to the elapsed time: with a batch of 60 seconds and 20 passed, the
// elapsed time becomes 80 and InitializeMine finds the batch ready.
void MineToolCreator::ADSUpdateTime() {
    const Ticks start = MineUtils::GetStartCreateTool(_mineToolType);
    MineUtils::SetStartCreateTool(_mineToolType, SaturatingSubtract(start, BatchTime()));
    InitializeMine();
}

void MineToolCreator::TakeMineTool() {
    // Hides the tool first, so that a second tap finds no batch ready. The new start must be saved
    // before StartCreateTool, which reads it for the countdown and the bar.
    UpdateViewStartCreateTool();
    Instantiate<ToolMoveEffect>(_toolMoveEffect, nullptr, _spriteTool->GetNode().Position())
        .MoveProduct(kFlightSeconds, _mineToolType);
    MineUtils::SetStartCreateTool(_mineToolType, Clock::UtcNow());
    StartCreateTool();
}

void MineToolCreator::StartCreateTool() {
    _countdownTimer->StartCountdown(MineUtils::GetStartCreateTool(_mineToolType), BatchTime());
    sliderFillingNormolized = ShareDone(Elapsed(), BatchTime());
    UpdateViewSlider();
    // Only one routine may move the bar; two would fill it twice as fast.
    _sliderRoutine.Stop();
    _sliderRoutine = StartRoutine(MoveSlider());
}

// Moves in whole steps from where the clock put the bar. From 0.25 it takes eight steps to 1.05,
// so the batch can come out a little after the countdown ends.
Routine MineToolCreator::MoveSlider() {
    while (sliderFillingNormolized <= 1) {
        // A tenth of the batch time counted in whole seconds.
        co_await Seconds(static_cast<float>(BatchTime() / kTicksPerSecond) * kFillPerStep);
        sliderFillingNormolized += kFillPerStep;
        UpdateViewSlider();
    }
    CreateMineTool();
}

void MineToolCreator::UpdateViewSlider() {
    // Rounded down to full steps: 0.25 shows 2 of 10, a width of 0.34. The cap matters at the end,
    // where 1.1 would show 11.
    ShowSteps(std::min(std::floor(sliderFillingNormolized * kBarSteps), kBarSteps));
}

void MineToolCreator::ShowSteps(float steps) {
    _spriteSlider->SetSize({steps * kStepWidth, _spriteSlider->Size().y});
}

// Only changes what is shown. The saved start stays until the batch is taken, so a plant set up
// again later finds it ready once more.
void MineToolCreator::CreateMineTool() {
    ShowSteps(kBarSteps);
    _countTool->SetText(fmt::format("x{}", GameBalance::GetMaxMineTools(_mineToolType)));
    UpdateViewEndTool();
}

void MineToolCreator::UpdateViewStartCreateTool() {
    MoveDoor(0);
    // The button is on only while a batch is running, as there is nothing to speed up once it is
    // ready.
    _buttonMine->ActivButton(true);
    _countdownTimer->GetNode().SetActive(true);
    _spriteTool->GetNode().SetActive(false);
}

void MineToolCreator::UpdateViewEndTool() {
    MoveDoor(kOpenDoorHeight);
    _buttonMine->ActivButton(false);
    _countdownTimer->GetNode().SetActive(false);
    _spriteTool->GetNode().SetActive(true);
}

void MineToolCreator::MoveDoor(float height) {
    PlaySound::OpenRollet();
    // An unfinished move is dropped, or two tweens would pull the shutter to different heights.
    Tweens::Kill(_door.Get());
    Tweens::LocalMoveY(*_door, height, kDoorSeconds).SetEase(Ease::Linear);
}

void TakeToolButton::Take() {
    // Without this check a tap in the middle of a batch would send tools flying and restart its
    // clock.
    if (!_mineToolCreator->IsBatchReady()) return;
    _mineToolCreator->TakeMineTool();
    PlaySound::TakeTools();
}

void ButtonMine::Describe(Fields& fields) {
    ScaleTouuchBtnObj::Describe(fields);
    fields.Required("_mineButtonType", _mineButtonType);
    fields.Required("_mineToolType", _mineToolType);
}

void ButtonMine::OnPointerDown(const PointerEvent& event) {
    PlaySound::CommonClick();
    ScaleTouuchBtnObj::OnPointerDown(event);
}

void ButtonMine::OnPointerClick(const PointerEvent&) {
    // Other kinds of button still click and scale when pressed, but do nothing more here.
    if (_mineButtonType != MINE_BUTTON_TYPE::ADS_BUTTON) return;
    // A button set up for no tool only says so; it must not take the scene down.
    const ToolPlant* plant = ToolPlant::Find(_mineToolType);
    if (!plant) return Log::Error("<color=red>_mineToolType NOT INITIALIZED</color>");
    WatchAndGetEquipment(_mineToolType, plant->videoPlace);
}

void ButtonMine::WatchAndGetEquipment(MineGameToolType tool, VideoPlace place) {
    // Looks the plant up when the video ends and captures only the tool, since the scene may have
    // changed by then. If no plant makes that tool, nothing happens.
    const auto finishBatch = [tool] {
        const auto plants = Scene::FindAll<MineToolCreator>();
        const auto plant = std::ranges::find(plants, tool, &MineToolCreator::MineToolType);
        if (plant != plants.end()) (*plant)->ADSUpdateTime();
    };
    Context::AdsHelper->PlayVideo(finishBatch, place);
}

}  // namespace ferrowind
