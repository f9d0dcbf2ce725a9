#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogText.h"
#include "ui/widgets/ChooseCountView.h"

namespace ferrowind {

class Label;

/// A question or a notice with up to three buttons, each of which closes it.
class ThreeButtonDialog : public Dialog {
public:
    using PositiveHandler = Event<>::Handler;
    using NeutralHandler = Event<>::Handler;
    using NegativeHandler = Event<>::Handler;

    void Describe(Fields& fields) override;

    /// Each runs when its button is pressed, just before the dialog closes.
    Event<> OnPositive;
    Event<> OnNeutral;
    Event<> OnNegative;

    Label& TxtTitle() const { return *_txtTitle; }
    ThreeButtonDialog& SetTitle(const DialogText& text);
    ThreeButtonDialog& SetMessage(const DialogText& text);
    ThreeButtonDialog& SetMessageTextMiddle();

    ThreeButtonDialog& SetPositiveEnabled(bool buttonEnabled) { return Offer(_positiveButton, buttonEnabled); }
    ThreeButtonDialog& SetNeutralEnabled(bool buttonEnabled) { return Offer(_neutralButton, buttonEnabled); }
    ThreeButtonDialog& SetNegativeEnabled(bool buttonEnabled) { return Offer(_negativeButton, buttonEnabled); }

    /// An empty handler is ignored.
    ThreeButtonDialog& AddPositiveHandler(Lifetime owner, const PositiveHandler& handler) {
        return Listen(OnPositive, owner, handler);
    }
    ThreeButtonDialog& AddNeutralHandler(Lifetime owner, const NeutralHandler& handler) {
        return Listen(OnNeutral, owner, handler);
    }
    ThreeButtonDialog& AddNegativeHandler(Lifetime owner, const NegativeHandler& handler) {
        return Listen(OnNegative, owner, handler);
    }
    ThreeButtonDialog& RemovePositiveHandler(Lifetime owner) { return Forget(OnPositive, owner); }
    ThreeButtonDialog& RemoveNeutralHandler(Lifetime owner) { return Forget(OnNeutral, owner); }
    ThreeButtonDialog& RemoveNegativeHandler(Lifetime owner) { return Forget(OnNegative, owner); }
    ThreeButtonDialog& RemoveHideArea();

protected:
    void Start() override;
    virtual void OnPositiveClicked() { Choose(OnPositive); }
    void OnNeutralClicked() { Choose(OnNeutral); }
    void OnNegativeClicked() { Choose(OnNegative); }

private:
    ThreeButtonDialog& Offer(const Ref<Button>& button, bool offered);
    ThreeButtonDialog& Listen(Event<>& answer, Lifetime owner, const Action& handler);
    ThreeButtonDialog& Forget(Event<>& answer, Lifetime owner);
    void Choose(const Event<>& answer);

    Ref<Button> _positiveButton;
    Ref<Button> _neutralButton;
    Ref<Button> _negativeButton;
    Ref<Label> _txtTitle;
    Ref<Label> _txtMessage;
};

/// A notice that goes at a tap, or by itself after two seconds.
class Toast final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(Node& parentTransform, const DialogText& text, const DialogText& title);
    void Hide();

private:
    Ref<Button> _closeArea;
    Ref<Button> _btnOk;
    Ref<Label> _messageText;
    Ref<Label> _titleText;
};

/// A dialog with an accept button, which works once, and perhaps a cancel button.
class AcceptDialog : public Dialog {
public:
    using ApplyHandler = std::function<void(float rate, std::int64_t count)>;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    virtual void OnAccepted() {}
    virtual void OnCountChanged(float /*rate*/, std::int64_t /*count*/) {}

    ApplyHandler _onApply;

private:
    Ref<Button> _acceptButton;
    Ref<Button> _cancelButton;
};

/// Asks for a count, through the `ChooseCountView` of its node. It fades in only if its template has a `CanvasGroup`.
class ChooseCountDialog : public AcceptDialog {
public:
    ChooseCountDialog& Setup(float rate, std::int64_t minCount, std::int64_t maxCount,
                             ChooseCountView::ResultValueCalculator calcResultValue = {});
    ChooseCountDialog& SetApplyHandler(ApplyHandler onApply);
    ChooseCountView& CountView() const { return Require<ChooseCountView>(); }

    void Hide() override;

protected:
    void OnCreate() override;
    void OnAccepted() override;
};

/// A bare accept-or-cancel shell. It can be set up like the count dialog, but has no count, and so applies nothing.
class TaxDialogs : public AcceptDialog {
public:
    TaxDialogs& Setup(float /*rate*/, std::int64_t /*minCount*/, std::int64_t /*maxCount*/,
                      const ChooseCountView::ResultValueCalculator& /*calcResultValue*/ = {}) {
        return *this;
    }
    TaxDialogs& SetApplyHandler(ApplyHandler onApply);
};

}  // namespace ferrowind
