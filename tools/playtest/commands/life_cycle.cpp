/*
 * Starts, restarts, pauses and quits the game, and changes what surrounds it: time, network and
 * random seed. Launching, restarting, waiting and quitting go through the session, while pausing
 * and moving the clock act directly on the platform layer.
 */
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "tools/playtest/command.h"

namespace Playtest {
namespace {

void Launch(Session& session, Arguments&, Answer&) {
    session.Launch();
}

void Restart(Session& session, Arguments& arguments, Answer&) {
    // The time is optional and counts as 0 when left out; the one that Wait reads has no such
    // default.
    session.Restart(arguments.Duration(0));
}

void Wait(Session& session, Arguments& arguments, Answer& answer) {
    session.RunSeconds(arguments.Duration());
    answer["time"] = ToJson(session.time());
}

void Pause(Session&, Arguments&, Answer&) {
    Application::SetInBackground(true);
}

void Resume(Session&, Arguments&, Answer&) {
    Application::SetInBackground(false);
}

void Quit(Session& session, Arguments&, Answer&) {
    session.Quit();
}

void Network(Session& session, Arguments& arguments, Answer&) {
    const bool reachable = arguments.Choice({"off", "on"});
    // The closure holds its own copy of the flag, so the session can run it after this handler has
    // returned.
    session.SetCondition("network", [reachable] { Application::SetNetworkReachable(reachable); });
}

void MoveClock(Session&, Arguments& arguments, Answer&) {
    constexpr double Century = 100 * 365.25 * 86400;  // seconds
    // Read as a double because a float near the limit of 3,155,760,000 seconds could only move in
    // steps of 256. The limit holds in both directions, so a negative number of seconds is
    // accepted too.
    const double seconds = arguments.Number<double>();
    if (std::abs(seconds) > Century) throw Failure("the clock moves by a century at most");
    Clock::Pass(seconds);
}

void Reseed(Session&, Arguments& arguments, Answer&) {
    SeedRandom(arguments.Number<std::uint64_t>());
}

}  // namespace

Commands LifeCycleCommands() {
    return {
        {"launch", "", Launch},         {"restart", "[S]", Restart}, {"wait", "S", Wait},
        {"pause", "", Pause},           {"resume", "", Resume},      {"quit", "", Quit},
        {"network", "on|off", Network}, {"clock", "S", MoveClock},   {"seed", "N", Reseed},
    };
}

}  // namespace Playtest
