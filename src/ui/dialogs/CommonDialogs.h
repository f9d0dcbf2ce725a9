#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogText.h"
#include "ui/widgets/ChooseCountView.h"

namespace ferrowind {

class Label;

/// A question or a notice with up to three buttons, each of which closes it.
class ThreeButtonDialog : public Dialog {
public:
    void Describe(Fields& fields) override;

    Label& TxtTitle() const { return *_txtTitle; }
    ThreeButtonDialog& SetTitle(const DialogText& text);
    ThreeButtonDialog& SetMessage(const DialogText& text);
    ThreeButtonDialog& SetMessageTextMiddle();

    ThreeButtonDialog& SetPositiveEnabled(bool buttonEnabled) { return Offer(_positive, buttonEnabled); }
    ThreeButtonDialog& SetNeutralEnabled(bool buttonEnabled) { return Offer(_neutral, buttonEnabled); }
    ThreeButtonDialog& SetNegativeEnabled(bool buttonEnabled) { return Offer(_negative, buttonEnabled); }

    /// An empty handler is ignored.
    ThreeButtonDialog& AddPositiveHandler(Lifetime owner, const Action& handler) {
        return Listen(_positive, owner, handler);
    }
    ThreeButtonDialog& AddNeutralHandler(Lifetime owner, const Action& handler) {
        return Listen(_neutral, owner, handler);
    }
    ThreeButtonDialog& AddNegativeHandler(Lifetime owner, const Action& handler) {
        return Listen(_negative, owner, handler);
    }
    ThreeButtonDialog& RemovePositiveHandler(Lifetime owner) { return Forget(_positive, owner); }
    ThreeButtonDialog& RemoveNeutralHandler(Lifetime owner) { return Forget(_neutral, owner); }
    ThreeButtonDialog& RemoveNegativeHandler(Lifetime owner) { return Forget(_negative, owner); }
    ThreeButtonDialog& RemoveHideArea();

protected:
    void Start() override;
    virtual void OnPositiveClicked() { Choose(_positive); }
    void OnNeutralClicked() { Choose(_neutral); }
    void OnNegativeClicked() { Choose(_negative); }

private:
    struct Answer {
        Ref<Button> button;
        Event<> chosen;
    };

    ThreeButtonDialog& Offer(const Answer& answer, bool offered);
    ThreeButtonDialog& Listen(Answer& answer, Lifetime owner, const Action& handler);
    ThreeButtonDialog& Forget(Answer& answer, Lifetime owner);
    void Choose(const Answer& answer);

    Answer _positive;
    Answer _neutral;
    Answer _negative;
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
