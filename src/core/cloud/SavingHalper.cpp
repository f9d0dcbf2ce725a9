#include "core/cloud/SavingHalper.h"

#include <cmath>

#include "core/Context.h"
#include "core/PlayerState.h"
#include "core/cloud/CloudPayload.h"
#include "core/save/DataHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace ferrowind {
namespace {

const ComponentTypes<SavingHalper> kTypes;

constexpr char DATA_KEY[] = "data";
constexpr char kWaitingScene[] = "restoring";

/// The save store keeps no NaN: one would come back from the disk as 0. A copy's NaN is taken as that 0 at once, so
/// that none reaches the game's numbers.
void LeaveOutNaN(SaveData& data) {
    const auto isNaN = [](const SavedRecord& record) {
        const double* number = std::get_if<double>(&record.Value);
        return number && std::isnan(*number);
    };
    if (const auto count = std::erase_if(data, isNaN))
        Log::Warning("The cloud copy holds {} values that are not numbers; they are left out", count);
}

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
    LeaveOutNaN(*data);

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
