#pragma once

#include <vector>

#include "modes/glastor/glastor.h"

namespace Glastor {

/// Carries its object at an even speed along a smooth curve through the points of a path, facing the way it goes,
/// and says when it has reached the end.
class SplineFollower : public Component {
public:
    std::vector<Vec3> points;  // in the world; the curve passes through each
    float speed = 9;           // metres a second
    Signal<> onEnded;

    /// From wherever the object stands, through the points to the last.
    void Play();
    bool IsPlaying() const { return ride.IsRunning(); }

    /// The curve through `through`, `stepsPerSpan` points to each stretch between two of them, and the last point.
    static std::vector<Vec3> Curve(const std::vector<Vec3>& through, int stepsPerSpan = 12);

private:
    Task Ride(std::vector<Vec3> curve);

    TaskHandle ride;
};

}  // namespace Glastor
