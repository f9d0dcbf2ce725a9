/*
 * Shows one floor and, on the top one, the offer of the next. ActiveButtonAddFloor keeps its
 * arguments, so that UpdateViewFloor can repeat the call whenever money or diamonds change.
 * Visibility is worked out from the stored tower state each time, so a balance change during a
 * build does not bring the buttons back.
 */
#include "locations/tower/Floor.h"

#include "core/bus/Messenger.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "locations/tower/ButtonTower.h"
#include "locations/tower/TowerRules.h"
#include "state/balance/GameBalance.h"
#include "state/text/TextUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<Floor> kTypes;

}  // namespace

void Floor::Describe(Fields& fields) {
    fields.Required("_priceMoneyPrice", _priceMoneyPrice);
    fields.Required("_priceDiamondPrice", _priceDiamondPrice);
    fields.Required("_buttonAddFloor", _buttonAddFloor);
    fields.Required("_greyPlatform", _greyPlatform);
    fields.Required("_spriteFloor", _spriteFloor);
    fields.Required("_countRows", _countRows);
    fields.Required("_buttonsSprite", _buttonsSprite);
}

void Floor::ActiveButtonAddFloor(bool state, int indexFloor) {
    _stateFloor = state;
    _indexFloor = indexFloor;
    ShowFloorObjects(indexFloor >= TowerRules::NextFloor() &&
                     TowerUtils::GetStateLastFloor() == TOWER_STATE_LAST_FLOOR::OPEN);
    if (state) ShowPrices();
}

// The FloorBuilderController divides the build time by this, so _countRows must be above zero.
int Floor::GetCountTile() const {
    return _countRows * TowerRules::kTilesPerRow;
}

void Floor::OnCreate() {
    _spriteFloor->SetActive(false);
    OffAllFloorObjects();
}

void Floor::OnEnable() {
    for (const auto key : {MessengerKeys::MONEY_CHANGED, MessengerKeys::DIAMOND_CHANGE}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { UpdateViewFloor(); });
    }
}

void Floor::UpdateViewFloor() {
    // Lower floors still hold the index of an offer already taken up, and this keeps them quiet.
    if (_indexFloor == TowerRules::NextFloor()) ActiveButtonAddFloor(_stateFloor, _indexFloor);
}

void Floor::ShowFloorObjects(bool shown) const {
    for (const auto& button : _buttonAddFloor) button->ActivButtonAddFloor(shown);
    _greyPlatform->SetActive(shown);
}

// The first button must be the one for money and the second the one for diamonds; with fewer than
// two, `at` throws.
void Floor::ShowPrices() const {
    const double money = GameBalance::GetPriceFloor(_indexFloor);
    _priceMoneyPrice->SetText(TextUtils::FormatShort(money));
    ShowLook(*_buttonAddFloor.at(0), GameUtils::CanSpend(MONEY_TYPE::MONEY, money) ? kForMoney : kTooDear);

    const std::int64_t diamonds = GameBalance::GetPriceFloorForDiamond(_indexFloor);
    _priceDiamondPrice->SetText(TextUtils::FormatShort(static_cast<double>(diamonds)));
    ShowLook(*_buttonAddFloor.at(1),
             GameUtils::CanSpend(MONEY_TYPE::DIAMOND, static_cast<double>(diamonds)) ? kForDiamonds : kTooDear);
}

// The look is also the index into _buttonsSprite, so the sprites must keep the order of the enum.
void Floor::ShowLook(const ButtonTower& button, Look look) const {
    button.Require<SpriteRenderer>().SetSprite(_buttonsSprite[look]);
    button.Require<Animator>().SetEnabled(look != kTooDear);
}

}  // namespace ferrowind
