/*
 * Shows the pack just received and sends its reward flying when the player closes the dialog.
 * UpdateViewDialog stores the pack, binds its title and turns on either the artwork made for it or
 * a plain icon. The button and the CLOSE_DIALOG message both end in Collect, which reads the
 * stored pack to choose the flight and then destroys the dialog.
 */
#include "progression/shop/PremiumPrizeDialog.h"

#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "progression/shop/OfferDialogs.h"
#include "progression/shop/PackTexts.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/setups/PremiumIconSetup.h"
#include "ui/flights/FlyReward.h"

namespace ferrowind {
namespace {

const ComponentTypes<PremiumPrizeDialog> kTypes;

// Fixed amounts for the flights, whatever the pack is worth.
constexpr int kFlyingMoney = 25;
constexpr int kFlyingDiamonds = 12;

}  // namespace

void PremiumPrizeDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_buttonGetReward", _buttonGetReward);
    fields.Required("_namePurchase", _namePurchase);
    fields.Required("_icon", _icon);
    fields.Required("_startPackObject", _startPackObject);
    fields.Required("_vipObjects", _vipObjects);
    fields.Required("_dronObjects", _dronObjects);
    fields.Required("_noAdsObjects", _noAdsObjects);
    fields.Required("_costumeObjects", _costumeObjects);
    fields.Required("_creditObjects", _creditObjects);
    fields.Required("_diamondObjects", _diamondObjects);
}

// Call it once for each dialog: it turns nodes on and none off, so artwork from an earlier pack
// would remain.
void PremiumPrizeDialog::UpdateViewDialog(PREMIUM_PURCHASE_TYPE type) {
    _premiumPurchaseType = type;
    // The lambda holds the type by value, so the title does not depend on the dialog's own state.
    _namePurchase->Bind([type] { return PackTexts::Title(type); });
    // Only the first node of a group is turned on, so each group needs at least one: front() on an
    // empty vector is undefined.
    if (const Group* group = GroupOfPack()) return group->front()->SetActive(true);
    ShowIcon();
}

void PremiumPrizeDialog::OnEnable() {
    Messenger::AddListener(MessengerKeys::CLOSE_DIALOG, WhileEnabled(), [this] { Collect(); });
}

void PremiumPrizeDialog::Start() {
    Dialog::Start();
    // A VIP offer still open would otherwise stay up alongside the prize.
    if (auto* offer = Scene::Find<OfferVIPDialog>()) offer->Hide();
    PlaySound::RewardPlay();
    _buttonGetReward->OnClick.Add(this, [this] { Collect(); });
}

// Matches base packs only. A variant such as VIP_M50 has no case, so it gets null and then the
// icon of VIP through GetBasePack. The pointer is to a member and lasts as long as the dialog.
const PremiumPrizeDialog::Group* PremiumPrizeDialog::GroupOfPack() const {
    using enum PREMIUM_PURCHASE_TYPE;
    if (IsCreditsPack(_premiumPurchaseType)) return &_creditObjects;
    if (IsDiamondPack(_premiumPurchaseType)) return &_diamondObjects;
    switch (_premiumPurchaseType) {
        case VIP:
        case SALE_VIP_PACK: return &_vipObjects;
        case NO_ADS: return &_noAdsObjects;
        case GOLD_DRONES: return &_dronObjects;
        case SUIT_SUPER: return &_costumeObjects;
        case START_PACK: return &_startPackObject;
        default: return nullptr;
    }
}

void PremiumPrizeDialog::ShowIcon() {
    const Sprite icon = Setup<PremiumIconSetup>::Get().Find(PremiumPurchaseUtils::GetBasePack(_premiumPurchaseType));
    // With no icon found, the image keeps the sprite it had and is still shown.
    if (icon) _icon->SetSprite(icon);
    _icon->GetNode().SetActive(true);
}

// A pack that is neither credits nor diamonds closes without a flight.
void PremiumPrizeDialog::Collect() {
    if (IsCreditsPack(_premiumPurchaseType)) {
        FlyReward({.objectName = REWARD_TYPE::MONEY, .amount = kFlyingMoney}, {.sound = "money"});
    } else if (IsDiamondPack(_premiumPurchaseType)) {
        FlyReward({.objectName = REWARD_TYPE::DIAMOND, .amount = kFlyingDiamonds}, {.sound = "click_bonus"});
    }
    GetNode().Destroy();
}

}  // namespace ferrowind
