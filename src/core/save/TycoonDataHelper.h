#pragma once

#include <filesystem>
#include <optional>

#include "core/save/DataHelper.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Opens the save in a data folder, or begins one. Throws, saying why and naming the file, when the save cannot be read
/// or is open already. A tool can prepare a game with this, as long as it lets go of the store before the game starts.
DataHelper OpenSave(const std::filesystem::path& dataFolder);

/// Keeps the save open, as `Context::DataHelper`, for the life of the context's node. When the save cannot be opened
/// it ends the program, and when changes cannot be written by the end it makes the program's end a failure.
class TycoonDataHelper final : public Component {
private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
    bool GoesLast() const override { return true; }

    std::optional<DataHelper> _store;
};

}  // namespace ferrowind
