#pragma once

#include "engine/platform/data.h"
#include "engine/render/material.h"
#include "modes/fendly/content/layout.h"

namespace Fendly {

/// The look of one stretch of the road: a row of data/fendly/lands.json.
struct Land {
    static constexpr int HouseCount = 3;

    std::string name;
    Material ground, paving, wall;
    Color trim, lane;
    std::vector<Color> houseWalls, houseRoofs;  // one for each house
    std::vector<std::string> props;             // beyond the walls
    std::optional<Color> propColor;
    std::string roadside;  // the prop that lines the road
    std::string skyline;
    Color skylineColor;

    static Land Read(const Data& row);
};

std::vector<Land> LoadLands();

/// The stripe down the middle of the road, which the box rides out on and which leads back to the player's door.
inline constexpr float LaneWidth = 3.6f;
Material LaneSurface(const Land& land);

/// The ground, the paving, the gate and the country of the land of that number.
void AddLand(Object& road, const Land& land, int number);

}  // namespace Fendly
