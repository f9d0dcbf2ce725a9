/*
 * Runs one visit to the digging window, from the activation of its node to Hide. The tools report
 * a drag through the current type and position, Update keeps the slots under it selected, and
 * OnDropItem turns the drop into targets, spends the tool through MineUtils and strikes. Beside
 * that, a repeating timer reveals dark ground, saves the rows and sinks the board by a row when it
 * is breached, which also raises the depth. Opening hides the yard and silences its plants, so
 * Hide has to undo both before the node goes inactive.
 */
#include "locations/mine/digging/MineGameController.h"

#include <algorithm>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/analytics/AnalyticsVocabulary.h"
#include "core/audio/PlaySound.h"
#include "core/audio/SoundPlayer.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "core/config/Constants.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Localization.h"
#include "engine/content/Preferences.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "locations/mine/MineBuildingView.h"
#include "locations/mine/MineUtils.h"
#include "locations/mine/digging/MineBoard.h"
#include "locations/mine/digging/MineGameTool.h"
#include "locations/mine/digging/MineSlot.h"
#include "locations/mine/digging/MineTrainController.h"
#include "locations/mine/digging/MineUseToolsTutor.h"
#include "progression/tasks/TasksUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/text/TextUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/widgets/PressButtons.h"

namespace ferrowind {
namespace {

using enum MineGameToolType;

const ComponentTypes<MineGameController> kTypes;

struct ToolUse {
    MineGameToolType tool;
    TASK_TYPE task;
    std::string_view sound;
    float shake;
};

// clang-format off
/// The sounds of the two blasts are meant as they stand: the dynamite is the big one.
constexpr ToolUse kToolUses[] = {
    {PICK,     TASK_TYPE::USE_PICKAXES, "mine_weapon_pick",           0.04f},
    {DYNAMITE, TASK_TYPE::USE_DYNAMITE, "mine_weapon_big_dynamite",   0.12f},
    {BOMB,     TASK_TYPE::USE_BOMBS,    "mine_weapon_small_dynamite", 0.18f},
};
// clang-format on

constexpr float kToolVolume = 0.7f;
constexpr float kCheckSeconds = 1;
constexpr float kShakeSeconds = 0.4f;
constexpr int kShakeVibrato = 28;
constexpr Vec2 kDepthPunch{0.35f, 0.35f};
constexpr float kDepthPunchSeconds = 0.4f;

// The tool must be one of those in kToolUses. For NONE the search would return the end of the
// table, which must not be dereferenced, so OnDropItem asks for a row only once a use is going
// ahead.
const ToolUse& UseOf(MineGameToolType tool) {
    return *std::ranges::find(kToolUses, tool, &ToolUse::tool);
}

// Without a sound player the request is dropped silently, so callers need no check of their own.
void Play(std::string_view sound, float volume, MasterMixerGroup group = MasterMixerGroup::SFXCONST) {
    if (Context::SoundPlayer) Context::SoundPlayer->PlaySound(sound, group, volume);
}

// The progress is an amount to add, not a new total. The broadcast comes second so that listeners
// read the task with the addition in it.
void Advance(TASK_TYPE task, double progress) {
    TasksUtils::AppendProgress(task, progress);
    TasksUtils::BroadcastUpdate(task);
}

std::string InMetres(const std::string& number) {
    return number + " " + Localization::Translate("MINE_METRES");
}

void SetPlantsAudible(bool audible) {
    for (const MineBuildingView* plant : Scene::FindAll<MineBuildingView>()) {
        // A plant that is not built has its source switched off.
        if (auto* machinery = plant->GetNode().GetInChildren<AudioSource>())
            audible ? machinery->Play() : machinery->Pause();
    }
}

void MaybeShowInterstitial() {
    // The draw must fall below the coefficient, so a coefficient of 0 never asks for an ad.
    const bool isDue = Constants::GetRandomValue(0, 100) < Constants::COEFFICIENTS_VIEW_ADS_GO_TO_MINE;
    if (isDue && Context::AdsHelper) Context::AdsHelper->ShowInterstitialIfNeed("open_mine");
}

}  // namespace

void MineGameController::Describe(Fields& fields) {
    fields.Required("_board", _board);
    fields.Required("_closeButton", _closeButton);
    fields.Required("_backgroundWindow", _backgroundWindow);
    fields.Required("bigDinamiteEffect", bigDinamiteEffect);
    fields.Required("pickEffect", pickEffect);
    fields.Required("_mineDepthText", _mineDepthText);
    fields.Required("_shaken", _shaken);
    fields.Optional("_hudParts", _hudParts);
}

void MineGameController::OnEnable() {
    Context::Instance->SignalBus.Fire<OpenMine>();
    ShowDepth();
    CoverYard(true);
    InitTools();
    Messenger::AddListener(MessengerKeys::MINE_CHANGE_COUNT_TOOLS, WhileEnabled(), [this] { OnToolsCountChanged(); });
    // Tied to the enabled state like the listener above, so closing the window ends the checks and
    // reopening does not stack a second timer on the first.
    Timers::Every(WhileEnabled(), kCheckSeconds, kCheckSeconds, [this] { CheckNeedRowUp(); });
    Play("open_window", 1);
    // The flag belongs to one visit: it is cleared at each opening, set by AnnounceUse after a
    // successful use and read by Hide. A visit without a used tool therefore closes without the
    // results dialog.
    _isNeedToShowResultMineDialog = false;
    Messenger::Broadcast(MessengerKeys::DIALOG_MINE_OPEN);
    if (auto* hints = ActiveHints()) hints->Begin();
    MaybeShowInterstitial();
    AnalyticsUtils::SendEvent(FirebaseEvents::UiMineShow);
}

void MineGameController::Start() {
    _closeButton->OnClick.Add(this, [this] { Hide(); });
    // Without a dialogs container the count stays at 0 and drops are accepted.
    if (auto* dialogs = Scene::Find<DialogsContainer>()) {
        dialogs->AddCountChangeListener(this, [this](int count) { CountListener(count); });
    }
    _board->SpawnRows();
    StatisticUtils::AppendEnteringMine();
}

// Every frame, since the rows can move under a resting finger.
void MineGameController::Update() {
    // OnDropItem and OnDisable put the type back to NONE, which is what stops the selection
    // between drags.
    if (_currentToolType != NONE) _board->SelectSlot(_currentToolType, _toolPosition);
}

void MineGameController::OffLightButonsMineGame() const {
    for (MineGameTool* tool : GetNode().GetAllInChildren<MineGameTool>()) tool->SetLight(false);
}

std::int64_t MineGameController::PicksCount() const {
    return MineUtils::GetCountTools(PICK);
}

std::int64_t MineGameController::FlamethrowersCount() const {
    return MineUtils::GetCountTools(DYNAMITE);
}

std::int64_t MineGameController::BombsCount() const {
    return MineUtils::GetCountTools(BOMB);
}

// NONE counts as an empty stock, so a tray tool left without a type turns grey and takes no
// presses.
std::int64_t MineGameController::CountOf(MineGameToolType tool) const {
    switch (tool) {
        case PICK: return PicksCount();
        case DYNAMITE: return FlamethrowersCount();
        case BOMB: return BombsCount();
        default: return 0;
    }
}

// Raises the same event as a change of stock, so opening and spending refresh the tools along one
// path. A tool that is enabled later and misses this call reads the stock in its own OnEnable.
void MineGameController::InitTools() {
    OnToolsCountChanged();
}

void MineGameController::OnDisable() {
    // Closing can cut a drag short. The tool hides its held node when it is disabled and then
    // ignores the end of the drag, so OnDropItem never comes to reset the type.
    _currentToolType = NONE;
    _board->SaveRows();
    Messenger::Broadcast(MessengerKeys::DIALOG_MINE_CLOSE);
}

void MineGameController::OnPause(bool paused) {
    // A paused app can be ended by the system without OnDisable being called, so the rows are
    // saved here as well.
    if (paused) _board->SaveRows();
}

void MineGameController::Hide() {
    if (!IsClose) return;
    Context::Instance->SignalBus.Fire<CloseMine>();
    PlaySound::CommonClick();
    CoverYard(false);
    // Effects stand still while the window is closed, and would play on at the next opening.
    _backgroundWindow->DestroyChildren();
    // Deactivating the node is what leads to OnDisable, which saves the rows and announces the
    // closing.
    GetNode().SetActive(false);
    if (auto* cart = Scene::Find<MineTrainController>()) cart->GoTrailToMineFirstPosition();
    if (_isNeedToShowResultMineDialog) FerrowindDialogsContainer::ShowMineResultsDialog();
}

// The parts are made transparent and let input through instead of being switched off, so their
// nodes stay active behind the window. A part without a CanvasGroup gets one the first time and
// keeps it for later calls.
void MineGameController::CoverYard(bool covered) const {
    SetPlantsAudible(!covered);
    for (Node* part : _hudParts) {
        CanvasGroup& group = part->Get<CanvasGroup>() ? part->Require<CanvasGroup>() : part->Add<CanvasGroup>();
        group.alpha = covered ? 0 : 1;
        group.blocksInput = !covered;
    }
}

// The stored best score serves as the current depth: Descend raises it by one for each row the
// board sinks.
void MineGameController::ShowDepth() {
    _mineDepthText->Bind([] { return InMetres(std::to_string(MineUtils::GetBestScore())); });
}

MineUseToolsTutor* MineGameController::ActiveHints() const {
    return GetNode().GetInChildren<MineUseToolsTutor>();
}

void MineGameController::OnDropItem(Vec2 position) {
    // The type is taken and cleared before any check, so a rejected drop also ends the drag and
    // leaves no slot selected.
    const MineGameToolType tool = std::exchange(_currentToolType, NONE);
    _board->ResetSlots();
    const auto targets = _board->TargetsAt(tool, position);
    // All the refusals come before TryUseTool, so a drop beside the board, on unsuitable ground or
    // under an open dialog costs nothing.
    if (_dialogsCount != 0 || targets.empty() || !MineUtils::CanUseTool(tool)) return;
    // Handed to TryUseTool, so that the strike and its task progress go together with the
    // spending. If that call returns false, nothing is announced either.
    const auto use = [&] {
        Strike(tool, targets, position);
        Advance(UseOf(tool).task, 1);
    };
    if (!MineUtils::TryUseTool(tool, use)) return;
    AnnounceUse(tool);
    // Reveals what the strike has laid open at once, instead of leaving it to the next tick of the
    // timer.
    _board->CheckDarkGrounds();
}

void MineGameController::Strike(MineGameToolType tool, const std::vector<MineSlot*>& targets, Vec2 position) {
    const bool isExplosion = tool != PICK;
    // Must be set before the slots break: DestroyGround reads this key in each slot to decide
    // whether to add the blast particles. A pick leaves it alone.
    if (isExplosion) Preferences::SetInt(MineSlot::SMALL_DINAMIT_KEY, 1);
    // The pick and the bomb get one effect at the point of the drop. The dynamite gets none here,
    // since it strikes a whole row and the particles of the slots show the blast.
    if (tool != DYNAMITE) Instantiate(isExplosion ? bigDinamiteEffect : pickEffect, _backgroundWindow, position);
    const bool hitsGround =
        std::ranges::any_of(targets, [](auto* slot) { return slot->SlotGroundType() != GroundType::NONE; });
    for (MineSlot* slot : targets) slot->BreakSlot(isExplosion);
    Play(UseOf(tool).sound, kToolVolume);
    // One crash for all the slots: one each would use up the voices and cut the blast off.
    if (hitsGround) Play("mine_crash", kToolVolume, MasterMixerGroup::SFX);
    Shake(UseOf(tool).shake);
}

// Comes after the use has succeeded, so that listeners read the stock that is left. The broadcast
// also returns to this window's own listener, which refreshes the tray.
void MineGameController::AnnounceUse(MineGameToolType tool) {
    _isNeedToShowResultMineDialog = true;
    Messenger::Broadcast(MessengerKeys::MINE_CHANGE_COUNT_TOOLS);
    if (auto* hints = ActiveHints()) hints->OnToolUsed(tool);
}

void MineGameController::Shake(float strength) {
    // Finishing the old shake first puts the node back at rest. A shake started from a displaced
    // position would take that as its centre, and quick strikes would make the window drift.
    _shake.Complete();
    _shake = Tweens::ShakePosition(*_shaken, Vec2(strength), kShakeSeconds, kShakeVibrato);
}

// Dark ground is revealed before the save, so the stored rows include it. One tick sinks the board
// by at most one row, however deep the breach is.
void MineGameController::CheckNeedRowUp() {
    _board->CheckDarkGrounds();
    _board->SaveRows();
    if (_board->NeedsRowUp()) Descend();
}

void MineGameController::Descend() {
    _board->RowUp();
    // Saturating, so a depth at the largest value stays there instead of overflowing.
    const std::int64_t depth = SaturatingAdd(MineUtils::GetBestScore(), std::int64_t{1});
    MineUtils::SetBestScore(depth);
    AnalyticsUtils::SendEvent(FirebaseEvents::MineDepthLvlUp, {{EventParameters::Lvl, std::to_string(depth)}});
    const auto metres = static_cast<double>(depth);
    // The depth is captured by value because the binding can outlive this call.
    _mineDepthText->Bind([metres] { return InMetres(TextUtils::FormatShort(metres)); });
    Tweens::PunchScale(_mineDepthText->GetNode(), kDepthPunch, kDepthPunchSeconds);
    // Adds just the difference, which brings the task level with the depth: at depth 12 with a
    // progress of 9 it adds 3.
    Advance(TASK_TYPE::DIVE_IN_MINES, metres - TasksUtils::GetTaskProgress(TASK_TYPE::DIVE_IN_MINES));
}

}  // namespace ferrowind
