/*
 * Presents the rewards of one completed level and, on the button, sends them flying and tells the
 * opener to go on. InitializeDialog has to come before Start, which reads the level to fill both
 * rows, and the stats flag has to be set before the button is pressed, since it picks the message.
 * The rewards are looked up from the level each time, so no copy is kept in between.
 */
#include "progression/character/LvlDialogUpgrade.h"

#include "core/Context.h"
#include "core/audio/PlaySound.h"
#include "core/audio/SoundPlayer.h"
#include "core/bus/Messenger.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "progression/rewards/RewardController.h"
#include "state/setups/PrizeIconsSetup.h"
#include "state/text/TextUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<UpgradeLVLDialogElement, LvlDialogUpgrade> kTypes;

bool IsChest(REWARD_TYPE reward) {
    using enum REWARD_TYPE;
    return reward == NORMAL_CHEST || reward == UNIQUE_CHEST || reward == RARE_CHEST;
}

}  // namespace

void UpgradeLVLDialogElement::Describe(Fields& fields) {
    fields.Required("_txtName", _txtName);
    fields.Required("_txtDescription", _txtDescription);
    fields.Required("_txtCount", _txtCount);
    fields.Required("_icon", _icon);
}

void UpgradeLVLDialogElement::Initialize(REWARD_TYPE rewardLevelUP, std::int64_t count) {
    if (rewardLevelUP == REWARD_TYPE::NONE) return GetNode().SetActive(false);

    const std::string name(EnumName(rewardLevelUP));
    _txtName->SetTerm("NAME_REWARD_LEVEL_UP_" + name);
    // The three chests have names of their own but share one description, under the term
    // DESCRIPTION_LEVEL_UP_CHEST.
    _txtDescription->SetTerm("DESCRIPTION_LEVEL_UP_" + (IsChest(rewardLevelUP) ? "CHEST" : name));
    _txtCount->SetText("+ " + TextUtils::FormatShort(static_cast<double>(count)));
    _icon->SetSprite(Setup<PrizeIconsSetup>::Get().GetPrizeSmallIcon(rewardLevelUP));
}

void LvlDialogUpgrade::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_element1", _element1);
    fields.Required("_element2", _element2);
    fields.Required("_btnGetReward", _btnGetReward);
    fields.Required("_txtNewLevel", _txtNewLevel);
    fields.Required("_noRewards", _noRewards);
}

void LvlDialogUpgrade::Start() {
    Dialog::Start();
    PlaySound::LevelUP();
    const RewardLevelUP reward = RewardController::GetRewardLevelUP(level);
    _element1->Initialize(reward.RewardType1, reward.CountReward1);
    _element2->Initialize(reward.RewardType2, reward.CountReward2);
    // A reward equal to a default one means that the level has nothing to give.
    _noRewards->SetActive(reward == RewardLevelUP{});
    // The stored level is the one just completed, so finishing level 4 announces level 5.
    _txtNewLevel->SetText(std::to_string(level + 1));
    _btnGetReward->OnClick.Add(this, [this] { CloseDialog(); });
    Messenger::Broadcast(MessengerKeys::DIALOG_REWARD_OPEN);
}

void LvlDialogUpgrade::OnDisable() {
    // Sent from here and not from CloseDialog, so it goes out however the dialog comes to be
    // disabled.
    Messenger::Broadcast(MessengerKeys::DIALOG_LVL_UPGRADE_CLOSE);
}

void LvlDialogUpgrade::CloseDialog() {
    Context::SoundPlayer->PlaySound("good_click");
    const RewardLevelUP reward = RewardController::GetRewardLevelUP(level);
    RewardController::FlyRewardLevelUP(reward.RewardType1, reward.CountReward1);
    RewardController::FlyRewardLevelUP(reward.RewardType2, reward.CountReward2);
    // The level-up loop runs either in the stats dialog or in the scene's character panel, and the
    // message must reach the one that opened this dialog, or its remaining experience would not be
    // played.
    Messenger::Broadcast(_isActivStatsMenu ? MessengerKeys::UPDATE_LEVEL_IN_STATS_DIALOG
                                           : MessengerKeys::UPDATE_LEVEL_IN_SCENE);
    Hide();
}

}  // namespace ferrowind
