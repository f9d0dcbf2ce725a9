/*
 * Shows and hides the chests tab by switching its node, and sets the centre button's state to
 * false at each showing.
 */
#include "progression/chests/ChestMenu.h"

#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<ChestMenu> kTypes;

}  // namespace

void ChestMenu::Describe(Fields& fields) {
    fields.Required("_buttonsViewController", _buttonsViewController);
}

void ChestMenu::Show() {
    GetNode().SetActive(true);
    _buttonsViewController->SetCenterStateBtn(false);
}

}  // namespace ferrowind
