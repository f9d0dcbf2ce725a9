/*
 * Sells the main machine's upgrades a step at a time and plays out each purchase. A level is made
 * up of steps: the paid ones fill the draft of the next machine from below, and the step that
 * completes the level sends that picture flying to the current machine's place. BuyUpgrade starts
 * the drawing, then pays; OnStepDrawn or, after a flight, the landing brings the figures up to
 * date. The progress is read from MainProgress::Now(), so it matters whether a call comes before
 * or after the payment.
 */
#include "machines/upgrades/UpgradeMainMachineDialog.h"

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/content/Setup.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/upgrades/MachinePurchase.h"
#include "machines/upgrades/UpgradeControls.h"
#include "state/setups/MainMachineSetup.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/views/FAQController.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<UpgradeMainMachineDialog> kTypes;

constexpr int kChanceLevel = 15;
constexpr int kAutoCollectLevel = 30;

// Shorter than the 0.25 s between repeats of a held button, so one step is normally drawn before
// the next is bought.
constexpr float kStepSeconds = 0.1f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kOldPictureFadeSeconds = 1;
/// Of the next level's picture.
constexpr float kCurrentPictureScale = 0.75f;
/// A flight rises by its length over a number from this range, the end excluded.
constexpr int kSteepestArc = 7;
constexpr int kFlattestArc = 10;

Sprite PictureOf(int level) {
    return Setup<MainMachineSetup>::Get().GetMachineIconMain(level + 1);
}

void BindNeededLevel(Label& label, int level) {
    label.Bind([level] { return TextUtils::GetSafeTermTranslation("NEED_LVL", std::to_string(level)); });
}

void ShowBonus(bool isUnlocked, Node& lock, Node& figure, Node& futureFigure) {
    lock.SetActive(!isUnlocked);
    figure.SetActive(isUnlocked);
    futureFigure.SetActive(isUnlocked);
}

}  // namespace

void UpgradeMainMachineDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    DescribePictures(fields);
    DescribeFigures(fields);
}

void UpgradeMainMachineDialog::DescribePictures(Fields& fields) {
    fields.Required("_buttonBuyUpgrade", _buttonBuyUpgrade);
    fields.Required("_spritesButton", _spritesButton);
    fields.Required("_currentMoneyText", _currentMoneyText);
    fields.Required("_priceUpgradeMachine", _priceUpgradeMachine);
    fields.Required("_menuFutureMachine", _menuFutureMachine);
    fields.Required("_futureMachineIcon", _futureMachineIcon);
    fields.Required("_futureMachineDraft", _futureMachineDraft);
    fields.Required("_maskBackground", _maskBackground);
    fields.Required("_lineObjects", _lineObjects);
    fields.Required("_effectFlyFutureMachine", _effectFlyFutureMachine);
    fields.Required("_positionCurrentMachine", _positionCurrentMachine);
    fields.Required("_stepEffect", _stepEffect);
    fields.Required("_levelEffect", _levelEffect);
}

void UpgradeMainMachineDialog::DescribeFigures(Fields& fields) {
    fields.Required("_currentLevelMachine", _currentLevelMachine);
    fields.Required("_currentLevelMachine2", _currentLevelMachine2);
    fields.Required("_futureLevelMachine", _futureLevelMachine);
    fields.Required("_valueVolumeText", _valueVolumeText);
    fields.Required("_valueMiningSpeedText", _valueMiningSpeedText);
    fields.Required("_valueBonus1Text", _valueBonus1Text);
    fields.Required("_valueBonus2Text", _valueBonus2Text);
    fields.Required("_futureVolumeText", _futureVolumeText);
    fields.Required("_futureMiningSpeedText", _futureMiningSpeedText);
    fields.Required("_futureBonus1Text", _futureBonus1Text);
    fields.Required("_futureBonus2Text", _futureBonus2Text);
    fields.Required("_blockPanelBonus1", _blockPanelBonus1);
    fields.Required("_infoPanelBonus1", _infoPanelBonus1);
    fields.Required("_futureInfoPanelBonus1", _futureInfoPanelBonus1);
    fields.Required("_blockPanelBonus2", _blockPanelBonus2);
    fields.Required("_infoPanelBonus2", _infoPanelBonus2);
    fields.Required("_futureInfoPanelBonus2", _futureInfoPanelBonus2);
    fields.Required("_txt_block_skill_3", _txt_block_skill_3);
    fields.Required("_txt_block_skill_4", _txt_block_skill_4);
}

void UpgradeMainMachineDialog::Start() {
    Context::Instance->SignalBus.Fire<OpenUpgradeMainMachineDialogSignal>();
    Dialog::Start();
    if (FAQController::GetCurrentFAQType() == TUTOR_MAIN::MAIN_POINTER_UPGRADE_MAIN_MACHINE) {
        Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
    }
    BindNeededLevel(*_txt_block_skill_3, kChanceLevel);
    BindNeededLevel(*_txt_block_skill_4, kAutoCollectLevel);
    AnalyticsUtils::SendEvent(FirebaseEvents::UiUpgradeMainShow);
    AddFlyEffect();
    UpdateViewDialog();
    const MainProgress progress = MainProgress::Now();
    // UpdateViewDialog leaves the paid part alone, as the step animation moves it, so its first
    // state is set here.
    SetPaidSteps(static_cast<float>(progress.step), progress.steps);
}

