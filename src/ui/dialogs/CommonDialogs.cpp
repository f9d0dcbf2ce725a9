/*
 * Builds ready-made windows on top of Dialog: a question with up to three answers, and
 * accept-or-cancel dialogs, one of which asks for a count. A pressed answer or accept button runs
 * the caller's handler and then Hide, so that handler still finds the dialog open, and the hidden
 * handlers come after it. Setters return the dialog so that calls chain. The toast stands apart:
 * it is no Dialog, so it places, times and destroys itself.
 */
#include "ui/dialogs/CommonDialogs.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<ThreeButtonDialog, Toast, ChooseCountDialog, TaxDialogs> kTypes;

constexpr float kMiddleMessageHeight = 40;
constexpr float kToastSeconds = 2;

void PlayClick() {
    if (Context::SoundPlayer) Context::SoundPlayer->PlaySound("good_click");
}

}  // namespace

void ThreeButtonDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_positiveButton", _positiveButton);
    fields.Required("_neutralButton", _neutralButton);
    fields.Required("_negativeButton", _negativeButton);
    fields.Required("_txtTitle", _txtTitle);
    fields.Required("_txtMessage", _txtMessage);
}

void ThreeButtonDialog::Start() {
    Dialog::Start();
    // This goes through a virtual method, so a subclass that overrides OnPositiveClicked also
    // takes over the click sound and the closing.
    _positiveButton->OnClick.Add(this, [this] { OnPositiveClicked(); });
    _neutralButton->OnClick.Add(this, [this] { OnNeutralClicked(); });
    _negativeButton->OnClick.Add(this, [this] { OnNegativeClicked(); });
}

ThreeButtonDialog& ThreeButtonDialog::SetTitle(const DialogText& text) {
    _txtTitle->Bind(text.translate);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetMessage(const DialogText& text) {
    _txtMessage->Bind(text.translate);
    return *this;
}

// Keeps x and replaces y: a message at (12, -30) moves to (12, 40).
ThreeButtonDialog& ThreeButtonDialog::SetMessageTextMiddle() {
    Node& message = _txtMessage->GetNode();
    message.SetLocalPosition({message.LocalPosition().x, kMiddleMessageHeight});
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::RemoveHideArea() {
    DisableHideArea();
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::Offer(const Ref<Button>& button, bool offered) {
    button->GetNode().SetActive(offered);
    return *this;
}

// DialogsContainer passes its callers' handlers on unchecked, so the test for an empty one has to
// stay here.
ThreeButtonDialog& ThreeButtonDialog::Listen(Event<>& answer, Lifetime owner, const Action& handler) {
    if (handler) answer.Add(owner, handler);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::Forget(Event<>& answer, Lifetime owner) {
    answer.Remove(owner);
    return *this;
}

// If a handler has already closed the dialog, the Hide that follows finds it no longer visible,
// and the hidden handlers do not run twice.
void ThreeButtonDialog::Choose(const Event<>& answer) {
    PlayClick();
    answer();
    Hide();
}

void Toast::Describe(Fields& fields) {
    fields.Required("_closeArea", _closeArea);
    fields.Required("_btnOk", _btnOk);
    fields.Required("_messageText", _messageText);
    fields.Required("_titleText", _titleText);
}

void Toast::Show(Node& parentTransform, const DialogText& text, const DialogText& title) {
    for (const Ref<Button>& button : {_closeArea, _btnOk}) button->OnClick.Add(this, [this] { Hide(); });
    _messageText->Bind(text.translate);
    _titleText->Bind(title.translate);

    // The node is switched on last, so the toast comes up with its text and place already set.
    Node& node = GetNode();
    node.SetParent(&parentTransform, Keep::Local);
    node.SetScale(1);
    node.SetLocalPosition({});
    node.SetActive(true);
    After(kToastSeconds, [this] { Hide(); });
}

void Toast::Hide() {
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void AcceptDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_acceptButton", _acceptButton);
    fields.Optional("_cancelButton", _cancelButton);
}

void AcceptDialog::Start() {
    Dialog::Start();
    // A tap after the dialog has closed is ignored. The listener goes before OnAccepted runs, so a
    // second tap cannot apply the choice again.
    _acceptButton->OnClick.Add(this, [this] {
        if (!Visible()) return;
        _acceptButton->OnClick.Remove(this);
        OnAccepted();
        Hide();
    });
    if (_cancelButton) _cancelButton->OnClick.Add(this, [this] { Hide(); });
}

// Does not call Dialog::OnCreate, so no CanvasGroup is added and the alpha is not set to 0.
// Parameters arrive before Start, so a subscription made there would miss a change raised by
// Setup.
void ChooseCountDialog::OnCreate() {
    CountView().OnCountChanged.Add(this, [this](float rate, std::int64_t count) { OnCountChanged(rate, count); });
}

ChooseCountDialog& ChooseCountDialog::Setup(float rate, std::int64_t minCount, std::int64_t maxCount,
                                            ChooseCountView::ResultValueCalculator calcResultValue) {
    CountView().Setup(rate, minCount, maxCount, std::move(calcResultValue));
    return *this;
}

ChooseCountDialog& ChooseCountDialog::SetApplyHandler(ApplyHandler onApply) {
    _onApply = std::move(onApply);
    return *this;
}

void ChooseCountDialog::OnAccepted() {
    if (_onApply) _onApply(CountView().Rate(), CountView().Count());
}

// Accept, cancel and the close buttons all end here, so they share one click sound. ForceHide does
// not pass through here and stays silent.
void ChooseCountDialog::Hide() {
    Dialog::Hide();
    PlayClick();
}

TaxDialogs& TaxDialogs::SetApplyHandler(ApplyHandler onApply) {
    _onApply = std::move(onApply);
    return *this;
}

}  // namespace ferrowind
