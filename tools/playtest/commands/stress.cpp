#include <ctime>
#include <fstream>
#include <numeric>

#include <unistd.h>

#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "tools/playtest/command.h"
#include "tools/playtest/hands.h"

namespace Playtest {
namespace {

/// Plays at random, from a stream of its own so that the game's draws are those of any other play.
class Monkey {
public:
    explicit Monkey(Session& session)
        : session(session), random(session.seed() * 7919 + RoundToInt(session.time() * 60)) {}

    void Act() {
        const int roll = random.Range(0, 100);
        if (roll < 35) {
            TapAnyButton();
        } else if (roll < 65) {
            Hands::HoldStick(session, Normalized(random.InsideUnitCircle()));
        } else if (roll < 70) {
            Hands::HoldStick(session, {});
        } else if (roll < 80) {
            Hands::HoldJump(true);
        } else if (roll < 92) {
            Hands::Drag(session, AnyPixel(), random.InsideUnitCircle() * Screen::Size() * 0.4f);
        } else if (roll < 98) {
            Hands::TapAt(session, AnyPixel());
        } else {
            StepAway();
        }
        session.RunFrames(random.Range(1, 40));
        Hands::HoldJump(false);
    }

    int taps = 0;

private:
    Vec2 AnyPixel() { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

    void TapAnyButton() {
        std::vector<Vec2> pixels;
        for (const auto& shown : Inspection::Buttons()) {
            if (const auto pixel = Inspection::TouchPoint(shown.button->object())) pixels.push_back(*pixel);
        }
        if (pixels.empty()) return;
        Hands::TapAt(session, random.Pick(pixels));
        ++taps;
    }

    void StepAway() {
        Application::SetInBackground(true);
        session.RunSeconds(random.Range(0.0f, 2.0f));
        Application::SetInBackground(false);
    }

    Session& session;
    RandomStream random;
};

void RunMonkey(Session& session, Arguments& arguments, Answer& answer) {
    const double end = session.time() + arguments.Duration();
    Monkey monkey(session);
    while (session.time() < end) monkey.Act();
    Hands::HoldStick(session, {});
    answer["taps"] = monkey.taps;
}

/// This thread's own time, which a busy machine does not stretch.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double ResidentMegabytes() {
    double pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void Bench(Session& session, Arguments& arguments, Answer& answer) {
    const double end = session.time() + arguments.Duration() - Time::FixedDelta / 2;
    const bool draw = arguments.Accept("draw");
    arguments.End();
    if (draw) session.renderer().DrawOffscreen();  // shaders and uploads are no part of a frame's cost

    std::vector<double> costs;
    FrameStats busiest;
    const auto began = std::chrono::steady_clock::now();
    do {
        const double before = ThreadMilliseconds();
        session.RunFrames();
        costs.push_back(ThreadMilliseconds() - before);
        if (!draw) continue;
        const FrameStats frame = session.renderer().DrawOffscreen();
        costs.back() += frame.cpuMs;
        busiest.drawCalls = std::max(busiest.drawCalls, frame.drawCalls);
        busiest.triangles = std::max(busiest.triangles, frame.triangles);
    } while (session.time() < end);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;

    int objects = 0;
    Scenes::ForEachObject([&](Object&) { ++objects; }, Inactive::Include);
    std::ranges::sort(costs);
    answer["cpu_ms_mean"] = ToJson(std::reduce(costs.begin(), costs.end()) / costs.size());
    answer["cpu_ms_p99"] = ToJson(costs[costs.size() * 99 / 100]);
    answer["cpu_ms_max"] = ToJson(costs.back());
    answer["objects"] = objects;
    answer["tasks"] = Tasks::Count();
    answer["tweens"] = Tweens::Count();
    answer["rss_mb"] = ToJson(ResidentMegabytes());
    if (!draw) return;
    answer["fps"] = ToJson(costs.size() / took.count());
    answer["draw_calls"] = busiest.drawCalls;
    answer["triangles"] = busiest.triangles;
}

}  // namespace

Commands StressCommands() {
    return {
        {"monkey", "S", RunMonkey},
        {"bench", "S [draw]", Bench},
    };
}

}  // namespace Playtest
