#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "progression/shop/PremiumTypes.h"

namespace ferrowind {

/// Hands out the daily tickets while the time without adverts runs. Missed days are not made up.
class AddingSubscriptionBonusesController final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("freeTicketsFromNoAds", freeTicketsFromNoAds); }

private:
    void Start() override;
    void GrantDueTickets() const;

    bool freeTicketsFromNoAds = true;
};

/// Counts the time without adverts down in the label of its node, and forgets that time once it is over.
class NoAdsEndTimer final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("_frame", _frame); }

private:
    void Start() override;
    void Refresh() const;

    /// Shown only while there is time left.
    Ref<Node> _frame;
};

/// Writes one line of a pack's description into the label of its node.
class LocalizeBonus final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_bonusType", _bonusType); }

private:
    void OnEnable() override;

    PREMIUM_PURCHASE_BONUS_DESCRIPTION _bonusType{};
};

/// Shows the strongest boost on production in the image of its node.
class VipChecker final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_bonusIcons", _bonusIcons); }

private:
    void OnEnable() override;
    void Start() override { Refresh(); }
    void Refresh() const;

    /// None, VIP, x4, x6 and x10.
    std::array<Sprite, 5> _bonusIcons;
};

}  // namespace ferrowind
