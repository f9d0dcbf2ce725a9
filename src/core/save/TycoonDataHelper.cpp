/*
 * Ties the life of the open save to a component and lends it to the rest of the game through a
 * global pointer. Creation opens the file and publishes the store, a pause is passed on to it, and
 * destruction closes it. An open that fails is reported, and a container that holds nothing takes
 * the store's place, so the pointer is set either way.
 */
#include "core/save/TycoonDataHelper.h"

#include <fmt/core.h>

#include "core/Context.h"
#include "core/save/SqliteDataContainer.h"
#include "engine/scene/Application.h"

namespace ferrowind {
namespace {

const ComponentTypes<TycoonDataHelper> kTypes;

/// Stands behind the store for the one frame that a game without a save still runs.
class DiscardingContainer final : public IDataContainer {
public:
    SaveData GetData() override { return {}; }
    void Save(SavedRecord) override {}
    void Delete(const SavedRecord&) override {}
    void DeleteAll(const SavedRecord&, bool, std::span<const Condition>) override {}
    void Replace(const SaveData&) override {}
    void OnPause() override {}
    void OnDestroy() override {}
};

/// A new back end over the file, which makes the missing tables and starts writing.
std::unique_ptr<IDataContainer> GetNewDataContainer(const std::filesystem::path& file) {
    return std::make_unique<SqliteDataContainer>(file);
}

}  // namespace

DataHelper OpenSave(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "save.db";
    try {
        return DataHelper(GetNewDataContainer(file));
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("Cannot open the saved game {}: {}. It has been left as it is.", file.string(), error.what()));
    }
}

void TycoonDataHelper::OnCreate() {
    // Leaves `_store` empty, and by that `OnPause` and `OnDestroy` know to do nothing: a redundant
    // context must not clear the pointer that another one set.
    if (Require<Context>().Redundant) return;
    try {
        _store = OpenSave(Application::DataFolder());
    } catch (const std::exception& error) {
        Application::Fail(error.what());
        _store.emplace(std::make_unique<DiscardingContainer>());
    }
    Context::DataHelper = &*_store;
}

void TycoonDataHelper::OnPause(bool paused) {
    if (paused && _store) _store->OnPause();
}

void TycoonDataHelper::OnDestroy() {
    if (!_store) return;
    try {
        _store->OnDestroy();
    } catch (const std::exception& error) {
        Application::Fail(error.what());
    }
    // Reached after a failed close too, since the error is caught above. The pointer goes first
    // because it points into `_store`, and would dangle after the reset.
    Context::DataHelper = nullptr;
    _store.reset();
}

}  // namespace ferrowind
