/*
 * Gathers complaints about the wallet, tools and saved doubles into one comma-separated string. It
 * only reads state, so it can be called between any two steps of play.
 */
#include "Soundness.h"

#include <fmt/format.h>

#include <cmath>

#include "core/Context.h"
#include "core/save/DataHelper.h"
#include "engine/base/NamedEnum.h"
#include "locations/mine/MineUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {

std::string WhatIsUnsound() {
    std::string complaints;
    const auto complain = [&](std::string_view what, auto value) {
        complaints += fmt::format("{}{} = {}", complaints.empty() ? "" : ", ", what, value);
    };
    // Saved records are looked at only once a DataHelper exists; the checks below run either way.
    if (Context::DataHelper) {
        for (const HashedDouble& record : Context::DataHelper->Get<HashedDouble>())
            if (std::isnan(record.Value)) complain(record.PrefName, record.Value);
    }
    // The negated >= also catches NaN, for which every comparison is false; `money < 0` would let
    // it pass.
    if (const double money = GameUtils::GetMoney(); !(money >= 0)) complain("money", money);
    if (const auto diamonds = GameUtils::GetDiamond(); diamonds < 0) complain("diamonds", diamonds);
    for (const PRODUCT_TYPE product : EnumValues<PRODUCT_TYPE>()) {
        if (const double count = GameUtils::GetProduct(product); !(count >= 0)) complain(EnumName(product), count);
    }
    for (const MineGameToolType tool : EnumValues<MineGameToolType>()) {
        if (const auto count = MineUtils::GetCountTools(tool); count < 0) complain(EnumName(tool), count);
    }
    return complaints;
}

}  // namespace ferrowind
