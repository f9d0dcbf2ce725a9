#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

/// Greets a returning player, once for each launch: with the offline income, and then with the daily reward. Both
/// dialogs open under its node.
class PassiveIncomeController final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("minSecondsCome", minSecondsCome); }

private:
    void Start() override;

    void CheckOfflineIncome();
    void SpawnResources(const Node& dialog) const;
    void ShowDailyRewards() const;

    /// The shortest absence that is worth a dialog.
    float minSecondsCome = 120;
};

}  // namespace ferrowind
