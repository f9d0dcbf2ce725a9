#pragma once

#include "core/bus/SignalBus.h"
#include "engine/base/Clock.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class AdsHelper;
class Analytics;
class AnimationSource;
class AudioHelper;
class DataHelper;
class DelayedCallback;
class MusicPlayer;
class SavingHalper;
class SoundPlayer;

/// The service locator. The first context keeps its node across scenes and publishes the services on it; it must come
/// before them on that node. A service that the node lacks is null.
class Context : public Component {
public:
    ~Context() override;

    /// Schedules a reminder for a local time. One that would come in the coming night waits for the morning.
    static void CreateNotification(std::string title, std::string body, Ticks deliveryTime);

    static inline Context* Instance = nullptr;

    /// Published by `TycoonDataHelper`, for as long as the save is open.
    static inline ferrowind::DataHelper* DataHelper = nullptr;
    static inline ferrowind::SavingHalper* SavingHalper = nullptr;
    static inline ferrowind::DelayedCallback* DelayedCallback = nullptr;
    static inline ferrowind::MusicPlayer* MusicPlayer = nullptr;
    static inline ferrowind::SoundPlayer* SoundPlayer = nullptr;
    static inline ferrowind::AudioHelper* AudioHelper = nullptr;
    static inline ferrowind::AdsHelper* AdsHelper = nullptr;
    static inline ferrowind::Analytics* Analytics = nullptr;
    /// Publishes itself.
    static inline ferrowind::AnimationSource* AnimationSource = nullptr;

    /// Whether the offline income has been looked at since the game was launched.
    static inline bool IsTakePassiveMining = false;

    ferrowind::SignalBus SignalBus;

    /// Marks a second context, which destroys its node before any service on it has been created.
    bool Redundant = false;

protected:
    void OnCreate() override;
    void Start() override;

private:
    static void PublishServicesOf(const Node* node);
};

}  // namespace ferrowind
