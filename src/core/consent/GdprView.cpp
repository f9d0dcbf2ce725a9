#include "core/consent/GdprView.h"

#include "core/config/ServicesSetup.h"
#include "engine/render/Canvas.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace ferrowind {
namespace {

const ComponentTypes<GdprView> kTypes;

constexpr float kAppearSeconds = 0.2f;
constexpr float kOvershootScale = 1.1f;

}  // namespace

GDPR::GDPR(Button& termsOfUse, Button& privacyPolicy, Button& accept, Button& decline) {
    termsOfUse.OnClick.Add(this, TransferToTermsOfUseLink);
    privacyPolicy.OnClick.Add(this, TransferToPrivacyPolicyLink);
    accept.OnClick.Add(this, [this] { AcceptGdpr(); });
    decline.OnClick.Add(this, [this] { DeclineGdpr(); });
}

void GDPR::TransferToTermsOfUseLink() {
    Services::OpenLink(ServicesSetup::Get().TermsOfUseLink);
}

void GDPR::TransferToPrivacyPolicyLink() {
    Services::OpenLink(ServicesSetup::Get().PrivacyPolicyLink);
}

void GDPR::ClearLinks() {
    Accepted.Clear();
    Decline.Clear();
}

void GdprView::Describe(Fields& fields) {
    fields.Required("_usingLinkButton", _usingLinkButton);
    fields.Required("_privacyLinkButton", _privacyLinkButton);
    fields.Required("_links", _links);
    fields.Required("_acceptButton", _acceptButton);
    fields.Required("_declineButton", _declineButton);
    fields.Required("_viewCanvasGroup", _viewCanvasGroup);
}

void GdprView::OnCreate() {
    _gdpr.emplace(*_usingLinkButton, *_privacyLinkButton, *_acceptButton, *_declineButton);
    HideEmptyLinks();
    AnimateIn();
}

void GdprView::HideEmptyLinks() const {
    const bool hasTerms = !ServicesSetup::Get().TermsOfUseLink.empty();
    const bool hasPolicy = !ServicesSetup::Get().PrivacyPolicyLink.empty();
    _usingLinkButton->GetNode().SetActive(hasTerms);
    _privacyLinkButton->GetNode().SetActive(hasPolicy);
    _links->SetActive(hasTerms || hasPolicy);
}

void GdprView::AnimateIn() const {
    Node& panel = _viewCanvasGroup->GetNode();
    panel.SetScale(0);
    _viewCanvasGroup->alpha = 0;
    Tweens::Fade(*_viewCanvasGroup, 1, kAppearSeconds);
    Sequence(this)
        .Append(Tweens::Scale(panel, kOvershootScale, kAppearSeconds / 2))
        .Append(Tweens::Scale(panel, 1, kAppearSeconds / 2));
}

void GdprView::CloseGdpr() {
    Gdpr().ClearLinks();
    GetNode().Destroy();
}

}  // namespace ferrowind
