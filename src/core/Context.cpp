#include "core/Context.h"

#include "core/analytics/Analytics.h"
#include "core/audio/AudioHelper.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/cloud/SavingHalper.h"
#include "core/delay/DelayedCallback.h"

namespace ferrowind {
namespace {

const ComponentTypes<Context> kTypes;

template <class Service>
void Publish(Service*& slot, const Node* node) {
    slot = node ? node->Get<Service>() : nullptr;
}

}  // namespace

Context::~Context() {
    if (Instance != this) return;
    Instance = nullptr;
    IsTakePassiveMining = false;
    PublishServicesOf(nullptr);
}

void Context::OnCreate() {
    Redundant = Instance != nullptr;
    if (Redundant) {
        GetNode().SetActive(false);
        return GetNode().Destroy();
    }

    Instance = this;
    PublishServicesOf(&GetNode());
    GetNode().KeepAcrossScenes();
}

void Context::PublishServicesOf(const Node* node) {
    Publish(SavingHalper, node);
    Publish(DelayedCallback, node);
    Publish(MusicPlayer, node);
    Publish(SoundPlayer, node);
    Publish(AudioHelper, node);
    Publish(Analytics, node);
}

}  // namespace ferrowind
