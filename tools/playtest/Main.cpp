/*
 * Reads the command line and a script, and plays the script to an exit status. A script without
 * `restart` is played in this process; one with it gets a child process for each run of the game,
 * and the parent starts another for as long as the last one asked for it. The `Progress` carries
 * the place in the script, the clock, the seed and the open loops from one run to the next, in
 * memory that parent and child share.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ranges>
#include <stdexcept>

#include "Runner.h"
#include "app/CommandLine.h"
#include "engine/base/Files.h"

namespace ferrowind {
namespace {

// Everything but `launch` stays text here; `Beginning` and `ReadScript` give it meaning later.
struct Arguments {
    LaunchOptions launch;
    std::string now = "2030-01-15T12:00:00Z";
    std::string seed = "1";
    std::string size = "720x1280";
    std::string script;
};

/// The one form that `--now` takes: a whole moment of the calendar, to the second, in UTC.
constexpr std::string_view kMomentForm = "0000-00-00T00:00:00Z";

// A `0` in the form stands for any digit, and other characters must match exactly. The lengths are
// compared first, since `fits` indexes both texts.
bool IsInTheMomentForm(std::string_view text) {
    const auto fits = [&](std::size_t at) {
        return kMomentForm[at] == '0' ? text[at] >= '0' && text[at] <= '9' : text[at] == kMomentForm[at];
    };
    return text.size() == kMomentForm.size() && std::ranges::all_of(std::views::iota(0U, text.size()), fits);
}

std::optional<Ticks> ParseMoment(std::string_view text) {
    if (!IsInTheMomentForm(text)) return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t length) { return *ParseNumber<int>(text.substr(at, length)); };
    const DateTime moment{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    // Something like 2030-02-30 has the right form but is no day of the calendar. Such a moment
    // does not come back from ticks as it went in, which is how it is noticed.
    if (DateTime::FromTicks(moment.ToTicks()) != moment) return std::nullopt;
    return moment.ToTicks();
}

std::string RefusedMoment(const std::string& text) {
    if (!IsInTheMomentForm(text)) {
        return fmt::format("\"{}\" is not a UTC moment in the form 2030-01-15T12:00:00Z", text);
    }
    if (!ParseMoment(text)) {
        return fmt::format("\"{}\" is not a UTC moment: the calendar of the years 1 to 9999 has no such day or second",
                           text);
    }
    return "";
}

Progress Beginning(const Arguments& arguments) {
    const auto seed = ParseNumber<unsigned>(arguments.seed);
    if (!seed) throw std::runtime_error(arguments.seed + " is not a seed");
    // The command line is given `RefusedMoment` to turn down a bad `--now` with a proper message;
    // `value()` would only throw a bare one.
    return {.clock = ParseMoment(arguments.now).value(), .windowSize = ParseWindowSize(arguments.size), .seed = *seed};
}

/// Prints what the work throws, and gives an exit status.
int StatusOf(const std::function<int()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

int PlayHere(const Script& script, const LaunchOptions& options, Progress& progress) {
    Runner(script, options, progress).Run();
    return EXIT_SUCCESS;
}

int PlayInChild(const Script& script, const LaunchOptions& options, Progress& progress) {
    const pid_t child = fork();
    // The child has to exit here, or it would return into the parent's loop. What it throws is
    // printed by `StatusOf` in the child, so the parent only passes the status on.
    if (child == 0) std::exit(StatusOf([&] { return PlayHere(script, options, progress); }));
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot start the game's process");
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // `Run` moves `nextStep` on before it performs a step, so the step that died is the one
    // before: with `nextStep` at 5 it is step 4. The `max` covers a death before the first step.
    const std::string& where = script.at(std::max<std::size_t>(progress.nextStep, 1) - 1).where;
    throw std::runtime_error(fmt::format("{}: the game died: {}", where, strsignal(WTERMSIG(status))));
}

/// Gives each run of the game a process of its own, and so fresh statics. They share nothing but the progress.
int PlayWithRestarts(const Script& script, const LaunchOptions& options, const Progress& beginning) {
    // `MAP_SHARED` lets the parent see what the child writes. `Progress` must therefore hold its
    // data within itself, as a pointer into the child's heap would mean nothing here.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::bad_alloc();
    Progress& progress = *std::construct_at(static_cast<Progress*>(shared), beginning);
    for (;;) {
        const int status = PlayInChild(script, options, progress);
        // The `Runner` of the next run clears `restarting`, so the loop ends after a run that did
        // not ask again.
        if (status != EXIT_SUCCESS || !progress.restarting) return status;
    }
}

int Play(Arguments arguments) {
    Log::SetVerbose(arguments.launch.debug);
    Progress progress = Beginning(arguments);
    const Script script = ReadScript(arguments.script);
    Runner::Check(script);

    // Declared out here so that the folder lasts until the play is over. All runs use the same
    // one, which is how a saved game outlives a restart.
    std::optional<TemporaryFolder> temporary;
    if (arguments.launch.dataFolder.empty()) arguments.launch.dataFolder = temporary.emplace().Path();
    const bool restarts = std::ranges::count(script, "restart", &Step::command) > 0;
    return restarts ? PlayWithRestarts(script, arguments.launch, progress)
                    : PlayHere(script, arguments.launch, progress);
}

}  // namespace
}  // namespace ferrowind

int main(int argc, char** argv) {
    ferrowind::Arguments arguments;
    const ferrowind::CommandLine commandLine{
        .description = "Plays Ferrowind from a script, with no window and as fast as it can. See docs/playtest.md.",
        .dataFolderHelp = "Where the saved game is kept; by default a fresh temporary folder",
        .ownOptions = {{"--now", "When the wall clock starts: a UTC moment, written as this is", arguments.now,
                        ferrowind::RefusedMoment},
                       {"--seed", "The seed of all chance", arguments.seed},
                       {"--size", "The window's size in pixels", arguments.size},
                       {"script", "The script's file, or - for standard input", arguments.script}}};
    // A status here means that there is nothing to play, and the program ends with it.
    if (const auto status = commandLine.Parse(argc, argv, arguments.launch)) return *status;
    return ferrowind::StatusOf([&] { return ferrowind::Play(arguments); });
}
