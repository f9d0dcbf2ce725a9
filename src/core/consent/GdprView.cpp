/*
 * Runs the consent dialog: it wires the buttons, replaces template texts where the configuration
 * names others, hides links that lead nowhere and plays the entrance. The view owns a button
 * handler object that exists only from creation onwards, and whoever shows the dialog subscribes
 * to that object's events. The links open addresses from the publisher settings, while the two
 * answers are merely passed on; recording them and closing the view is left to the subscriber.
 */
#include "core/consent/GdprView.h"

#include <fmt/format.h>
#include "core/config/ServicesSetup.h"
#include "core/consent/GdprTranslationConfig.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Setup.h"
#include "engine/render/Canvas.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<GdprView> kTypes;

constexpr float kAppearSeconds = 0.2f;
constexpr float kOvershootScale = 1.1f;

// An empty term means that the configuration names none, so the label keeps the one from its
// template.
void SetTermIfGiven(Label& label, const std::string& term) {
    if (!term.empty()) label.SetTerm(term);
}

}  // namespace

void GdprTranslationConfig::Describe(Fields& fields) {
    fields.Optional("TitleTranslationKey", TitleTranslationKey);
    fields.Optional("DescriptionTranslationKey", DescriptionTranslationKey);
    fields.Optional("TermsOfUseTranslationKey", TermsOfUseTranslationKey);
    fields.Optional("AndArticleTranslationKey", AndArticleTranslationKey);
    fields.Optional("PrivacyPoliceTranslationKey", PrivacyPoliceTranslationKey);
    fields.Optional("PrivacyFullText", PrivacyFullText);
    fields.Optional("AcceptButtonTranslationKey", AcceptButtonTranslationKey);
    fields.Optional("DeclineButtonTranslationKey", DeclineButtonTranslationKey);
}

// The answer handlers capture this object's address, so it must stay where it was built. The link
// handlers are static and need no state.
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

// Listeners may capture objects outside the view, so dropping them ends those ties before the view
// goes.
void GDPR::ClearLinks() {
    Accepted.Clear();
    Decline.Clear();
}

void GdprView::Describe(Fields& fields) {
    fields.Required("_titleText", _titleText);
    fields.Required("_privacyFullText", _privacyFullText);
    fields.Required("_acceptButtonText", _acceptButtonText);
    fields.Required("_declineButtonText", _declineButtonText);
    fields.Required("_usingLinkButton", _usingLinkButton);
    fields.Required("_privacyLinkButton", _privacyLinkButton);
    fields.Required("_links", _links);
    fields.Required("_acceptButton", _acceptButton);
    fields.Required("_declineButton", _declineButton);
    fields.Required("_viewCanvasGroup", _viewCanvasGroup);
}

// The handler object is built in place here because it needs the button references already filled.
// Asking for it earlier throws, since the optional is still empty.
void GdprView::OnCreate() {
    _gdpr.emplace(*_usingLinkButton, *_privacyLinkButton, *_acceptButton, *_declineButton);
    FillTexts();
    HideEmptyLinks();
    AnimateIn();
}

// The configuration may be absent altogether, in which case every label keeps its template text.
// The path checked is "setups/GdprConfigs/GdprTranslationConfig.xml", while the loader takes the
// name without folder and extension.
void GdprView::FillTexts() const {
    if (!Content::Exists(fmt::format("setups/{}.xml", GdprTranslationConfig::kFile))) return;
    GdprTranslationConfig config;
    FillSetup(GdprTranslationConfig::kFile, Fields::Of(config));
    SetTermIfGiven(*_titleText, config.TitleTranslationKey);
    SetTermIfGiven(*_privacyFullText, config.PrivacyFullText);
    SetTermIfGiven(*_acceptButtonText, config.AcceptButtonTranslationKey);
    SetTermIfGiven(*_declineButtonText, config.DeclineButtonTranslationKey);
}

// Each button follows its own address. The node that holds the links goes only when both are
// empty: with just a privacy address, the terms button is hidden and the holder stays.
void GdprView::HideEmptyLinks() const {
    const bool hasTerms = !ServicesSetup::Get().TermsOfUseLink.empty();
    const bool hasPolicy = !ServicesSetup::Get().PrivacyPolicyLink.empty();
    _usingLinkButton->GetNode().SetActive(hasTerms);
    _privacyLinkButton->GetNode().SetActive(hasPolicy);
    _links->SetActive(hasTerms || hasPolicy);
}

// The panel starts invisible and at scale 0, then grows to 1.1 in 0.1 s and settles at 1 in
// another 0.1 s, so the scaling ends together with the 0.2 s fade.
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
