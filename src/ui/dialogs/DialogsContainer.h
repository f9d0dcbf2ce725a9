#pragma once

#include <optional>
#include <vector>

#include "engine/content/Template.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class ThreeButtonDialog;
class Toast;
struct DialogText;

/// A stack of the dialogs that were shown through it and are still open.
class DialogController : public Object {
public:
    using CountChangeHandler = Event<int>::Handler;

    explicit DialogController(Node& containerTransform) : _containerTransform(containerTransform) {}

    void ShowDialog(Node& dialogObject);
    bool HasActiveDialog() const { return !_activeDialogs.empty(); }
    /// Oldest first.
    std::vector<Dialog*> GetDialogs() const;
    void CloseTopDialog();

    Event<int> OnCountChanged;

private:
    void OnDialogShown(Node& dialog);
    void OnDialogHidden(Node& dialog);

    Ref<Node> _containerTransform;
    std::vector<Ref<Node>> _activeDialogs;
};

/// Owns a scene's dialog stack, the common parent of its dialogs, and the overlay that says "please wait".
class DialogsContainer : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowDialog(Node& dialog) { Stack().ShowDialog(dialog); }
    bool HasActiveDialog() const { return _dialogController && _dialogController->HasActiveDialog(); }
    /// Closes the newest dialog of the stack; false when it is empty.
    bool OnBackKey();

    void AddCountChangeListener(Lifetime owner, DialogController::CountChangeHandler countChangeHandler);
    void RemoveCountChangeListener(Lifetime owner);

    /// These join the stack. Any handler may be empty; they outlive the caller, so they capture values.
    ThreeButtonDialog& ShowTwoButtonsDialog(const DialogText& title, const DialogText& message,
                                            const Action& positiveHandler, const Action& negativeHandler,
                                            Dialog::DialogHiddenHandler hiddenHandler = {});
    /// A tap beside this one never closes it, whatever `withHideArea` says.
    ThreeButtonDialog& ShowTwoButtonsDialog(const DialogText& title, const DialogText& message, bool withHideArea,
                                            const Action& positiveHandler, const Action& negativeHandler);
    ThreeButtonDialog& ShowOneButtonDialog(const DialogText& title, const DialogText& message, const Action& handler);

    /// Replaces the last toast, if that is still there.
    void ShowToast(const DialogText& text, const DialogText& title);

    void ShowProgress();
    void HideProgress();

protected:
    void OnCreate() override;

    Ref<Node> _parentRectTransform;

private:
    DialogController& Stack() { return _dialogController.value(); }
    ThreeButtonDialog& ShowCommonDialog(const DialogText& title, const DialogText& message);

    std::optional<DialogController> _dialogController;
    Template _commonDialogTemplate;
    Template _toastTemplate;
    Template _progressLayoutTemplate;
    Ref<Toast> _currentToast;
    Ref<Node> _progressLayout;
};

}  // namespace ferrowind
