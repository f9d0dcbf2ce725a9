#pragma once

#include <cstdint>

#include "progression/rewards/RewardTypes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class Image;
class Label;

/// One reward of the level-up dialog.
class UpgradeLVLDialogElement final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `NONE` hides the row.
    void Initialize(REWARD_TYPE rewardLevelUP, std::int64_t count);

private:
    Ref<Label> _txtName;
    Ref<Label> _txtDescription;
    Ref<Label> _txtCount;
    Ref<Image> _icon;
};

/// Celebrates a completed level. Its rewards are already credited: taking them only flies them to the HUD, and asks
/// whoever opened the dialog for the next step of the level-up loop.
class LvlDialogUpgrade final : public Dialog {
public:
    void Describe(Fields& fields) override;

    /// `lvl` is the level just completed.
    void InitializeDialog(std::int64_t lvl) { level = lvl; }
    void SetActiveStatsMenu() { _isActivStatsMenu = true; }

private:
    void Start() override;
    void OnDisable() override;
    void CloseDialog();

    Ref<UpgradeLVLDialogElement> _element1;
    Ref<UpgradeLVLDialogElement> _element2;
    Ref<Button> _btnGetReward;
    Ref<Label> _txtNewLevel;
    /// Stands in for the rows past the last level that has rewards.
    Ref<Node> _noRewards;

    bool _isActivStatsMenu = false;
    std::int64_t level = 0;
};

}  // namespace ferrowind
