/*
 * Quits the application when the exit button is pressed; the ways to close without quitting come
 * from Dialog::Start.
 */
#include "ui/exit/ExitDialog.h"

#include "engine/scene/Application.h"

namespace ferrowind {

const ComponentTypes<ExitDialog> kTypes;

void ExitDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_exitButton", _exitButton);
}

void ExitDialog::Start() {
    Dialog::Start();
    _exitButton->OnClick.Add(this, [] { Application::Quit(); });
}

}  // namespace ferrowind
