#pragma once

#include <functional>
#include <memory>

#include "core/save/Records.h"
#include "engine/scene/Component.h"
#include "engine/services/CloudStorage.h"

namespace ferrowind {

/// Copies the whole saved game to the cloud and brings it back, one operation at a time.
/// A handler may outlive the dialog that gave it, so it captures values and `Ref`s.
class SavingHalper final : public Component {
public:
    using OperationSaveCompletedHandler = std::function<void(bool success)>;
    using OperationLoadDataCompletedHandler = std::function<void(bool success)>;

    /// Raised once a cloud copy is in the save store and the game's stores have been loaded from it. Whatever is kept
    /// across scenes and holds saved values must read them again.
    static inline Event<> OnDataApplied;

    explicit SavingHalper(std::unique_ptr<CloudStorage> cloud = std::make_unique<FolderCloudStorage>());

    void Init() { _inAction = false; }
    bool InAction() const { return _inAction; }

    /// Reports false at once while another operation runs, and when a load would not bring the game back as it is
    /// (`CloudPayload::Encode`), which leaves the copy that is there.
    void SaveGame(OperationSaveCompletedHandler completedHandler);

    /// Reports false, and changes nothing, when the cloud has no usable copy. After reporting true it swaps the scene
    /// for a waiting screen and applies the copy, both at the end of the frame; the caller then loads the first scene.
    /// Reports nothing while another operation runs or when the cloud cannot be reached.
    void LoadCloudData(OperationLoadDataCompletedHandler completedHandler);

private:
    void FinishLoad(const OperationLoadDataCompletedHandler& completedHandler);
    void Apply(const SaveData& data);

    std::unique_ptr<CloudStorage> _cloud;
    bool _inAction = false;
};

}  // namespace ferrowind
