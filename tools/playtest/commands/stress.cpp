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

void BeginBench(Session& session, Arguments& arguments, Answer&) {
    const bool draws = arguments.Accept("draw");
    arguments.End();
    if (draws) session.renderer().DrawOffscreen();  // shaders and uploads are no part of a frame's cost
    session.benchmark.emplace(draws);
}

void EndBench(Session& session, Arguments&, Answer& answer) {
    if (!session.benchmark) throw Failure("no bench has begun");
    const Benchmark finished = std::move(*session.benchmark);
    session.benchmark.reset();
    finished.Report(answer);
    int objects = 0;
    Scenes::ForEachObject([&](Object&) { ++objects; }, Inactive::Include);
    answer["objects"] = objects;
    answer["tasks"] = Tasks::Count();
    answer["tweens"] = Tweens::Count();
}

void Bench(Session& session, Arguments& arguments, Answer& answer) {
    const float seconds = arguments.Duration();
    BeginBench(session, arguments, answer);
    session.RunSeconds(std::max(seconds, Time::FixedDelta));
    EndBench(session, arguments, answer);
}

}  // namespace

Commands StressCommands() {
    return {
        {"monkey", "S", RunMonkey},
        {"bench", "S [draw]", Bench},
        {"bench begin", "[draw]", BeginBench},
        {"bench end", "", EndBench},
    };
}

}  // namespace Playtest
