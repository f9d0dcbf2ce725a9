/*
 * Performs a script step by step on one run of the game. `Check` holds the steps against the
 * command table beforehand; `Run` then looks up each step in the same table, starts the game when
 * a command first needs it, and calls the method listed there. Steps that look for something wait
 * in game time until it holds or patience runs out. The place in the script and the loop counters
 * live in `Progress`, not here, so that a later run can go on where this one stopped.
 */
#include "Runner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Gestures.h"
#include "Sight.h"
#include "Target.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace ferrowind {
namespace {

// In seconds, as are the two below.
constexpr float kPatience = 10;
constexpr float kPatienceIfThere = 1;
/// A target that is still sliding or growing into place gets this long to come to rest.
constexpr float kSettlingTime = 0.5f;
// Between two looks at the target, in world units.
constexpr float kRestingDistance = 0.005f;
constexpr int kMostRounds = 1000;
constexpr int kLargestWindowSide = 8192;

// Refuses NaN too, which may parse as a number but makes every ordered comparison false.
template <class Number = float>
Number NumberAt(const Step& step, std::size_t index) {
    const auto number = ParseNumber<Number>(step.arguments.at(index));
    if (number && !std::isnan(*number)) return *number;
    throw std::runtime_error(fmt::format("{} is not a number", step.arguments.at(index)));
}

// Lists visible texts first and then whatever can be tapped, by the names a script could use for
// them.
std::string DescribeScreen() {
    std::string lines = fmt::format("scene {}\n", Scene::Name());
    for (const Node* node : Sight::NodesFrom(Scene::Root())) {
        const std::string text = Sight::TextOf(*node);
        if (!text.empty() && Sight::Visible(*node)) lines += fmt::format("text {}\n", text);
    }
    for (Node* node : Sight::Tappable()) lines += fmt::format("target {}\n", Target::Naming(*node));
    return lines;
}

// `[[noreturn]]` lets `Reach` end with this call and no value to return.
[[noreturn]] void FailShowingScreen(std::string_view complaint) {
    throw std::runtime_error(fmt::format("{}\n{}", complaint, DescribeScreen()));
}

}  // namespace

Vec2 ParseWindowSize(std::string_view text) {
    const auto sides = Split(text, "x");
    const auto side = [&](std::size_t axis) {
        // A wrong number of sides and a side that is not a number both become 0, and so end in the
        // same error as a size out of range.
        const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[axis]).value_or(0) : 0;
        if (pixels > 0 && pixels <= kLargestWindowSide) return static_cast<float>(pixels);
        throw std::runtime_error(fmt::format("{} is not a size such as 720x1280", text));
    };
    return {side(0), side(1)};
}

