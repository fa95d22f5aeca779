/*
 * Turns the rows of the tower's file into stages, legs and steps, and checks that each leg can be
 * climbed. The `As` and `Get` calls lead from LoadStages down to the three Read functions.
 */
#include "modes/kelvora/data/stages.h"

namespace Kelvora {

namespace {
// Metres. A plain jump is 3 high and 10 long.
constexpr float ShortestGap = 1.5f, LongestGap = 5.2f;
constexpr float HighestRise = 2, HighestBlownRise = 6;
}  // namespace

Step Step::Read(const Data& row) {
    const Vec2 size = row.Get("size", Vec2{5, 5});
    return {.piece = row.Get<Piece>("piece"),
            .length = size.x,
            .width = size.y,
            .rise = row.Get("rise", 1.5f),
            .side = row.Get("side", 0.0f),
            .climb = row.Get("climb", 0.0f),
            .turn = row.Get("turn", 0.0f),
            .count = row.Get("count", 1)};
}

Leg Leg::Read(const Data& rows) {
    Leg leg;
    float room = Length - CornerSize;
    for (const Data& row : rows.Items()) {
        // Must be asked before the new step is added, or back() would be that step itself.
        const bool isBlown = !leg.steps.empty() && leg.steps.back().piece == Piece::Blower;
        const Step& step = leg.steps.emplace_back(row.As<Step>());
        if (step.rise > (isBlown ? HighestBlownRise : HighestRise)) row.Fail("the rise is too high");
        room -= step.length;
    }
    // N steps leave N + 1 gaps. Five steps of 6 m leave 60 - 9 - 30 = 21 m, so each gap is 3.5 m.
    // Steps that overfill the leg make the gap negative, and an empty leg makes it 51 m; both are
    // refused below.
    leg.gap = room / static_cast<float>(leg.steps.size() + 1);
    if (leg.gap < ShortestGap || leg.gap > LongestGap) rows.Fail(fmt::format("it leaves gaps of {:.1f} m", leg.gap));
    return leg;
}

Stage Stage::Read(const Data& row) {
    return {row.Get<std::string>("name"),     row.Get<std::string>("hint"), row.Get("tip", std::string()),
            row.Get<Color>("color"),          row.Get<Pattern>("pattern"),  row.Get<std::string>("prop"),
            row.Get<std::vector<Leg>>("legs")};
}

std::vector<Stage> LoadStages() {
    return Data::Load("kelvora/tower.json").As<std::vector<Stage>>();
}

}  // namespace Kelvora
