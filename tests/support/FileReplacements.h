#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

namespace ferrowind {

/// Counts, from the system's own notices, the times that another file is renamed into the file's place, as
/// `ReplaceFile` does once the new bytes are on the disk. Counts from its making, however many come between two reads:
/// the system folds a notice into the one before it when the two are alike and unread, so that the making of each
/// draft, which comes between two renames, is watched as well.
class FileReplacements {
public:
    explicit FileReplacements(const std::filesystem::path& file)
        : _name(file.filename()), _notices(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(_notices, file.parent_path().c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~FileReplacements() { close(_notices); }
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    /// Those of the notices so far.
    int Count() {
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t length; (length = read(_notices, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* notice = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                _count += (notice->mask & IN_MOVED_TO) != 0 && notice->len > 0 && _name == notice->name;
                at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
            }
        }
        return _count;
    }

private:
    std::string _name;
    int _notices;
    int _count = 0;
};

}  // namespace ferrowind
