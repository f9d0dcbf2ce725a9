#include "core/Context.h"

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
    if (Redundant) return GetNode().Destroy();

    Instance = this;
    PublishServicesOf(&GetNode());
    GetNode().KeepAcrossScenes();
}

void Context::PublishServicesOf(const Node* node) {
    Publish(SavingHalper, node);
    Publish(DelayedCallback, node);
}

}  // namespace ferrowind
