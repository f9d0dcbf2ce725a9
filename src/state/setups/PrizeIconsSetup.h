/*
 * Holds two separate tables: small icons keyed by `REWARD_TYPE`, and the full presentation of
 * chest prizes keyed by `CHEST_PRIZE_TYPE`. Both are filled through `Describe`. The chest getters
 * all go through `FindChestPrize` and each returns one part of the row it finds.
 */
#pragma once

#include "engine/content/Localization.h"
#include "engine/content/Setup.h"
#include "engine/render/Sprite.h"
#include "progression/rewards/RewardTypes.h"
#include "state/chests/ChestTypes.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {

/// The small icon of each reward, and how each prize from a chest is presented.
struct PrizeIconsSetup {
    static constexpr std::string_view kFile = "prize_icons";

    struct PrizeInfo {
        REWARD_TYPE PrizeType{};
        Sprite Icon;

        void Describe(Fields& fields) {
            fields.Required("PrizeType", PrizeType);
            fields.Required("Icon", Icon);
        }
    };

    struct ChestPrize {
        CHEST_PRIZE_TYPE PrizeType{};
        Sprite Icon;
        /// The face of its card.
        Sprite Card;
        Term KeyNamePrize;
        Term NamePrizeRarity;
        // A starting value only: the field is required, so the content supplies the colour of each
        // row.
        Color ColorPrizeRarity{0, 0, 0, 0};

        void Describe(Fields& fields) {
            fields.Required("PrizeType", PrizeType);
            fields.Required("Icon", Icon);
            fields.Required("Card", Card);
            fields.Required("KeyNamePrize", KeyNamePrize);
            fields.Required("NamePrizeRarity", NamePrizeRarity);
            fields.Required("ColorPrizeRarity", ColorPrizeRarity);
        }
    };

    void Describe(Fields& fields) {
        fields.Required("_icons", _icons);
        fields.Required("_iconsPrizeChest", _iconsPrizeChest);
    }

    Sprite GetPrizeSmallIcon(REWARD_TYPE prizeType) const {
        return FindSetupRow(_icons, &PrizeInfo::PrizeType, prizeType).Icon;
    }

    Sprite GetPrizeChestIcon(CHEST_PRIZE_TYPE prizeType) const { return FindChestPrize(prizeType).Icon; }
    Color GetPrizeChestColorRarity(CHEST_PRIZE_TYPE prizeType) const {
        return FindChestPrize(prizeType).ColorPrizeRarity;
    }
    /// A term.
    std::string GetPrizeChestName(CHEST_PRIZE_TYPE prizeType) const {
        // Returns the term's key, not text to show, so the caller still has to translate it. The
        // rarity name below works the same way.
        return FindChestPrize(prizeType).KeyNamePrize.key;
    }
    /// A term.
    std::string GetPrizeChestNameRarity(CHEST_PRIZE_TYPE prizeType) const {
        return FindChestPrize(prizeType).NamePrizeRarity.key;
    }

    // Gives a reference to the row instead of a copy, which spares copying its sprites and terms
    // when one part is wanted. Do not keep it beyond the life of this setup or across a change to
    // the list.
    const ChestPrize& FindChestPrize(CHEST_PRIZE_TYPE prizeType) const {
        return FindSetupRow(_iconsPrizeChest, &ChestPrize::PrizeType, prizeType);
    }

    std::vector<PrizeInfo> _icons;
    std::vector<ChestPrize> _iconsPrizeChest;
};

}  // namespace ferrowind