void UpgradeMainMachineDialog::Hide() {
    PlaySound::CommonClick();
    Dialog::Hide();
}

void UpgradeMainMachineDialog::BuyUpgrade(bool isActivateButton) {
    const MachineOrder order = MachinePurchase::NextMainStep();
    if (!MachinePurchase::CanAfford(order)) {
        // UpgradeMachine is static, so the callback needs nothing of this dialog, which hides
        // itself right after. The flag false stands for a price in money and not in diamonds.
        FerrowindDialogsContainer::InScene()->ShowNoMoneyDialog(UpgradeMachine, order.price, false);
        PlaySound::BadClick();
        return Hide();
    }
    PlaySound::MachineUpgrade();
    _buttonBuyUpgrade->SetInteractable(isActivateButton);
    // Has to run before the spending: it reads the progress as it stands and draws one step on
    // from there. Called afterwards, it would draw a step too far.
    UpdateViewBackgroundFutureMachine();
    const auto raise = [] { MachineUtils::SetSubLevelMainMachine(Places::UpgradeShop); };
    if (!GameUtils::TrySpend(MONEY_TYPE::MONEY, order.price, raise)) return;
    ShowPrice();
    Messenger::Broadcast(MessengerKeys::MACHINE_REFRESH_LVL);
    MachinePurchase::FireMainStepSignals();
}

void UpgradeMainMachineDialog::UpgradeMachine() {
    PlaySound::MachineUpgrade();
    MachineUtils::SetSubLevelMainMachine(Places::UpgradeShop);
    Messenger::Broadcast(MessengerKeys::MACHINE_REFRESH_LVL);
}

void UpgradeMainMachineDialog::UpdateViewDialog() {
    const MainProgress progress = MainProgress::Now();
    ShowPrice();
    ShowFigures(progress);
    ShowBonuses(progress.level);
    ShowFutureMachine(progress);
}

void UpgradeMainMachineDialog::ShowPrice() {
    const MachineOrder order = MachinePurchase::NextMainStep();
    _buttonBuyUpgrade->SetFaceSprite(_spritesButton[MachinePurchase::CanAfford(order) ? 0 : 1]);
    _priceUpgradeMachine->SetText(TextUtils::FormatShort(RoundHalfEven(order.price)));
    _currentMoneyText->SetText(TextUtils::FormatShort(RoundHalfEven(GameUtils::GetMoney())));
}

void UpgradeMainMachineDialog::ShowFigures(MainProgress progress) {
    const std::pair<Label*, std::string (*)(MainProgress)> figures[] = {
        {_valueVolumeText, UpgradeTexts::MainVolume},      {_valueMiningSpeedText, UpgradeTexts::MainCycle},
        {_valueBonus1Text, UpgradeTexts::MainChance},      {_valueBonus2Text, UpgradeTexts::MainAutoCollect},
        {_futureVolumeText, UpgradeTexts::NextMainVolume}, {_futureMiningSpeedText, UpgradeTexts::NextMainCycle},
        {_futureBonus1Text, UpgradeTexts::NextMainChance}, {_futureBonus2Text, UpgradeTexts::NextMainAutoCollect},
    };
    // bind_front stores a copy of the progress, so the labels keep showing this moment until the
    // method runs again.
    for (const auto& [label, text] : figures) label->Bind(std::bind_front(text, progress));
    _currentLevelMachine->Bind(std::bind_front(UpgradeTexts::Level, progress.level));
    _currentLevelMachine2->Bind(std::bind_front(UpgradeTexts::Level, progress.level));
    _futureLevelMachine->Bind(std::bind_front(UpgradeTexts::Level, progress.NextLevel()));
}

// At level 14 both are locked, from 15 the first is open and from 30 the second too. The level is
// the current one, so a bonus that comes with the next level still shows its lock.
void UpgradeMainMachineDialog::ShowBonuses(int level) {
    ShowBonus(level >= kChanceLevel, *_blockPanelBonus1, *_infoPanelBonus1, *_futureInfoPanelBonus1);
    ShowBonus(level >= kAutoCollectLevel, *_blockPanelBonus2, *_infoPanelBonus2, *_futureInfoPanelBonus2);
}

void UpgradeMainMachineDialog::ShowFutureMachine(MainProgress progress) {
    _menuFutureMachine->SetActive(!progress.IsAtTop());
    const Sprite picture = PictureOf(progress.NextLevel());
    _futureMachineIcon->SetSprite(picture);
    _futureMachineDraft->SetSprite(picture);
    // With 5 steps the lines stand at 0.2, 0.4, 0.6 and 0.8 of the height. The fifth would lie on
    // the top edge and is hidden, as are any after it. The counter goes up in the last statement,
    // after the height has used it.
    for (int step = 1; Node * line : _lineObjects) {
        const float height = static_cast<float>(step) / static_cast<float>(progress.steps);
        line->SetAnchors({{0, height}, {1, height}});
        line->SetActive(step++ < progress.steps);
    }
}

