#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace ferrowind {

/// While one exists, no file of this process may grow past `bytes`: a write beyond fails as on a disk with no room,
/// with EFBIG rather than a signal. The limit goes with the object, also when the test fails in between.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_roomy);
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{static_cast<rlim_t>(bytes), _roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }

    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_roomy);
        std::signal(SIGXFSZ, _oldHandler);
    }

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _roomy{};
    void (*_oldHandler)(int) = SIG_DFL;
};

}  // namespace ferrowind
