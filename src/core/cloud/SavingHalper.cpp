#include "core/cloud/SavingHalper.h"

#include "core/Context.h"
#include "core/PlayerState.h"
#include "core/cloud/CloudPayload.h"
#include "core/save/DataHelper.h"
#include "engine/scene/Scene.h"

namespace ferrowind {
namespace {

const ComponentTypes<SavingHalper> kTypes;

constexpr char DATA_KEY[] = "data";
constexpr char kWaitingScene[] = "restoring";

}  // namespace

SavingHalper::SavingHalper(std::unique_ptr<CloudStorage> cloud) : _cloud(std::move(cloud)) {}

void SavingHalper::SaveGame(OperationSaveCompletedHandler completedHandler) {
    if (_inAction) return completedHandler(false);
    // A copy that a load would refuse or bring back changed is not written, so the one that is there, which a load
    // takes, stays.
    std::optional<std::string> payload =
        CloudPayload::Encode(*Context::DataHelper, Clock::UtcNow(), _cloud->Where(DATA_KEY));
    if (!payload) return completedHandler(false);
    _inAction = true;
    _cloud->SetString(DATA_KEY, std::move(*payload));
    _cloud->Synchronize([this, completedHandler = std::move(completedHandler)](bool success) {
        _inAction = false;
        completedHandler(success);
    });
}

void SavingHalper::LoadCloudData(OperationLoadDataCompletedHandler completedHandler) {
    if (_inAction) return;
    _inAction = true;
    _cloud->Synchronize([this, completedHandler = std::move(completedHandler)](bool success) {
        _inAction = false;
        if (success) FinishLoad(completedHandler);
    });
}

void SavingHalper::FinishLoad(const OperationLoadDataCompletedHandler& completedHandler) {
    const std::string payload = _cloud->GetString(DATA_KEY);
    auto data = payload.empty() ? std::nullopt : CloudPayload::Decode(payload, _cloud->Where(DATA_KEY));
    if (!data) return completedHandler(false);

    // The old scene holds records of the old game and writes as it goes down, so it has to be gone first.
    _inAction = true;
    Scene::OnChanged.Add(this, [this, data = std::move(*data)] { Apply(data); });
    Scene::Load(kWaitingScene);
    completedHandler(true);
}

void SavingHalper::Apply(const SaveData& data) {
    Scene::OnChanged.Remove(this);
    _inAction = false;
    Context::DataHelper->ApplyData(data);
    PlayerState::InitializeGame();
    OnDataApplied();
}

}  // namespace ferrowind
