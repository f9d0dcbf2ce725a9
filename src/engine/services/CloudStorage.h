#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace ferrowind {

/// The platform's key-value storage that follows the player from device to device.
class CloudStorage {
public:
    /// The most that a value may hold. A value is read and decoded whole on the main thread, so one that is larger than
    /// any game could make is refused rather than read.
    static constexpr std::size_t kMaxValueBytes = 4 << 20;

    virtual ~CloudStorage() = default;

    /// As of the last synchronisation; empty when the key is absent or its value cannot be read, which is logged.
    virtual std::string GetString(const std::string& key) const = 0;

    /// Where the key's value is kept, for messages.
    virtual std::string Where(const std::string& key) const { return "the cloud's \"" + key + "\""; }

    /// Reaches the cloud with the next synchronisation.
    virtual void SetString(const std::string& key, std::string value) = 0;

    /// Answers once, on the main thread, and possibly before it returns.
    virtual void Synchronize(std::function<void(bool success)> answer) = 0;
};

/// For a platform that has no cloud: one file a key in `cloud/` of the data folder, replaced atomically.
class FolderCloudStorage final : public CloudStorage {
public:
    std::string GetString(const std::string& key) const override;
    std::string Where(const std::string& key) const override;
    void SetString(const std::string& key, std::string value) override;
    void Synchronize(std::function<void(bool success)> answer) override;

private:
    bool WritePending();

    std::map<std::string, std::string> _pending;
};

}  // namespace ferrowind
