/*
 * Switches a footer between its one-button and two-button layouts and swaps the sprites of its
 * buttons. The centre button keeps its state in `isState`, which later picks the click sound; the
 * left and right buttons store no state and are only redrawn as a pair. Nodes and images are
 * optional, and a missing one is skipped.
 */
#include "ui/hud/ButtonsViewController.h"

#include "core/audio/PlaySound.h"
#include "engine/render/Image.h"

namespace ferrowind {
namespace {

const ComponentTypes<ButtonsViewController> kTypes;

}  // namespace

void ButtonsViewController::Describe(Fields& fields) {
    fields.Optional("_oneButton", _oneButton);
    fields.Optional("_twoButton", _twoButton);
    fields.Optional("_centerImage", _centerImage);
    fields.Optional("_leftImage", _leftImage);
    fields.Optional("_rightImage", _rightImage);
    fields.Optional("_spriteBtCenterEnable", _spriteBtCenterEnable);
    fields.Optional("_spriteBtnCenterDisable", _spriteBtnCenterDisable);
    fields.Optional("_spriteBtnRightDisable", _spriteBtnRightDisable);
    fields.Optional("_spriteBtnRightUnselect", _spriteBtnRightUnselect);
    fields.Optional("_spriteBtnRightActive", _spriteBtnRightActive);
    fields.Optional("_spriteBtnLeftDisable", _spriteBtnLeftDisable);
    fields.Optional("_spriteBtnLeftUnselect", _spriteBtnLeftUnselect);
    fields.Optional("_spriteBtnLeftActive", _spriteBtnLeftActive);
}

// The state is stored even without a centre image, so `OnClickButton` still follows it. Until the
// first call it is false, and a click gives the bad sound.
void ButtonsViewController::SetCenterStateBtn(bool state) {
    isState = state;
    if (_centerImage) _centerImage->SetSprite(state ? _spriteBtCenterEnable : _spriteBtnCenterDisable);
}

void ButtonsViewController::OnClickButton() const {
    isState ? PlaySound::CommonClick() : PlaySound::BadClick();
}

void ButtonsViewController::SetActiveTwoButtons(bool isActiv) {
    isActiv ? SetLeftActiveRightUnselect() : ShowPair(_spriteBtnLeftDisable, _spriteBtnRightDisable);
}

// The two nodes get opposite values, so switching one layout on also switches the other off.
void ButtonsViewController::ShowLayout(bool oneButton) {
    if (_oneButton) _oneButton->SetActive(oneButton);
    if (_twoButton) _twoButton->SetActive(!oneButton);
}

void ButtonsViewController::ShowPair(Sprite left, Sprite right) {
    if (_leftImage) _leftImage->SetSprite(left);
    if (_rightImage) _rightImage->SetSprite(right);
}

}  // namespace ferrowind
