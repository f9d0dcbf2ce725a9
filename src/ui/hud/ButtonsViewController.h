#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class Image;

/// The look of a dialog's footer: one centre button, or a left and a right one. A footer may leave out the layout
/// that it never shows.
class ButtonsViewController final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCenterStateBtn(bool state);
    /// Only the sound: good or bad, by the state of the centre button.
    void OnClickButton() const;

    void ActivOneButton() { ShowLayout(true); }
    void ActivTwoButton() { ShowLayout(false); }

    void SetRightActiveLeftUnselect() { ShowPair(_spriteBtnLeftUnselect, _spriteBtnRightActive); }
    void SetLeftActiveRightUnselect() { ShowPair(_spriteBtnLeftActive, _spriteBtnRightUnselect); }
    /// An active pair starts with the left one chosen.
    void SetActiveTwoButtons(bool isActiv);

private:
    void ShowLayout(bool oneButton);
    void ShowPair(Sprite left, Sprite right);

    Ref<Node> _oneButton;
    Ref<Node> _twoButton;
    Ref<Image> _centerImage;
    Ref<Image> _leftImage;
    Ref<Image> _rightImage;
    Sprite _spriteBtCenterEnable;
    Sprite _spriteBtnCenterDisable;
    Sprite _spriteBtnRightDisable;
    Sprite _spriteBtnRightUnselect;
    Sprite _spriteBtnRightActive;
    Sprite _spriteBtnLeftDisable;
    Sprite _spriteBtnLeftUnselect;
    Sprite _spriteBtnLeftActive;

    bool isState = false;
};

}  // namespace ferrowind