void UpgradeMainMachineDialog::SetPaidSteps(float paid, int steps) {
    // Two of 5 steps put the top edge at 0.4; the tween passes fractions in between. The number of
    // steps has to be above zero.
    _maskBackground->SetAnchors({{0, 0}, {1, Clamp01(paid / static_cast<float>(steps))}});
}

void UpgradeMainMachineDialog::UpdateViewBackgroundFutureMachine() {
    // A step still being drawn is dropped, and the new one starts from the real progress and not
    // from where the drawing had got to.
    _moveBackground.Kill();
    const MainProgress progress = MainProgress::Now();
    const auto paid = static_cast<float>(progress.step);
    const auto draw = [this, steps = progress.steps](float shown) { SetPaidSteps(shown, steps); };
    // With 2 of 5 steps paid, the edge moves from 0.4 to 0.6. The callback keeps the progress from
    // before the payment, since the question is whether the step just bought completes the level;
    // by then Now() has moved on.
    _moveBackground =
        Tweens::Float(WhileEnabled(), paid, paid + 1, kStepSeconds, draw)
            .SetEase(Ease::Linear)
            .OnComplete([this, progress] { OnStepDrawn(progress.NextStepCompletesLevel() && !progress.IsAtTop()); });
}

void UpgradeMainMachineDialog::OnStepDrawn(bool completedLevel) {
    _buttonBuyUpgrade->SetInteractable(true);
    // The redraw is left to the landing, so the old figures and the next machine's picture stay
    // until the new one arrives.
    if (completedLevel) return FlyInNewLevel();
    UpdateViewDialog();
    PulseOnUpgrade(*_positionCurrentMachine);
    const bool isDrafting = _maskBackground->Active();
    Instantiate(_stepEffect, &GetNode(),
                isDrafting ? _maskBackground->WorldRect().At({0.5f, 1}) : _positionCurrentMachine->Position());
}

void UpgradeMainMachineDialog::AddFlyEffect() {
    _effectFly = Instantiate<Image>(_effectFlyFutureMachine, _positionCurrentMachine);
    _effectFly->SetSprite(PictureOf(MainProgress::Now().level));
    _effectFly->GetNode().SetScale(kCurrentPictureScale);
}

void UpgradeMainMachineDialog::FlyInNewLevel() {
    SetPaidSteps(0, 1);
    // The old picture has to be dealt with before AddFlyEffect, which points _effectFly at a new
    // one, by now with the raised level's picture. Fade and destruction take the same second, so
    // the old one goes when it can't be seen.
    Tweens::Fade(*_effectFly, 0, kOldPictureFadeSeconds);
    _effectFly->GetNode().Destroy(kOldPictureFadeSeconds);
    AddFlyEffect();
    Node& picture = _effectFly->GetNode();
    // The flight starts over the next machine's picture at full size and shrinks to 0.75 on its
    // way. The position has to be set before Move, which measures the distance from it.
    picture.SetPosition(_futureMachineIcon->GetNode().Position());
    picture.SetScale(1);
    const auto land = [dialog = Ref(this)] {
        PlaySound::LevelUP();
        Instantiate(dialog->_levelEffect, &dialog->GetNode(), dialog->_positionCurrentMachine->Position());
        PulseOnUpgrade(dialog->_currentLevelMachine->GetNode());
        dialog->UpdateViewDialog();
    };
    Move(land, picture, kFlightSeconds);
}

// The picture is a child of its target, so local zero is where it lands and the length of its
// local position is the way to go. At a distance of 280 the divisor 7, 8 or 9 gives a height of
// 40, 35 or about 31, measured from the landing place. Of 0.7 s, y takes 0.35 s to reach that
// height and 0.35 s to come down to zero, while x and the scale run evenly throughout.
void UpgradeMainMachineDialog::Move(Action action, Node& currentMachine, float time) {
    const float distance = glm::length(currentMachine.LocalPosition());
    const float rise = distance / static_cast<float>(Random::Range(kSteepestArc, kFlattestArc));
    Sequence(&currentMachine)
        .Append(Tweens::LocalMoveX(currentMachine, 0, time).SetEase(Ease::Linear))
        .Join(Tweens::Scale(currentMachine, kCurrentPictureScale, time).SetEase(Ease::Linear))
        .Insert(0, Tweens::LocalMoveY(currentMachine, rise, time / 2).SetEase(Ease::OutCubic))
        .Insert(time / 2, Tweens::LocalMoveY(currentMachine, 0, time / 2).SetEase(Ease::InCubic))
        .OnComplete(std::move(action));
}

}  // namespace ferrowind
