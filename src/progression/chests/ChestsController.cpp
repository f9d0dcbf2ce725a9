/*
 * Shows one kind of chest and opens it for what that kind costs. `CheckOpenChest` picks the way to
 * pay, by stock, video or diamonds, and each way leads to the free function `OpenChest`, which
 * reports the kind, shows the chest dialog and hides the dialog around the card. `CanOpen` is the
 * test behind both the button's face and the click. The click asks it again, as time or balance
 * may have moved on since the last redraw.
 */
#include "progression/chests/ChestsController.h"

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/config/Constants.h"
#include "core/save/DataHelper.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "state/balance/GameBalance.h"
#include "state/chests/ChestUtils.h"
#include "state/setups/ChestIconsSetup.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/timers/CountdownTimer.h"

namespace ferrowind {
namespace {

const ComponentTypes<ChestsController> kTypes;

double DiamondPrice() {
    return static_cast<double>(GameBalance::GetPriceAdsChest());
}

using enum CHEST_TYPE;

constexpr std::string_view kFirstBuyKey = "FIRST_BUY_UNIQUE_ADS";
constexpr float kInterstitialPercent = 10;
constexpr float kAdsChestAlpha = 0.65f;

// NORMAL_ADS has no entry, so opening that chest sends no event.
constexpr std::pair<CHEST_TYPE, std::string_view> kReportedNames[] = {
    {NORMAL, "usual"}, {UNIQUE, "unique"}, {RARE, "rare"}, {UNIQUE_ADS, "diamond"}};

// `host` is empty for a card that sits outside a dialog.
void OpenChest(CHEST_TYPE type, const Ref<Dialog>& host) {
    for (const auto& [kind, name] : kReportedNames) {
        if (kind == type) AnalyticsUtils::SendEvent(FirebaseEvents::ChestOpen, {{EventParameters::Chest, name}});
    }
    FerrowindDialogsContainer::InScene()->ShowChestDialog(type);
    if (host) host->Hide();
}

}  // namespace

// The wait must be exceeded, not just reached: with a wait of 60 minutes, a chest taken at 12:00
// is not yet available at 13:00 sharp. The subtraction saturates, so an extreme stored time cannot
// wrap round.
bool ChestsController::IsAdsChestAvailable(Ticks utc) {
    return SaturatingSubtract(utc, ChestUtils::GetTimeTakeAdsChest(NORMAL_ADS)) > GameBalance::GetWaitingTimeAdsChest();
}

void ChestsController::Describe(Fields& fields) {
    fields.Required("_chestType", _chestType);
    fields.Required("_chestIcon", _chestIcon);
    fields.Required("_openChest", _openChest);
    fields.Required("_nameChest", _nameChest);
    fields.Required("_countPrize", _countPrize);
    fields.Required("_textOpen", _textOpen);
    fields.Required("_buttonSprites", _buttonSprites);
    fields.Optional("_countChest", _countChest);
    fields.Optional("_iconPlayAds", _iconPlayAds);
    fields.Optional("_iconBlock", _iconBlock);
}

void ChestsController::Start() {
    _openChest->OnClick.Add(this, [this] { CheckOpenChest(); });
    _chestIcon->SetSprite(Setup<ChestIconsSetup>::Get().GetIconChest(_chestType));
    _nameChest->SetTerm("CHEST_" + std::string(EnumName(_chestType)));
    // The count is read once, here, and kept by the closure; only the words are translated when
    // the closure runs.
    _countPrize->Bind([count = ChestUtils::GetCountPrizeInChests(_chestType)] {
        return Localization::Translate("PRIZE_INSIDE") + ": " + std::to_string(count);
    });
    UpdateView();
    CheckViewChestAds();
}

// Puts a countdown on the label that otherwise says OPEN. Its end redraws the card, which is what
// brings back the caption and the active face.
void ChestsController::CheckViewChestAds() {
    if (_chestType != NORMAL_ADS) return;
    auto& timer = _textOpen->Require<CountdownTimer>();
    timer.OnCountdownFinish.Add(this, [this] { UpdateView(); });
    timer.StartCountdown(ChestUtils::GetTimeTakeAdsChest(NORMAL_ADS), GameBalance::GetWaitingTimeAdsChest());
}

bool ChestsController::CanOpen() const {
    if (_chestType == NORMAL_ADS) return IsAdsChestAvailable(Clock::UtcNow());
    if (_chestType == UNIQUE_ADS) return GameUtils::CanSpend(MONEY_TYPE::DIAMOND, DiamondPrice());
    return ChestUtils::GetCountChests(_chestType) > 0;
}

void ChestsController::UpdateView() {
    _openChest->SetFaceSprite(_buttonSprites[CanOpen() ? 0 : 1]);
    if (_countChest) _countChest->SetText(std::to_string(ChestUtils::GetCountChests(_chestType)));
    if (_chestType == NORMAL_ADS) {
        UpdateViewBonusChests();
    } else if (_chestType == UNIQUE_ADS) {
        _textOpen->SetText(TextUtils::FormatShort(DiamondPrice()));
    } else {
        _textOpen->SetTerm("OPEN");
    }
}

// While the chest is not available the text is left alone, as it belongs to the countdown on that
// label.
void ChestsController::UpdateViewBonusChests() {
    const bool available = CanOpen();
    if (available) _textOpen->SetTerm("OPEN");
    if (_iconPlayAds) _iconPlayAds->SetActive(available);
    if (_iconBlock) _iconBlock->SetActive(!available);
    _chestIcon->SetAlpha(kAdsChestAlpha);
}

// UNIQUE_ADS goes first because a lack of diamonds leads to an offer, whereas the other kinds
// answer with just a sound.
void ChestsController::CheckOpenChest() {
    if (_chestType == UNIQUE_ADS) return CanOpen() ? OpenForDiamonds() : OfferDiamonds();
    if (!CanOpen()) return PlaySound::BadClick();
    PlaySound::CommonClick();
    _chestType == NORMAL_ADS ? OpenForVideo() : OpenFromStock();
}

void ChestsController::OpenFromStock() {
    OpenChest(_chestType, Host());
    ChestUtils::DecreaseChests(_chestType);
    // Comes after the stock is lowered, so the count and the button show what is left. When the
    // last chest goes, the face turns inactive.
    UpdateView();
    // About one opening in ten asks for an advert afterwards.
    if (Constants::GetRandomValue(0.0f, 100.0f) < kInterstitialPercent) {
        Context::AdsHelper->ShowInterstitialIfNeed("open_chest");
    }
}

void ChestsController::OpenForVideo() {
    // The wait for the next chest starts when this callback runs, not at the press. The closure
    // holds the host, looked up beforehand, and not the card.
    const auto open = [host = Host()] {
        OpenChest(NORMAL_ADS, host);
        ChestUtils::SetTimeTakeAdsChest(NORMAL_ADS, Clock::UtcNow());
    };
    Context::AdsHelper->PlayVideo(open, VideoPlace::OPEN_CHESTS);
}

// `TrySpend` has the last word, whatever `CanOpen` said before. If it fails, nothing is recorded
// and no chest opens.
void ChestsController::OpenForDiamonds() {
    if (!GameUtils::TrySpend(MONEY_TYPE::DIAMOND, DiamondPrice())) return;
    Messenger::Broadcast(MessengerKeys::NOTIFICATION_FIRST_BUY_CHEST_OFF);
    Context::DataHelper->SetLong(kFirstBuyKey, 1);
    OpenChest(UNIQUE_ADS, Host());
    UpdateView();
}

// The shop is left to the offer, which gets `openShop` to call. That closure captures nothing, so
// it does not depend on the card still being there.
void ChestsController::OfferDiamonds() {
    const auto openShop = [] {
        FerrowindDialogsContainer::InScene()->ShowPremiumDialog(Places::DiamondButton,
                                                                PREMIUM_DIALOG_TYPE::MONEY_DIALOG);
    };
    FerrowindDialogsContainer::InScene()->ShowNoMoneyDialog(openShop, DiamondPrice(), true);
    PlaySound::BadClick();
    if (const auto host = Host()) host->Hide();
}

Ref<Dialog> ChestsController::Host() const {
    return GetNode().GetInParents<Dialog>();
}

}  // namespace ferrowind
