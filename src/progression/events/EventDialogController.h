#pragma once

#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class ButtonsViewController;
class Image;
class Label;
class Slider;

/// The ocean event's ladder: the next prize and the way to it. A step can be claimed for as long as the dialog is
/// open, even past the end of the event.
class EventDialogController final : public Dialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void RefreshView();
    void GetReward();
    void ActivateEffectGettingReward();
    void ShowFlyAnimation() const;

    Ref<Label> _txtPercent;
    Ref<Label> _txtCounterEventProduct;
    Ref<Label> _txtstartLvlCounter;
    Ref<Label> _txtFinishtLvlCounter;
    Ref<Label> _txtFinishCountdownTimer;
    Ref<Label> _txtCounterPrize;
    /// From 0 to 100.
    Ref<Slider> _slider;
    Ref<Button> _btnGetReward;
    Ref<ButtonsViewController> _btnGet;
    Ref<Image> _imgIconReward;
    Ref<Node> startFlyingReward;
};

}  // namespace ferrowind
