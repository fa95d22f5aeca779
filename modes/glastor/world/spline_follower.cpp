/*
 * Moves an object along a smoothed path by a coroutine. `Play` puts the object's present position
 * before `points`, has `Curve` turn them into a dense polyline, and hands that to `Ride`, which
 * walks it a frame at a time and then raises `onEnded`. The polyline is built once, so a change to
 * `points` counts from the next `Play`, while `speed` is read afresh on each frame.
 */
#include "modes/glastor/world/spline_follower.h"

namespace Glastor {
namespace {

/// The point of the uniform Catmull-Rom curve between `b` and `c`, `t` of the way (0 to 1).
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // At `t` = 0 this gives exactly `b` and at 1 exactly `c`, so neighbouring spans join without a
    // gap. `a` and `d` only shape the bend.
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f *
           (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (3.0f * b - a - 3.0f * c + d) * t3);
}

}  // namespace

std::vector<Vec3> SplineFollower::Curve(const std::vector<Vec3>& through, int stepsPerSpan) {
    if (through.size() < 2) return through;
    std::vector<Vec3> curve;
    // The first and last spans lack an outer neighbour, so the index is clamped and the end point
    // stands in for it: `at(-1)` is `at(0)`.
    const auto at = [&through](std::ptrdiff_t i) {
        return through[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, std::ssize(through) - 1))];
    };
    for (std::ptrdiff_t i = 0; i + 1 < std::ssize(through); ++i) {
        for (int step = 0; step < stepsPerSpan; ++step) {
            curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2),
                                       static_cast<float>(step) / static_cast<float>(stepsPerSpan)));
        }
    }
    // Each span leaves out its own end, which the next span supplies; the last has no next. Three
    // points at 12 steps give 2 * 12 + 1 = 25.
    curve.push_back(through.back());
    return curve;
}

void SplineFollower::Play() {
    std::vector<Vec3> through{transform().position()};
    through.insert(through.end(), points.begin(), points.end());
    // An earlier ride must stop first, or two coroutines would move the same object. Its `onEnded`
    // is not raised.
    ride.Stop();
    ride = Run(Ride(Curve(through)));
}

Task SplineFollower::Ride(std::vector<Vec3> curve) {
    // Point 0 is where the object stands already. With no `points` the curve has one entry, the
    // loop is skipped and `onEnded` comes without a move.
    for (std::size_t next = 1; next < curve.size();) {
        // Metres to cover in this frame. With 0.9 to spend and points 0.4 apart, two are passed
        // and the last 0.1 goes towards the third, so the spacing of the points does not alter the
        // speed.
        float budget = speed * Time::Delta();
        Vec3 position = transform().position();
        // A fast frame may pass several points of the curve.
        while (next < curve.size() && budget > 0) {
            const Vec3 to = curve[next] - position;
            const float length = Length(to);
            // A repeated point has length 0 and is taken here, which keeps the division below from
            // a zero length.
            if (length <= budget) {
                position = curve[next++];
                budget -= length;
            } else {
                position += to * (budget / length);
                budget = 0;
            }
        }
        // Measured from the position before this frame's move, so a direction is left even on the
        // frame that lands on the last point.
        const Vec3 ahead = (next < curve.size() ? curve[next] : curve.back()) - transform().position();
        // The heading is flattened, so the object stays level on slopes. On a vertical stretch
        // hardly anything is left of it, and the old rotation is kept.
        if (LengthSquared(Flat(ahead)) > 1e-6f) transform().SetRotation(LookRotation(Flat(ahead)));
        transform().SetPosition(position);
        // No wait after the last point: `onEnded` is raised in the frame of arrival.
        if (next < curve.size()) co_await NextFrame();
    }
    onEnded();
}

}  // namespace Glastor
