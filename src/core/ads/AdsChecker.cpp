/*
 * Polls once a second, while enabled, whether the player holds a ticket or a video is ready, and
 * dresses the button to match. Each check sets the sprites first and then, if it must, starts one
 * blink that ends about when the next check comes due, so repeated checks look like steady
 * blinking.
 */
#include "core/ads/AdsChecker.h"

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "progression/shop/PremiumPurchaseUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<AdsChecker> kTypes;

constexpr float kCheckSeconds = 1;
constexpr float kBlinkAlpha = 0.5f;

}  // namespace

void AdsChecker::Describe(Fields& fields) {
    fields.Optional("_activSpriteButton", _activSpriteButton);
    fields.Optional("_sptiteButton", _sptiteButton);
    fields.Optional("_imageButton", _imageButton);
    fields.Optional("_sptiteAds", _sptiteAds);
    fields.Optional("_imageAds", _imageAds);
    fields.Optional("_imgIcon", _imgIcon);
    fields.Required("_spriteAds", _spriteAds);
    fields.Required("_spriteTicket", _spriteTicket);
}

void AdsChecker::OnEnable() {
    Check();
    Timers::Every(WhileEnabled(), kCheckSeconds, kCheckSeconds, [this] { Check(); });
}

void AdsChecker::OnDisable() {
    Tweens::Kill(this);
    // The kill may catch a fade halfway, and the icon would keep that faint alpha the next time
    // the button is enabled.
    if (Graphic* icon = Icon()) icon->SetAlpha(1);
}

void AdsChecker::Check() {
    ShowTicketState();
    Graphic* icon = Icon();
    if (!icon || Context::AdsHelper->HasVideo() || PremiumPurchaseUtils::GetSkippedRewardsState()) return;
    // Two linear fades of half a second each, to 0.5 and back to 1, fill the one second between
    // checks.
    Sequence(this)
        .Append(Tweens::Fade(*icon, kBlinkAlpha, kCheckSeconds / 2).SetEase(Ease::Linear))
        .Append(Tweens::Fade(*icon, 1, kCheckSeconds / 2).SetEase(Ease::Linear));
}

void AdsChecker::ShowTicketState() const {
    const bool hasTicket = PremiumPurchaseUtils::GetSkippedRewardsState();
    const Sprite icon = hasTicket ? _spriteTicket : _spriteAds;
    if (_imageAds) {
        _imageAds->SetSprite(icon);
    } else if (Icon()) {
        // Reached only with `_imageAds` empty, so a non-null `Icon()` is `_sptiteAds` itself.
        _sptiteAds->SetSprite(icon);
    }

    if (!hasTicket || !_activSpriteButton) return;
    if (_sptiteButton) _sptiteButton->SetSprite(_activSpriteButton);
    if (_imageButton) _imageButton->SetSprite(_activSpriteButton);
}

Graphic* AdsChecker::Icon() const {
    if (_imageAds) return _imageAds;
    return _imgIcon ? nullptr : _sptiteAds.Get();
}

}  // namespace ferrowind
