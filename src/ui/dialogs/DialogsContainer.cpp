/*
 * Creates dialogs from templates under a common parent and keeps those that are open in a stack.
 * DialogController subscribes to a dialog before showing it, and from then on the dialog's own
 * shown and hidden events add and remove its entry and report the new count. OnCreate must run
 * before anything is shown or listened to, because the stack does not exist until then and Stack()
 * throws. Toasts and the progress overlay stay outside the stack, so the back key does not close
 * them.
 */
#include "ui/dialogs/DialogsContainer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "ui/dialogs/CommonDialogs.h"

namespace ferrowind {

const ComponentTypes<DialogsContainer> kTypes;

void DialogController::ShowDialog(Node& dialogObject) {
    auto& dialog = dialogObject.Require<Dialog>();
    // Show raises the shown event before it returns, so a handler added later would miss it and
    // the dialog would never join the stack.
    dialog.AddShownHandler(this, [this](Node& shown) { OnDialogShown(shown); });
    dialog.AddHiddenHandler(this, [this](Node& hidden) { OnDialogHidden(hidden); });
    dialog.Show(*_containerTransform);
    // Comes after Show, which may have given the node a new parent.
    dialogObject.SetScale(1);
    dialogObject.SetLocalPosition({});
}

std::vector<Dialog*> DialogController::GetDialogs() const {
    std::vector<Dialog*> dialogs;
    for (const Node* dialog : _activeDialogs) {
        if (dialog) dialogs.push_back(dialog->Get<Dialog>());
    }
    return dialogs;
}

// Works on a copied list, since Hide makes OnDialogHidden change the stack during the call.
void DialogController::CloseTopDialog() {
    if (const auto dialogs = GetDialogs(); !dialogs.empty()) dialogs.back()->Hide();
}

void DialogController::OnDialogShown(Node& dialog) {
    _activeDialogs.emplace_back(dialog);
    OnCountChanged(static_cast<int>(_activeDialogs.size()));
}

void DialogController::OnDialogHidden(Node& dialog) {
    // Also drops entries whose node is gone: of three entries, one dead and one closing, the count
    // reported is 1.
    std::erase_if(_activeDialogs, [&dialog](const Node* entry) { return !entry || entry == &dialog; });
    OnCountChanged(static_cast<int>(_activeDialogs.size()));
}

void DialogsContainer::Describe(Fields& fields) {
    fields.Optional("_parentRectTransform", _parentRectTransform);
    fields.Optional("_commonDialogTemplate", _commonDialogTemplate);
    fields.Optional("_toastTemplate", _toastTemplate);
    fields.Optional("_progressLayoutTemplate", _progressLayoutTemplate);
}

void DialogsContainer::OnCreate() {
    // A parent set in the scene wins over the tagged one. One of the two must exist, as the next
    // line dereferences it.
    if (!_parentRectTransform) _parentRectTransform = Scene::FindByTag("CommonDialogPool");
    _dialogController.emplace(*_parentRectTransform);
}

bool DialogsContainer::OnBackKey() {
    // This is also false before OnCreate, so an early back key does not reach Stack().
    if (!HasActiveDialog()) return false;
    Stack().CloseTopDialog();
    return true;
}

void DialogsContainer::AddCountChangeListener(Lifetime owner, DialogController::CountChangeHandler countChangeHandler) {
    Stack().OnCountChanged.Add(owner, std::move(countChangeHandler));
}

void DialogsContainer::RemoveCountChangeListener(Lifetime owner) {
    Stack().OnCountChanged.Remove(owner);
}

ThreeButtonDialog& DialogsContainer::ShowCommonDialog(const DialogText& title, const DialogText& message) {
    auto& dialog = Instantiate<ThreeButtonDialog>(_commonDialogTemplate, _parentRectTransform);
    // The texts are set before showing, so shown handlers see a filled dialog.
    dialog.SetTitle(title).SetMessage(message);
    ShowDialog(dialog.GetNode());
    return dialog;
}

ThreeButtonDialog& DialogsContainer::ShowTwoButtonsDialog(const DialogText& title, const DialogText& message,
                                                          const Action& positiveHandler, const Action& negativeHandler,
                                                          Dialog::DialogHiddenHandler hiddenHandler) {
    auto& dialog = ShowCommonDialog(title, message).SetNeutralEnabled(false);
    // Runs however the dialog closes, and after the answer handler if a button closed it. The
    // answer handlers need no such test, because Listen drops empty ones.
    if (hiddenHandler) dialog.AddHiddenHandler(kUnowned, std::move(hiddenHandler));
    return dialog.AddPositiveHandler(kUnowned, positiveHandler).AddNegativeHandler(kUnowned, negativeHandler);
}

ThreeButtonDialog& DialogsContainer::ShowTwoButtonsDialog(const DialogText& title, const DialogText& message,
                                                          bool /*withHideArea*/, const Action& positiveHandler,
                                                          const Action& negativeHandler) {
    return ShowTwoButtonsDialog(title, message, positiveHandler, negativeHandler).RemoveHideArea();
}

ThreeButtonDialog& DialogsContainer::ShowOneButtonDialog(const DialogText& title, const DialogText& message,
                                                         const Action& handler) {
    // The single button is the neutral one, so a caller that adds another handler must use
    // AddNeutralHandler.
    auto& dialog = ShowCommonDialog(title, message).SetPositiveEnabled(false).SetNegativeEnabled(false);
    return dialog.AddNeutralHandler(kUnowned, handler);
}

void DialogsContainer::ShowToast(const DialogText& text, const DialogText& title) {
    if (_currentToast) _currentToast->Hide();
    _currentToast = Instantiate<Toast>(_toastTemplate, _parentRectTransform);
    _currentToast->Show(*_parentRectTransform, text, title);
}

// There is at most one overlay and calls are not counted, so one HideProgress ends several
// ShowProgress calls.
void DialogsContainer::ShowProgress() {
    const auto* canvas = Scene::Find<Canvas>();
    if (!_progressLayout && canvas) _progressLayout = Instantiate(_progressLayoutTemplate, &canvas->GetNode());
}

void DialogsContainer::HideProgress() {
    if (!_progressLayout) return;
    _progressLayout->SetActive(false);
    // The reference is cleared at once, so the next ShowProgress makes a new overlay.
    std::exchange(_progressLayout, nullptr)->Destroy();
}

}  // namespace ferrowind
