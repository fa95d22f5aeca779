#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/drawable.h"

namespace Engine {

/// The built-in pictures, white so that they can be tinted.
NAMED_ENUM(ParticleShape, std::uint8_t, Glow, Disc, Ring, Star, Sparkle, Square, Puff, Heart);
Sprite ShapeSprite(ParticleShape shape);

/// Each particle takes its own value between the two.
struct Spread {
    constexpr Spread(float both = 0) : min(both), max(both) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}

    float min, max;
};

struct ParticleSettings {
    // When.
    int burst = 0;       // particles at the start of each play or loop
    float rate = 0;      // particles a second for as long as it emits
    float duration = 1;  // seconds of emitting, or of one loop
    bool loops = false;
    bool playsOnEnable = true;
    Spread lifetime = 1;  // seconds

    // Where and how fast, in the object's space.
    float radius = 0;  // born inside this ball, in metres...
    Vec3 box{0};       // ...plus inside a box of this size
    Vec3 direction = Axis::Up;
    float cone = 180;            // degrees that a particle may stray from the direction; 180 is every way
    bool flat = false;           // the ball and the directions are squashed into the XZ plane: a ring of dust
    Spread speed = 2;            // metres a second
    float gravity = 0;           // metres a second squared, downwards; negative rises
    float drag = 0;              // speed falls by e to this power each second
    bool followsObject = false;  // false: particles stay behind when the object moves

    // Look.
    ParticleShape shape = ParticleShape::Glow;
    Sprite sprite;              // in place of the shape
    Spread size = 0.3f;         // metres across
    float endScale = 1;         // of the size, at the end of its life
    Spread spin = 0;            // degrees a second; one that spins also starts at any angle
    std::vector<Color> colors;  // each particle takes one; white if there are none
    Color endTint;              // multiplies its colour by the end of its life
    float fadeOut = 0.4f;       // the last share of its life, over which it fades
    bool additive = false;
    bool liesFlat = false;  // faces up rather than the camera: shock waves
};

enum class StopMode { LetFinish, Clear };

/// Sparks, smoke and confetti. Particles exist only in frames that are drawn; whether the system plays or is alive
/// follows from the clock alone. Every operation also reaches the systems below its object.
class ParticleSystem final : public QuadDrawable {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    ParticleSettings settings;

    /// Starts emitting from the beginning; a loop that is playing goes on. Does nothing while disabled.
    void Play();
    void Stop(StopMode mode = StopMode::LetFinish);

    /// Removes the particles there are.
    void Clear();

    /// That many at once, from this system alone.
    void Emit(int count);

    /// Emitting, or played out with particles left; false once stopped.
    bool IsPlaying() const;

    /// Emitting, or with particles left.
    bool IsAlive() const;

    void AddQuads(DrawList& list, const View& view) override;

private:
    struct Particle {
        Vec3 origin, velocity;
        double birth;
        float lifetime, size, angle, spin;
        Color color;
    };

    struct Burst {
        double time;
        int count;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<ParticleSystem>> Family() const;
    void PlayAlone();
    void ClearAlone();
    double LastDeath() const;
    void CatchUp(double now);
    void Spawn(double birth);

    double startTime = 0, endTime = -Infinity;  // of emitting
    double spawnedUntil = 0;
    double clearedAt = -Infinity;
    double lastBurst = -Infinity;
    bool stopped = true;
    std::vector<Burst> bursts;  // not yet turned into particles
    std::vector<Particle> particles;
    RandomStream random;
};

}  // namespace Engine
