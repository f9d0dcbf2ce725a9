#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace ferrowind {

class Button;
class CanvasGroup;
class Label;

/// What the consent view's buttons do.
class GDPR final : public Object {
public:
    GDPR(Button& termsOfUse, Button& privacyPolicy, Button& accept, Button& decline);

    void AcceptGdpr() const { Accepted(); }
    void DeclineGdpr() const { Decline(); }
    static void TransferToTermsOfUseLink();
    static void TransferToPrivacyPolicyLink();

    /// Drops the listeners of both events.
    void ClearLinks();
    void Dispose() { ClearLinks(); }

    Event<> Accepted;
    Event<> Decline;
};

/// Asks the player to accept the terms of use and the privacy policy. Its texts are terms in its template, and the
/// consent configuration may name others for the title, the full text and the two answers.
class GdprView final : public Component {
public:
    void Describe(Fields& fields) override;

    GDPR& Gdpr() { return _gdpr.value(); }
    void CloseGdpr();

private:
    void OnCreate() override;
    void FillTexts() const;
    void HideEmptyLinks() const;
    void AnimateIn() const;

    Ref<Label> _titleText;
    Ref<Label> _privacyFullText;
    Ref<Label> _acceptButtonText;
    Ref<Label> _declineButtonText;
    Ref<Button> _usingLinkButton;
    Ref<Button> _privacyLinkButton;
    Ref<Node> _links;
    Ref<Button> _acceptButton;
    Ref<Button> _declineButton;
    Ref<CanvasGroup> _viewCanvasGroup;
    std::optional<GDPR> _gdpr;
};

}  // namespace ferrowind
