// Usage: first_frames RUNS COMMAND [ARGS...] [-- COMMAND [ARGS...]]...
// Starts each command RUNS times, taking turns, and times it from the start to the first line that it writes, which
// it writes when its first frame is shown. Prints, for each command: the median, least and most milliseconds, and the
// median of its peak resident memory in megabytes.
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

// Handed to posix_spawnp, so that each command runs with the environment this program was given.
extern char** environ;

namespace {

struct Launch {
    double milliseconds;
    double megabytes;
};

// Runs the command once and returns only after it has exited, so two launches never overlap. The
// list must end with a null pointer, since its data is passed on as the argument vector.
Launch Time(const std::vector<char*>& command) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, command[0], &actions, nullptr, command.data(), environ) != 0) {
        throw std::runtime_error(fmt::format("cannot start {}", command[0]));
    }
    // The child now holds the writing end. If this copy stayed open, a child that exits without a
    // newline would never bring the read below to the end of the pipe, and the loop would hang.
    close(output[1]);
    char letter = 0;
    // Reads single bytes so that the clock stops at the newline itself. The last byte read stays
    // in `letter`, which tells the check below whether a whole line came.
    while (read(output[0], &letter, 1) == 1 && letter != '\n') {
    }
    const auto shown = std::chrono::steady_clock::now();
    close(output[0]);
    int status = 0;
    rusage usage{};
    // Reaps the child, and unlike waitpid also gives the resource usage that the peak memory is
    // taken from.
    wait4(child, &status, 0, &usage);
    posix_spawn_file_actions_destroy(&actions);
    if (letter != '\n' || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} showed no frame", command[0]));
    }
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200.0 megabytes.
    return {std::chrono::duration<double, std::milli>(shown - start).count(), usage.ru_maxrss / 1024.0};
}

// Sorts its own copy, so the caller's order stands. An even count gives the upper of the middle
// two: of 10, 20, 30 and 40 it takes index 2, which is 30. The list must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return std::fputs("Usage: first_frames RUNS COMMAND [ARGS...] [-- COMMAND...]...\n", stderr), 2;
    // Text that is no number reads as 0 and becomes one run, so the median, least and most have a
    // value to work on.
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<std::vector<char*>> commands(1);
    for (int index = 2; index < argc; ++index) {
        if (std::string_view(argv[index]) == "--") {
            commands.emplace_back();
        } else {
            commands.back().push_back(argv[index]);
        }
    }
    try {
        std::vector<std::vector<Launch>> launches(commands.size());
        for (auto& command : commands) command.push_back(nullptr);
        // The runs are the outer loop so that a slow drift of the machine's speed falls on all the
        // commands alike.
        for (int run = 0; run < runs; ++run) {
            for (std::size_t index = 0; index < commands.size(); ++index)
                launches[index].push_back(Time(commands[index]));
        }
        for (std::size_t index = 0; index < commands.size(); ++index) {
            std::vector<double> times;
            std::vector<double> memory;
            for (const auto& [milliseconds, megabytes] : launches[index]) {
                times.push_back(milliseconds);
                memory.push_back(megabytes);
            }
            fmt::print("{} {:.1f} {:.1f} {:.1f} {:.1f}\n", commands[index][0], Median(times),
                       *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                       Median(memory));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
