#pragma once

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Files.h"

namespace ferrowind {

/// A system call that the kernel is to refuse, and the error that the refusal gives: ENOSYS as a kernel that lacks
/// the call, or a sandbox that hides it, answers; EPERM as other sandboxes do; EINVAL as a file system that lacks a
/// flag does.
struct RefusedCall {
    long number;
    int error;
};

#if defined(__x86_64__)
inline constexpr std::uint32_t kFilteredArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr std::uint32_t kFilteredArchitecture = AUDIT_ARCH_AARCH64;
#else
/// A machine whose calls this does not know how to tell apart: nothing is refused on it.
inline constexpr std::uint32_t kFilteredArchitecture = 0;
#endif

/// From now on the kernel refuses these calls to this process and to every thread and program that it starts. It
/// cannot be undone, so a test does this in a child process. Nothing when the filter is in place, otherwise why it
/// could not be put there.
inline std::optional<std::string> RefuseCalls(std::span<const RefusedCall> calls) {
    if (kFilteredArchitecture == 0) return "no filter of system calls is known for this machine's architecture";
    constexpr auto kArchitectureAt = static_cast<std::uint32_t>(offsetof(seccomp_data, arch));
    constexpr auto kCallAt = static_cast<std::uint32_t>(offsetof(seccomp_data, nr));
    // Calls of another architecture's numbering, which this process makes none of, pass.
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArchitectureAt),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kFilteredArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kCallAt),
    };
    for (const RefusedCall& call : calls) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call.number), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (call.error & SECCOMP_RET_DATA)));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // Without this only a privileged process may filter its calls.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return std::string("no_new_privs: ") + std::strerror(errno);
    if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        return std::string("the kernel takes no filter of system calls: ") + std::strerror(errno);
    }
    return std::nullopt;
}

/// How a child process that ran without some calls ended.
struct RefusedRun {
    /// Why the calls could not be refused here; the body did not run then.
    std::optional<std::string> unrefused;
    /// What the body returned; -1 when a signal ended the child.
    int status = -1;
};

/// Runs `body` in a child process that the kernel refuses the calls to, and waits for it. The child writes its
/// standard error to `log`, and so does the reason for a filter that it could not put in place.
inline RefusedRun RunWithout(std::span<const RefusedCall> calls, const std::string& log,
                             const std::function<int()>& body) {
    // A status that `body` is not to return.
    constexpr int kUnrefused = 121;
    const pid_t child = fork();
    if (child < 0) return {std::string("no child process: ") + std::strerror(errno)};
    if (child == 0) {
        if (!std::freopen(log.c_str(), "w", stderr)) _exit(1);
        if (const auto why = RefuseCalls(calls)) {
            std::fputs(why->c_str(), stderr);
            std::fflush(stderr);
            _exit(kUnrefused);
        }
        int status = 1;
        try {
            status = body();
        } catch (...) {
        }
        std::fflush(stderr);
        _exit(status);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) return {};
    if (WEXITSTATUS(status) != kUnrefused) return {std::nullopt, WEXITSTATUS(status)};
    const std::string said = ReadFile(log).value_or("");
    return {said.empty() ? "the calls cannot be refused here" : said.substr(0, said.find('\n'))};
}

}  // namespace ferrowind
