#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/services/AdNetwork.h"

namespace ferrowind {

/// Adds up what the adverts have earned on this device, and reports each milestone once as an app event.
class ImpressionAchivements final : public Component {
public:
    enum class ImpressionAchivementType { TotalRevenue, TotalEcpm, TotalImpressions };

    struct ImpressionAchivement {
        ImpressionAchivementType Type;
        float Value;
        /// Goes into its preference key.
        int NumberOfAchivement;
    };

private:
    void OnCreate() override;
    void Start() override;
    void Load();
    void Process(const ImpressionData& impression);
    float Total(ImpressionAchivementType type) const;
    void Report(const ImpressionAchivement& milestone) const;

    int userImpressions = 0;
    float userAdRevenue = 0;
    /// The revenue of a thousand impressions.
    float userEcpm = 0;
    std::vector<ImpressionData> _queue;
};

}  // namespace ferrowind