// The usage text in the table is also what `Check` counts arguments by, so it must stay true:
// words are arguments, and one in brackets may be left out.
const Runner::Command& Runner::CommandOf(const Step& step) {
    // clang-format off
    static constexpr Command kCommands[] = {
        {"given",   "KIND KEY VALUE",           Needs::Nothing, &Runner::Given},
        {"wait",    "SECONDS",                  Needs::Running, &Runner::Wait},
        {"tap",     "TARGET",                   Needs::Running, &Runner::Tap},
        {"tap?",    "TARGET",                   Needs::Running, &Runner::TapIfThere},
        {"hold",    "TARGET SECONDS",           Needs::Running, &Runner::Hold},
        {"drag",    "TARGET DX DY",             Needs::Running, &Runner::Drag},
        {"wheel",   "TARGET NOTCHES",           Needs::Running, &Runner::Wheel},
        {"back",    "",                         Needs::Running, &Runner::Back},
        {"type",    "TEXT",                     Needs::Running, &Runner::Type},
        {"key",     "enter|backspace",          Needs::Running, &Runner::Key},
        {"monkey",  "SECONDS",                  Needs::Running, &Runner::Monkey},
        {"see",     "TARGET",                   Needs::Running, &Runner::See},
        {"gone",    "TARGET",                   Needs::Running, &Runner::Gone},
        {"scene",   "NAME",                     Needs::Running, &Runner::InScene},
        {"saved",   "KEY [COMPARISON] VALUE",   Needs::Started, &Runner::Saved},
        {"quits",   "",                         Needs::Started, &Runner::Quits},
        {"away",    "SECONDS",                  Needs::Nothing, &Runner::Away},
        {"load",    "NAME",                     Needs::Running, &Runner::Load},
        {"resize",  "WIDTHxHEIGHT",             Needs::Nothing, &Runner::Resize},
        {"restart", "",                         Needs::Started, &Runner::Restart},
        {"print",   "",                         Needs::Started, &Runner::Print},
        {"where",   "TARGET",                   Needs::Running, &Runner::Where},
        {"shot",    "FILE",                     Needs::Started, &Runner::Shot},
        {"repeat",  "COUNT",                    Needs::Nothing, &Runner::Repeat},
        {"until",   "TARGET",                   Needs::Running, &Runner::Until},
        {"end",     "",                         Needs::Nothing, &Runner::End},
    };
    // clang-format on
    const auto* command = std::ranges::find(kCommands, step.command, &Command::name);
    // The step is named here because `Check` calls this outside `Run`, which names the steps
    // otherwise.
    if (command == std::end(kCommands)) throw std::runtime_error(step.where + ": there is no such command");
    return *command;
}

// Takes up the clock, seed and window size where the last run left them. The flag must be cleared,
// or `Run` would stop before its first step after a restart.
Runner::Runner(const Script& script, const LaunchOptions& options, Progress& progress)
    : _script(script), _progress(progress), _session(options) {
    _progress.restarting = false;
    Clock::Simulate(progress.clock);
    Random::Seed(progress.seed);
    Screen::SetWindowSize(progress.windowSize);
}

void Runner::Check(const Script& script) {
    for (const Step& step : script) {
        const Command& command = CommandOf(step);
        const auto most = std::ssize(Split(command.arguments));
        // `KEY [COMPARISON] VALUE` thus takes two or three arguments.
        const auto fewest = most - std::ranges::count(command.arguments, '[');
        const auto given = std::ssize(step.arguments);
        // `type` may have any number of words above the fewest, as it joins them again.
        if (given >= fewest && (given <= most || command.run == &Runner::Type)) continue;
        throw std::runtime_error(fmt::format("{}: usage: {} {}", step.where, command.name, command.arguments));
    }
}

void Runner::Run() {
    std::string_view where;
    try {
        while (_progress.nextStep < _script.size() && !_progress.restarting) {
            // Moved on before the step is performed, so that a loop command can set another place,
            // and a run after `restart` begins with the step behind it.
            const Step& step = _script[_progress.nextStep++];
            where = step.where;
            Perform(step);
        }
        if (!_progress.restarting) where = "at the end of the script";
        // A script that only gives values or changes the size has not started the game yet, so it
        // is started here at the latest.
        StartGame();
        _session.Finish();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
    }
    // The next run goes on at this moment, with a seed of its own that still follows from the
    // first: seed 1 is followed by 2.
    _progress.clock = Clock::UtcNow();
    ++_progress.seed;
}

void Runner::Perform(const Step& step) {
    const Command& command = CommandOf(step);
    if (command.needs != Needs::Nothing) StartGame();
    // `Started` commands are let through after a quit; otherwise `quits` could never see one.
    if (command.needs == Needs::Running && Application::QuitRequested()) throw std::runtime_error("the game has quit");
    (this->*command.run)(step);
    // Asked after each step, so that an error is reported with the step that brought it about.
    _session.ThrowIfErrors();
}

// Comes before each command that needs the game, so `Start` has to put up with a game already
// started. The given values are let go first.
void Runner::StartGame() {
    _given.reset();
    _session.Start();
}

