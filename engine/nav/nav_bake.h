#pragma once

#include <memory>
#include <vector>

#include "engine/nav/nav_surface.h"
#include "engine/physics/collide/shape.h"

namespace Engine {

/// What the polygons of links are marked as.
inline constexpr unsigned char LinkArea = 1;

/// What a mesh is baked from, in world space.
struct BakeInput {
    struct Link {
        Vec3 start;
        Vec3 end;
        bool bidirectional;
    };

    NavSettings settings;
    std::vector<Collide::Shape> solids;
    std::vector<Link> links;
};

/// The square tiles that have something to walk on, in Detour's format.
struct BakedTiles {
    Vec3 origin;
    float tileSize = 0;  // metres
    std::vector<std::vector<unsigned char>> tiles;
};

/// Bakes with Recast on a few threads, some tiles at a time. The tiles are independent, so the result depends neither
/// on the threads nor on how the work was sliced. Each call but `tileCount` first waits for the tiles under way, and
/// a tile that could not be baked is then a `Fault`, once; the bake goes on without it.
class TileBaker {
public:
    explicit TileBaker(BakeInput input);
    ~TileBaker();  // waits for the tiles under way
    TileBaker(const TileBaker&) = delete;
    TileBaker& operator=(const TileBaker&) = delete;

    int tileCount() const;

    /// Bakes up to `count` more tiles, the calling thread among the others; true once every tile is baked.
    bool BakeSome(int count);

    /// Sets up to `count` more tiles baking on threads of their own, and returns while they bake. `Finish` waits for
    /// them; true once every tile is baked.
    void Start(int count);
    bool Finish();

    /// The tiles that have something to walk on, once all are baked.
    BakedTiles Take();

private:
    struct State;
    std::unique_ptr<State> state;
};

BakedTiles BakeTiles(const BakeInput& input);

}  // namespace Engine
