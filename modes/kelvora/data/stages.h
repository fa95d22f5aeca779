#pragma once

#include "engine/platform/data.h"
#include "engine/render/material.h"
#include "modes/kelvora/kelvora.h"

// The rows of data/kelvora/tower.json, which data/kelvora/README.md describes.
namespace Kelvora {

NAMED_ENUM(Piece, std::uint8_t, Block, Disc, Stairs, Ladder, Belt, BoostBelt, Ice, Lasers, LaserGates, Pushers, Fading,
           FadingRow, Blower, Trapdoor, Puncher, Tripwire, Lava);

/// One thing to land on. Lengths are metres.
struct Step {
    Piece piece{};
    float length = 0, width = 0;
    float rise = 0;   // from the end of the step before
    float side = 0;   // to the right of the leg's middle, towards the keep
    float climb = 0;  // from its start to its end, for stairs and ladders
    float turn = 0;   // degrees from the way on, for a belt
    int count = 1;    // of its hazards or tiles

    static Step Read(const Data& row);
};

/// One side of the tower, from corner to corner. What its steps leave free is shared out as equal gaps.
struct Leg {
    static constexpr float Length = 60;       // metres between the middles of its corners
    static constexpr float CornerSize = 9;    // metres
    static constexpr float CornerRise = 1.5;  // metres from its last step

    std::vector<Step> steps;
    float gap = 0;  // metres

    /// Refuses a leg with a gap or a rise that a plain jump would not clear with ease.
    static Leg Read(const Data& rows);
};

struct Stage {
    std::string name, hint;
    std::string tip;  // optional: on a sign at its second corner
    Color color;
    Pattern pattern{};
    std::string prop;  // stands on its corners and on the keep's ledges
    std::vector<Leg> legs;

    static Stage Read(const Data& row);
};

std::vector<Stage> LoadStages();

}  // namespace Kelvora