std::optional<Vec2> Runner::TryToReach(const Target& target, float patience) {
    std::optional<Vec2> point;
    // Looking also stores the point, which the rest of this method relies on.
    const auto reachable = [&] { return (point = target.PointToPress()).has_value(); };
    if (!_session.WaitUntil(reachable, patience)) return std::nullopt;

    std::optional<Vec2> before;
    // Rest takes two looks in a row less than 0.005 apart, so the first look never passes. Moving
    // from 0.300 to 0.302 counts as rest; moving to 0.310 does not.
    const auto atRest = [&] {
        reachable();
        const auto last = std::exchange(before, point);
        return point && last && glm::distance(*point, *last) < kRestingDistance;
    };
    // A target that keeps moving is not given up: the point where it can next be reached is taken.
    // If it has gone for good, `point` is empty and the caller sees a failure.
    if (!_session.WaitUntil(atRest, kSettlingTime)) _session.WaitUntil(reachable, patience);
    return point;
}

Vec2 Runner::Reach(const Step& step) {
    const Target target(step.arguments.front());
    if (const auto point = TryToReach(target, kPatience)) return *point;
    FailShowingScreen(target.WhyOutOfReach());
}

// The complaint is a function so that it is put together after the wait, and can tell the state at
// that time.
void Runner::Expect(const std::function<bool()>& condition, const std::function<std::string()>& complaint) {
    if (!_session.WaitUntil(condition, kPatience)) FailShowingScreen(complaint());
}

void Runner::Given(const Step& step) {
    if (_session.Started())
        throw std::runtime_error("the game has started; values are given first, or after a restart");
    // Made by the first `given` and kept for those that follow, until the game starts.
    if (!_given) _given.emplace(_session.DataFolder());
    _given->Set(step.arguments[0], Unquoted(step.arguments[1]), step.arguments[2]);
}

void Runner::Wait(const Step& step) {
    _session.Wait(NumberAt(step, 0));
}

void Runner::Tap(const Step& step) {
    Gestures::Tap(_session, Reach(step));
}

// An absent target is no failure, so this waits one second instead of ten.
void Runner::TapIfThere(const Step& step) {
    if (const auto point = TryToReach(Target(step.arguments[0]), kPatienceIfThere)) Gestures::Tap(_session, *point);
}

void Runner::Hold(const Step& step) {
    Gestures::Hold(_session, Reach(step), NumberAt(step, 1));
}

void Runner::Drag(const Step& step) {
    Gestures::Drag(_session, Reach(step), {NumberAt(step, 1), NumberAt(step, 2)});
}

void Runner::Wheel(const Step& step) {
    // `Reach` answers in world coordinates, while input takes window pixels.
    Input::Wheel(Camera::WorldToWindow(Reach(step)), NumberAt(step, 1));
    _session.Step();
}

void Runner::Back(const Step&) {
    Input::Back();
    _session.Step();
}

void Runner::Type(const Step& step) {
    Input::Type(Unquoted(fmt::to_string(fmt::join(step.arguments, " "))));
    _session.Step();
}

void Runner::Key(const Step& step) {
    const std::string& key = step.arguments[0];
    if (key != "enter" && key != "backspace") throw std::runtime_error("the keys are enter and backspace");
    Input::Press(key == "enter" ? EditKey::Enter : EditKey::Backspace);
    _session.Step();
}

void Runner::Monkey(const Step& step) {
    // Mixing in the frame makes two monkeys of one run differ, while a replay repeats both. With
    // seed 1 at frame 3 this is 1 ^ 196608 = 196609.
    Gestures::Monkey(_session, NumberAt(step, 0), _progress.seed ^ static_cast<unsigned>(Time::Frame() << 16));
}

void Runner::See(const Step& step) {
    const Target target(step.arguments[0]);
    Expect([&] { return target.Visible(); }, [] { return "it is not on screen"; });
}

