#pragma once

#include <array>

#include "SavedValues.h"
#include "Script.h"
#include "Session.h"

namespace ferrowind {

class Target;

/// How far a script has come. Plain data, since it is all that one run of the game hands to the next.
struct Progress {
    static constexpr std::size_t kDeepestLoop = 16;

    Ticks clock = 0;
    Vec2 windowSize{};
    unsigned seed = 0;

    std::size_t nextStep = 0;
    /// The rounds begun by each open loop, outermost first.
    std::array<int, kDeepestLoop> rounds{};
    std::size_t openLoops = 0;
    bool restarting = false;
};

/// Plays a script from where it stands to its end or its next `restart`.
class Runner {
public:
    Runner(const Script& script, const LaunchOptions& options, Progress& progress);

    /// Throws, naming the line, for an unknown command or the wrong number of arguments.
    static void Check(const Script& script);

    /// Throws, naming the line, when a step fails.
    void Run();

private:
    /// What a command needs of the game before it runs.
    enum class Needs { Nothing, Started, Running };

    struct Command {
        std::string_view name;
        /// Optional ones are in square brackets.
        std::string_view arguments;
        Needs needs;
        void (Runner::*run)(const Step&);
    };

    static const Command& CommandOf(const Step& step);
    void Perform(const Step& step);
    void StartGame();
    Vec2 Reach(const Step& step);
    std::optional<Vec2> TryToReach(const Target& target, float patience);
    void Expect(const std::function<bool()>& condition, const std::function<std::string()>& complaint);
    /// At the head of a loop: the number of the round that would begin, from 1.
    int BeginRound();
    void LeaveLoop(const Step& step);

    void Given(const Step& step);
    void Wait(const Step& step);
    void Tap(const Step& step);
    void TapIfThere(const Step& step);
    void Hold(const Step& step);
    void Drag(const Step& step);
    void Wheel(const Step& step);
    void Back(const Step& step);
    void Type(const Step& step);
    void Key(const Step& step);
    void Monkey(const Step& step);
    void See(const Step& step);
    void Gone(const Step& step);
    void InScene(const Step& step);
    void Saved(const Step& step);
    void Quits(const Step& step);
    void Away(const Step& step);
    void Load(const Step& step);
    void Resize(const Step& step);
    void Restart(const Step& step);
    void Print(const Step& step);
    void Where(const Step& step);
    void Shot(const Step& step);
    void Repeat(const Step& step);
    void Until(const Step& step);
    void End(const Step& step);

    const Script& _script;
    Progress& _progress;
    Session _session;
    std::optional<GivenValues> _given;
    /// True from an `end` until its loop has decided whether to go round again.
    bool _loopingBack = false;
};

/// `720x1280`. Throws for anything else.
Vec2 ParseWindowSize(std::string_view text);

}  // namespace ferrowind
