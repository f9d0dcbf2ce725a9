#pragma once

#include "engine/base/Event.h"
#include "progression/shop/PremiumTypes.h"

namespace ferrowind {

/// What every button that offers a pack does: the prize dialog opens, the pack is granted, and `completion` runs.
/// It does not ask whether the pack is owned. For `NONE` nothing happens at all.
///
///     _buyButton->OnClick.Add(this, [this] { AcquirePack(PREMIUM_PURCHASE_TYPE::SPECIAL_OFFER, [this] { Hide(); });
///     });
void AcquirePack(PREMIUM_PURCHASE_TYPE pack, const Action& completion = {});

}  // namespace ferrowind