// Also passes if the target was never there.
void Runner::Gone(const Step& step) {
    const Target target(step.arguments[0]);
    Expect([&] { return !target.Visible(); }, [] { return "it is still on screen"; });
}

void Runner::InScene(const Step& step) {
    Expect([&] { return Scene::Name() == Unquoted(step.arguments[0]); }, [] { return "the game is in another scene"; });
}

void Runner::Saved(const Step& step) {
    const std::string key = Unquoted(step.arguments.front());
    // With two arguments the comparison is left out and means equality; the value is the last
    // argument either way.
    const std::string comparison = step.arguments.size() == 3 ? step.arguments[1] : "=";
    // The saved value is looked up anew at each check, so a change that comes a little later still
    // counts.
    Expect([&] { return Satisfies(FindSaved(key), comparison, step.arguments.back()); },
           [&] { return fmt::format("{} is {}", key, Spelled(FindSaved(key))); });
}

void Runner::Quits(const Step&) {
    Expect(Application::QuitRequested, [] { return "the game goes on"; });
}

void Runner::Away(const Step& step) {
    // A `double`, as a `float` cannot tell whole seconds apart beyond 16777216, about 194 days.
    _session.Away(NumberAt<double>(step, 0));
}

void Runner::Load(const Step& step) {
    Scene::Load(Unquoted(step.arguments[0]));
    _session.Step();
}

void Runner::Resize(const Step& step) {
    // Kept in the progress so that the size holds after a restart.
    _progress.windowSize = ParseWindowSize(step.arguments[0]);
    Screen::SetWindowSize(_progress.windowSize);
    if (_session.Started()) _session.Step();
}

void Runner::Restart(const Step&) {
    // Only asks for it: `Run` stops after this step and finishes the session, and then the parent
    // process starts the next run.
    _progress.restarting = true;
}

void Runner::Print(const Step&) {
    fmt::print("{}", DescribeScreen());
    // Flushed at once, so that the text is not lost if a later step kills the process.
    std::fflush(stdout);
}

void Runner::Where(const Step& step) {
    // Names what lies at the point that was reached, which may help to choose a name for the
    // script.
    fmt::print("{}\n", Target::Naming(Reach(step)));
    std::fflush(stdout);
}

void Runner::Shot(const Step& step) {
    _session.Shoot(Unquoted(step.arguments[0]));
}

// Counts the rounds of the innermost loop, from 1. Arriving from `end` adds one to the open loop;
// arriving from above opens a new one, so an inner loop counts afresh in each round of the outer.
int Runner::BeginRound() {
    if (std::exchange(_loopingBack, false)) return ++_progress.rounds.at(_progress.openLoops - 1);
    if (_progress.openLoops == Progress::kDeepestLoop) throw std::runtime_error("the loops nest too deeply");
    return _progress.rounds.at(_progress.openLoops++) = 1;
}

// For a loop's first step, `partner` is the index of its `end`, so play goes on right behind that.
void Runner::LeaveLoop(const Step& step) {
    --_progress.openLoops;
    _progress.nextStep = step.partner + 1;
}

void Runner::Repeat(const Step& step) {
    // With `repeat 2` the arrivals count 1, 2 and 3, and the third leaves. A count of 0 skips the
    // body altogether.
    if (BeginRound() > NumberAt<int>(step, 0)) LeaveLoop(step);
}

void Runner::Until(const Step& step) {
    if (BeginRound() > kMostRounds) FailShowingScreen(fmt::format("it has not come in {} rounds", kMostRounds));
    // Looks without waiting, before the first round too, so the body may not run at all.
    if (Target(step.arguments[0]).Visible()) LeaveLoop(step);
}

void Runner::End(const Step& step) {
    // Goes back to the loop's first step, which decides whether to go on. That is the very next
    // step performed, so the flag need not outlive a restart.
    _loopingBack = true;
    _progress.nextStep = step.partner;
}

}  // namespace ferrowind
