#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace ferrowind {

/// The sink for events with a single value. With no service behind it, it discards them.
class Analytics final : public Component {
public:
    void SendEvent(std::string_view /*metricsEvent*/, std::string_view /*value*/) {}
};

/// Holds the place of an analytics service, and says so when it is enabled.
class AnalyticksController final : public Component {
private:
    void OnEnable() override;
};

}  // namespace ferrowind
