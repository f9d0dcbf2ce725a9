/*
 * Runs one character dialog from its entrance to its exit. `Setup` takes a step, slides the
 * character in and then grows the speech cloud; after a delay, taps go to `Close`, which turns to
 * the next text, offers the answers or ends the dialog. The methods share `_phase`, which keeps a
 * second dialog from opening over an open one and the exit from running twice. Choosing an answer
 * or the close message leads to `CloseCurrentTutor` as well. When the exit animation ends, the
 * dialog destroys itself and broadcasts the step it showed.
 */
#include "tutorials/views/SkinnedTutorNew.h"

#include <algorithm>
#include <stdexcept>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/audio/SoundPlayer.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "core/save/DataHelper.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/views/FAQController.h"

namespace ferrowind {
namespace {

using enum TUTOR_MAIN;

const ComponentTypes<SkinnedTutorNew> kTypes;

constexpr float kMirrored = 180;
constexpr float kMoveSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;
/// How far outwards and downwards things come from and go to.
constexpr float kCharacterEntry = 300;
constexpr float kCharacterExit = 400;
constexpr float kCloudTravel = 100;
constexpr float kCloudScale = 0.7f;
constexpr float kCloudExitAngle = -30;

constexpr float kAnswerEntryX = -1500;
/// Each answer takes this much longer than the one above.
constexpr float kAnswerSeconds = 0.2f;
constexpr float kChosenScale = 1.2f;
constexpr float kChosenSeconds = 0.15f;
// In diamonds. It decides only which picture the button gets.
constexpr double kButtonPrice = 1000;

// `ShowAnswers` indexes this table by the answer's place, so the order must match the buttons from
// top to bottom, with an entry for each of `kAnswerCount`.
constexpr void (SkinnedTutorNew::*kAnswerHandlers[])() = {
    &SkinnedTutorNew::DoActionAfterTopAnswerAndCloseTutor,
    &SkinnedTutorNew::DoActionAfterCenterAnswerAndCloseTutor,
    &SkinnedTutorNew::DoActionAfterBottomAnswerAndCloseTutor,
};

// Stretches only the height of the cloud's resting place. For an offset of 150 at screen factor 1,
// the banker's cloud rests at 154.5, the assistant's at 145.5 and others at 150.
float CloudHeightFactor(SkinType skin) {
    if (skin == SkinType::BANKER) return 1.03f;
    return skin == SkinType::ASSISTANT ? 0.97f : 1;
}

Label& CaptionOf(const Button& button) {
    return *Ref(button.GetNode().GetInChildren<Label>());
}

void StopSounds() {
    if (Context::SoundPlayer) Context::SoundPlayer->StopPlayingSounds();
}

/// For the step table only: the guided flow makes its own gift.
void GiveEnergyGift() {
    if (TutorialUtils::GetCurrentFAQType() != ENERGY_WAITING_FULL) return;
    // In the desert two pointer steps are finished along with the wait; at the nuclear location
    // only the wait is. Elsewhere nothing is finished and no energy is given.
    if (GameUtils::CurrentLocation == LOCATION_TYPE::DESERT) {
        TutorialUtils::SetFinish(ENERGY_POINTER_DESERT_BTN);
        TutorialUtils::SetFinish(ENERGY_POINTER_MAP_BTN_2);
    } else if (GameUtils::CurrentLocation != LOCATION_TYPE::NUCLEAR) {
        return;
    }
    TutorialUtils::SetFinish(ENERGY_WAITING_FULL);
    EnergyUtils::SetEnergy(EnergyUtils::GetMaxEnergy());
}

// The step's name is the key of a saved flag, so `first` is sent while that flag is 0 and `later`
// from then on.
void ReportGreeting(TUTOR_MAIN id, AnalyticsUtils::EVENT_TYPE first, AnalyticsUtils::EVENT_TYPE later) {
    const bool isFirst = Context::DataHelper->GetLong(EnumName(id)) == 0;
    if (isFirst) Context::DataHelper->SetLong(EnumName(id), 1);
    AnalyticsUtils::SendGameEvent(isFirst ? first : later);
}

// Called for each tap that `Close` accepts, including one that only turns to the next text, so the
// effects here can run more than once per dialog.
void ApplyTapEffects(TUTOR_MAIN id) {
    using enum AnalyticsUtils::EVENT_TYPE;
    if (id == ORVID_ENERGY_GIFT) GiveEnergyGift();
    if (id == MAIN_DIALOG_GO_MAP_1) AnalyticsUtils::SendGameEvent(TUTOR_COLLECT_5_PRODUCT_A);
    if (id == MAIN_DIALOG_GREETINGS_1) ReportGreeting(id, TUTOR_DIALOG_1, TUTOR_DIALOG_2);
    if (id == MAIN_DIALOG_GREETINGS_2) ReportGreeting(id, TUTOR_DIALOG_3, TUTOR_DIALOG_4);
}

}  // namespace

void SkinnedTutorNew::TutorialSkin::Describe(Fields& fields) {
    fields.Required("SkinType", Type);
    fields.Required("Graphic", Graphic);
    fields.Required("Name", Name);
    fields.Required("CloudOffset", CloudOffset);
}

void SkinnedTutorNew::Describe(Fields& fields) {
    fields.Required("_graphicParents", _graphicParents);
    fields.Required("_skipArea", _skipArea);
    fields.Required("_shade", _shade);
    fields.Required("_textCloud", _textCloud);
    fields.Required("_cloudContent", _cloudContent);
    fields.Required("_nameField", _nameField);
    fields.Required("_textField", _textField);
    fields.Required("_textFieldUpperBtn", _textFieldUpperBtn);
    fields.Required("_tapHint", _tapHint);
    fields.Required("_btnDialog", _btnDialog);
    fields.Required("_spritesButton", _spritesButton);
    fields.Required("objAnswers", objAnswers);
    fields.Required("_answerButtons", _answerButtons);
    fields.Required("_skins", _skins);
    // The one field that the data may leave out.
    fields.Optional("_hideDelay", _hideDelay);
}

void SkinnedTutorNew::OnEnable() {
    Messenger::AddListener(MessengerKeys::TUTOR_DIALOG_CLOSE, WhileEnabled(), [this] { CloseCurrentTutor(); });
}

void SkinnedTutorNew::Setup(std::shared_ptr<FAQ> tutor, float scaleCharacter) {
    PlaySound::TutorShow();
    // This dialog is not open yet, so it does not find itself here. If another one is open, this
    // one goes without taking the step, though its sound has already started.
    if (std::ranges::any_of(Scene::FindAll<SkinnedTutorNew>(), &SkinnedTutorNew::IsOpen)) return GetNode().Destroy();

    _tutor = std::move(tutor);
    // The character is looked up before the phase changes: when it is missing, `FindSkin` throws
    // while this dialog does not yet count as open and so cannot block another.
    const TutorialSkin& skin = FindSkin();
    _phase = Phase::Open;
    _nameField->SetTerm(skin.Name.key);
    // This also runs for a dialog with a button, so its message is reported to analytics too,
    // although `ShowActionButton` then hides this text field.
    ShowText(_tutor->GetCountsTextInDialog() > 1 ? _tutor->GetTextsDialog(0) : _tutor->SkinMessageKey());
    if (_tutor->IsDialogWithBtn()) ShowActionButton();

    PlaceCharacter(skin, scaleCharacter);
    PlaceCloud(skin);
    Tweens::Fade(*_shade, 1, kMoveSeconds);
    Tweens::LocalMove(*_currentGraphic, {0, 0}, kMoveSeconds).OnComplete([this, offset = skin.CloudOffset] {
        GrowCloud(offset);
    });
    StartRoutine(EnableHideArea());
}

// The sign of the outward direction: -1 for the two left positions, 1 for the rest.
float SkinnedTutorNew::Side() const {
    const SkinPosition position = _tutor->GetSkinPosition();
    return position == SkinPosition::Left || position == SkinPosition::LeftDown ? -1 : 1;
}

float SkinnedTutorNew::PositionMultiplier(bool horizontal) const {
    if (horizontal) return Side();
    const SkinPosition position = _tutor->GetSkinPosition();
    return position == SkinPosition::LeftDown || position == SkinPosition::RightDown ? -1 : 0;
}

Node& SkinnedTutorNew::GetTutorGraphicParent() const {
    const auto index = static_cast<std::size_t>(_tutor->GetSkinPosition());
    // A position without a parent of its own falls back to the first, so the list must not be
    // empty.
    return *_graphicParents[index < _graphicParents.size() ? index : 0];
}

const SkinnedTutorNew::TutorialSkin& SkinnedTutorNew::FindSkin() const {
    const auto skin = std::ranges::find(_skins, _tutor->GetSkinType(), &TutorialSkin::Type);
    if (skin != _skins.end()) return *skin;
    GetNode().Destroy();
    throw std::invalid_argument("no character for the skin " + EnumName(_tutor->GetSkinType()));
}

void SkinnedTutorNew::PlaceCharacter(const TutorialSkin& skin, float scale) {
    _currentGraphic = Instantiate(skin.Graphic, &GetTutorGraphicParent());
    // Starts outwards and below its resting place at (0, 0): from (-300, -300) on the left and
    // (300, -300) on the right.
    _currentGraphic->SetLocalPosition(Vec2{Side(), -1} * kCharacterEntry);
    _currentGraphic->SetTurn(Side() > 0 ? kMirrored : 0);
    _currentGraphic->SetScale(scale * FAQController::coeffitientSkinTutorScale);
}

void SkinnedTutorNew::PlaceCloud(const TutorialSkin& skin) {
    _textCloud->SetParent(&GetTutorGraphicParent(), Keep::Local);
    // The offset is written for a character on the left and mirrored for the right. An offset of
    // (200, 150) starts the cloud at (100, 50) on the left and (-100, 50) on the right, 100 short
    // of its place both ways.
    _textCloud->SetLocalPosition(skin.CloudOffset * Vec2{-Side(), 1} + Vec2{Side(), -1} * kCloudTravel);
    _textCloud->SetTurn(_currentGraphic->Turn());
    // On the right, the cloud and its content are each turned by 180, which adds up to a full
    // turn, so the text is not mirrored.
    _cloudContent->SetTurn(_currentGraphic->Turn());
    _textCloud->SetScale(0);
    _textCloud->Require<CanvasGroup>().alpha = 0;
}

void SkinnedTutorNew::GrowCloud(Vec2 offset) {
    // The dialog may have been closed while the character was still sliding in; growing the cloud
    // now would work against the exit.
    if (!IsOpen()) return;
    const float height = FAQController::coeffitientSkinTutorScale * CloudHeightFactor(_tutor->GetSkinType());
    // `OutBack` overshoots the final scale a little before it settles, which makes the cloud pop.
    Tweens::Scale(*_textCloud, kCloudScale, kMoveSeconds).SetEase(Ease::OutBack);
    Tweens::LocalMove(*_textCloud, offset * Vec2{-Side(), height}, kMoveSeconds);
    Tweens::Rotate(*_textCloud, 0, kFadeSeconds);
    Tweens::Fade(_textCloud->Require<CanvasGroup>(), 1, kFadeSeconds);
    PlaySoundDialog();
}

// Moves the message to the field above the button. The picture is chosen once, here, and does not
// follow later changes of the balance.
void SkinnedTutorNew::ShowActionButton() {
    _textField->GetNode().SetActive(false);
    _textFieldUpperBtn->GetNode().SetActive(true);
    _textFieldUpperBtn->SetTerm(_tutor->SkinMessageKey());
    _btnDialog->GetNode().SetActive(true);
    CaptionOf(*_btnDialog).SetText(_tutor->TxtBtnDialog());
    _btnDialog->SetFaceSprite(_spritesButton[GameUtils::CanSpend(MONEY_TYPE::DIAMOND, kButtonPrice) ? 0 : 1]);
    // Runs the step's action and leaves the dialog open, so it can be pressed again until the
    // phase changes.
    _btnDialog->OnClick.Add(this, [this] {
        if (IsOpen()) _tutor->GetActionForDialogBtn();
    });
}

// The delay keeps an early tap from skipping the dialog, because the handlers are added only after
// it.
Routine SkinnedTutorNew::EnableHideArea() {
    co_await Seconds(_hideDelay);
    const bool hasGoal =
        _tutor->GetPointerType() != PointerType::None && _tutor->ProductType() != TaskProductType::NONE;
    // A step that has both a pointer and a goal leaves the large area off, so that only the cloud
    // takes the tap and the rest of the screen stays free for the goal.
    _skipArea->GetNode().SetActive(!hasGoal);
    // The close message can arrive during the delay, so the hint is shown only if the dialog is
    // still open.
    _tapHint->SetActive(IsOpen());
    for (Button* area : {_skipArea.Get(), &_textCloud->Require<Button>()}) {
        area->SetInteractable(true);
        area->OnClick.Add(this, [this] { Close(); });
    }
}

void SkinnedTutorNew::Close() {
    if (!IsOpen()) return;
    // `textNumber` is the index of the next text. With 3 texts and the index at 1, two taps show
    // texts 1 and 2, and the third goes on to the answers or the end.
    if (textNumber < _tutor->GetCountsTextInDialog()) {
        ShowText(_tutor->GetTextsDialog(textNumber++));
        PlaySoundDialog();
    } else if (_tutor->IsNeedShowAnswers()) {
        ShowAnswers();
    } else {
        CloseCurrentTutor();
    }
    // The step is still held during the exit animation, so its number can be read even after
    // `CloseCurrentTutor`.
    ApplyTapEffects(_tutor->TutorNumber());
}

// Shows the text as given, whereas `ShowText` takes a term and reports it to analytics.
void SkinnedTutorNew::ForceText(std::string_view text) {
    _textField->SetText(text);
}

void SkinnedTutorNew::ShowText(const std::string& messageKey) {
    _textField->SetTerm(messageKey);
    AnalyticsUtils::SendEvent(FirebaseEvents::UiDialogShow, {{EventParameters::Theme, messageKey}});
}

void SkinnedTutorNew::PlaySoundDialog() const {
    // Cuts off the speech of the previous text, also for a character that has no voice below.
    StopSounds();
    switch (_tutor->GetSkinType()) {
        case SkinType::ASSISTANT: return PlaySound::WomenSpeech();
        case SkinType::BANKER: return PlaySound::BankerSpeech();
        case SkinType::ORVID: return PlaySound::OrvidSpeech();
        case SkinType::PLAYER: return PlaySound::PlayerSpeech();
        default: return;
    }
}

void SkinnedTutorNew::ShowAnswers() {
    // Taps on the cloud still arrive while the answers are up. Without this check they would
    // restart the slide and add the click handlers again.
    if (objAnswers->ActiveSelf()) return;
    objAnswers->SetActive(true);
    _tapHint->SetActive(false);
    // Answers beyond the number of buttons are not shown, and buttons without an answer are left
    // as they are.
    for (std::size_t index = 0; index < std::min(kAnswerCount, _tutor->Answers().size()); ++index) {
        Button& button = *_answerButtons[index];
        Node& node = button.GetNode();
        node.SetActive(true);
        node.SetLocalPosition({kAnswerEntryX, node.LocalPosition().y});
        // The answers start together and arrive one after another, after 0.2, 0.4 and 0.6 seconds.
        Tweens::LocalMoveX(node, 0, kAnswerSeconds * static_cast<float>(index + 1));
        // The caption keeps its own copy of the answer and so does not depend on the step's list.
        CaptionOf(button).Bind([answer = _tutor->Answers()[index]] { return answer.GetTextAnswer(); });
        button.OnClick.Add(this, [this, handler = kAnswerHandlers[index]] { (this->*handler)(); });
    }
}

void SkinnedTutorNew::DoActionAfterTopAnswerAndCloseTutor() {
    DoActionAfterAnswerAndCloseTutor(0);
}

void SkinnedTutorNew::DoActionAfterCenterAnswerAndCloseTutor() {
    DoActionAfterAnswerAndCloseTutor(1);
}

void SkinnedTutorNew::DoActionAfterBottomAnswerAndCloseTutor() {
    DoActionAfterAnswerAndCloseTutor(2);
}

void SkinnedTutorNew::DoActionAfterAnswerAndCloseTutor(std::size_t answer) {
    // The phase changes with the first choice, so a second press during the exit does nothing. The
    // bound matches that of `ShowAnswers`.
    if (!IsOpen() || answer >= std::min(kAnswerCount, _tutor->Answers().size())) return;
    // The action may open the next dialog, so this one must not count as open any more.
    _phase = Phase::Answered;
    _tutor->Answers()[answer].DoAction();
    AnswersHidding(answer);
    CloseCurrentTutor();
}

// Leaves only the chosen button, which grows and shrinks back in 2 x 0.15 = 0.3 seconds and then
// hides. The exit takes 0.6 seconds, so the pulse is over before the dialog is destroyed.
void SkinnedTutorNew::AnswersHidding(std::size_t answer) {
    Node& chosen = _answerButtons[answer]->GetNode();
    for (const Button* button : _answerButtons) button->GetNode().SetActive(&button->GetNode() == &chosen);
    Tweens::Scale(chosen, kChosenScale, kChosenSeconds).SetLoops(2, Loop::Yoyo).OnComplete([&chosen] {
        chosen.SetActive(false);
    });
}

void SkinnedTutorNew::CloseCurrentTutor() {
    // Before `Setup` there is no step to read, and a second call must not start another exit.
    // `Answered` passes, since a chosen answer ends here too.
    if (_phase == Phase::Unset || _phase == Phase::Closing) return;
    _phase = Phase::Closing;
    auto& whole = Require<CanvasGroup>();
    // The dialog stays visible during its exit, but from now on taps go through it to what lies
    // below.
    whole.interactable = whole.blocksInput = false;
    _tapHint->SetActive(false);

    if (_tutor->TutorNumber() == MINE_DIALOG_5) Messenger::Broadcast(MessengerKeys::CHANGE_TIME_OFFER);
    if (_signalBus) _signalBus->Fire<CloseSkinnedDialogSignal>();
    AnimateExit();
    // The running speech is stopped before the closing sound starts; the other way round, that
    // sound would be cut off as well.
    StopSounds();
    PlaySound::TutorShow();
}

// The cloud leaves first and the character after it, 0.3 seconds each, while the shade fades along
// with the cloud.
void SkinnedTutorNew::AnimateExit() {
    const Vec2 away{Side(), -1};
    // Ends the growth of a cloud that is closed early. The character's entry needs no such stop,
    // because it lasts no longer than the cloud's exit, which comes before the character moves
    // again.
    Tweens::Kill(_textCloud);
    Tweens::Fade(*_shade, 0, kMoveSeconds);
    Sequence(this)
        .Append(Tweens::LocalMove(*_textCloud, away * kCloudTravel, kMoveSeconds).SetRelative())
        .Join(Tweens::Rotate(*_textCloud, kCloudExitAngle, kMoveSeconds))
        .Join(Tweens::Scale(*_textCloud, 0.0f, kMoveSeconds))
        .Join(Tweens::Fade(_textCloud->Require<CanvasGroup>(), 0, kMoveSeconds))
        .Append(Tweens::LocalMove(*_currentGraphic, away * kCharacterExit, kMoveSeconds))
        .OnComplete([this] {
            GetNode().Destroy();
            Messenger::Broadcast(MessengerKeys::SkinnedTutorClosed, Bundle().Set(BundleKeys::TUTOR, _tutor));
        });
}

}  // namespace ferrowind
