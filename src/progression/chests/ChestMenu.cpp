#include "progression/chests/ChestMenu.h"

#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {

const ComponentTypes<ChestMenu> kTypes;

void ChestMenu::Describe(Fields& fields) {
    fields.Optional("_buttonsViewController", _buttonsViewController);
}

void ChestMenu::Show() {
    GetNode().SetActive(true);
    if (_buttonsViewController) _buttonsViewController->SetCenterStateBtn(false);
}

}  // namespace ferrowind
