/*
 * Turns solids and links into Detour tiles, each voxelised, cut into polygons and packed on its
 * own. The grid is worked out once from the input and only read afterwards, so threads share it
 * without locks. `TileBaker` passes its calls to `State`, which sets a slice of tile numbers
 * going; threads draw numbers from one atomic counter and write each result to its own slot.
 * `Finish` must come between slices, as it joins the threads and moves the start of the next slice
 * forward.
 */
#include "engine/nav/nav_bake.h"

#include <atomic>
#include <future>
#include <thread>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/nav/nav_voxels.h"

namespace Engine {
namespace {

constexpr float FinestCell = 0.25f;     // metres
constexpr float CellBudget = 700'000;   // for the whole map: the bake's time goes with it
constexpr float CellHeight = 0.1f;      // metres
constexpr int SmallestTile = 48;        // cells a side
constexpr float SmallestIsland = 0.5f;  // square metres
constexpr float EdgeError = 1;          // cells that an outline may stray from the voxels
constexpr float HeightSpacing = 3;      // metres between the samples of a polygon's height
constexpr float HeightError = 0.25f;    // metres
constexpr float LinkReach = 1.5f;       // metres from a link's end to the mesh
constexpr unsigned MostThreads = 4;

// Recast and Detour objects must go back through the library's own free functions, so the deleter
// is a function pointer given with each object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The 1e-3 forgives rounding in the division, so a length of whole cells does not gain one: 2 m at
// 0.1 m gives 20, not 21.
int CellsFor(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell - 1e-3f));
}

/// The layout of the tiles, and the settings in cells.
struct Grid {
    explicit Grid(const BakeInput& input) {
        const NavSettings& settings = input.settings;
        for (const auto& solid : input.solids) bounds.Include(solid.bounds);
        bounds.min.y -= 1;
        bounds.max.y += 1;
        if (settings.bounds)
            bounds = {glm::max(bounds.min, settings.bounds->min), glm::min(bounds.max, settings.bounds->max)};
        // Clipping can leave min beyond max. The size is then 0 on that axis, which gives no
        // columns or no rows, and so no tiles.
        const Vec3 size = glm::max(bounds.size(), 0.0f);

        // A map of 1000 m by 1000 m gets cells of sqrt(1,000,000 / 700,000), about 1.2 m. Up to
        // 43,750 square metres the finest cell wins.
        cell =
            settings.cellSize > 0 ? settings.cellSize : std::max(FinestCell, std::sqrt(size.x * size.z / CellBudget));
        // Detour joins a link's ends only if they lie in the same tile or in neighbours.
        for (const auto& link : input.links)
            tileCells = std::max(tileCells, CellsFor(FlatDistance(link.start, link.end), cell) + 1);
        // This has to follow the widening of the tiles. With a link of 30 m and cells of 0.25 m, a
        // tile grows from 48 cells to 121, or 30.25 m.
        columns = CellsFor(size.x, tileSize());
        rows = CellsFor(size.z, tileSize());

        // The clamp keeps the tangent below small; towards 90 degrees the climb would grow without
        // limit.
        const float slope = Radians(std::clamp(settings.slopeLimit, 0.0f, 80.0f));
        flattestWall = std::cos(slope) - 1e-4f;
        radius = std::max(RoundToInt(settings.agentRadius / cell), 1);
        height = CellsFor(settings.agentHeight, CellHeight);
        // A walkable slope rises by cell * tan(slope) from one cell to the next, and a smaller
        // climb would cut it into strips. At 45 degrees and 0.25 m cells that is 0.25 m, or 3
        // voxels.
        climb = CellsFor(std::max(settings.stepHeight, cell * std::tan(slope)), CellHeight);
    }

    float tileSize() const { return static_cast<float>(tileCells) * cell; }
    // Cells baked beyond each side of the tile, so that erosion and outlines at its edge take
    // account of what stands just outside.
    int border() const { return radius + 3; }

    Bounds bounds;
    float cell;
    int tileCells = SmallestTile;
    int columns, rows;
    float flattestWall;
    int radius, height, climb;
};

/// Takes one tile through Recast's stages.
class TileBake {
public:
    TileBake(const BakeInput& input, const Grid& grid, int index)
        : input(input), grid(grid), column(index % grid.columns), row(index / grid.columns) {}

    // An empty result means that there is nothing to walk on; `Take` drops such tiles.
    std::vector<unsigned char> Run() {
        if (!FindOpenSpace()) return {};
        MakePolygons();
        return polygons->npolys > 0 ? Pack() : std::vector<unsigned char>{};
    }

private:
    static void Require(bool succeeded) {
        if (!succeeded) throw Fault("a tile of the navigation mesh could not be baked");
    }

    // Fills `open` with the walkable space, shrunk by the agent's radius. False when no solid
    // reaches the tile or no voxel in it is walkable.
    bool FindOpenSpace() {
        const int side = grid.tileCells + 2 * grid.border();
        Bounds region = grid.bounds;
        // The region starts a border before the tile: with a border of 5 cells, column 1 of
        // 48-cell tiles starts at cell 43 and is 58 cells wide.
        region.min +=
            Vec3(column * grid.tileCells - grid.border(), 0, row * grid.tileCells - grid.border()) * grid.cell;
        region.max.x = region.min.x + static_cast<float>(side) * grid.cell;
        region.max.z = region.min.z + static_cast<float>(side) * grid.cell;

        std::vector<const Collide::Shape*> solids;
        for (const auto& solid : input.solids) {
            if (Collide::Intersect(solid.bounds, region)) solids.push_back(&solid);
        }
        if (solids.empty()) return false;

        const Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
        Require(rcCreateHeightfield(&context, *field, side, side, &region.min.x, &region.max.x, grid.cell, CellHeight));
        for (const auto* solid : solids) Voxelize(*solid, grid.flattestWall, 1, context, *field);
        // This comes before the height filter: it makes low obstacles walkable again, and run
        // second it could bring back spans that lack headroom.
        rcFilterLowHangingWalkableObstacles(&context, grid.climb, *field);
        rcFilterWalkableLowHeightSpans(&context, grid.height, *field);
        if (rcGetHeightFieldSpanCount(&context, *field) == 0) return false;
        Require(rcBuildCompactHeightfield(&context, grid.height, grid.climb, *field, *open));
        Require(rcErodeWalkableArea(&context, grid.radius, *open));
        return true;
    }

    void MakePolygons() {
        // An area divided by a cell's area: 0.5 square metres at 0.25 m cells is 8 cells.
        const int smallestIsland = CellsFor(SmallestIsland, grid.cell * grid.cell);
        // Monotone regions stay small. Larger ones make fewer polygons, at three times the cost among many props.
        Require(rcBuildRegionsMonotone(&context, *open, grid.border(), smallestIsland, 0));
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        Require(rcBuildContours(&context, *open, EdgeError, 0, *outlines));
        // `polygons` then stays empty, which `Run` takes as a tile without ground.
        if (outlines->nconts == 0) return;
        Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
        Require(rcBuildPolyMeshDetail(&context, *polygons, *open, HeightSpacing, HeightError, *heights));
    }

    std::vector<unsigned char> Pack() {
        // Detour's default filter passes only polygons with some flag set, and Recast leaves the
        // flags at 0, so without this no search would find any ground.
        constexpr unsigned short Passable = 1;
        std::fill_n(polygons->flags, polygons->npolys, Passable);

        // Every tile is offered every link, and keeps those that start in it.
        std::vector<Vec3> ends;
        std::vector<unsigned char> directions;
        // Detour reads the ends as plain floats, six to a link, with the other arrays running
        // parallel to them.
        for (const auto& link : input.links) {
            ends.insert(ends.end(), {link.start, link.end});
            directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        }
        const std::vector<float> reaches(directions.size(), LinkReach);
        const std::vector<unsigned short> flags(directions.size(), Passable);
        const std::vector<unsigned char> areas(directions.size(), LinkArea);

        dtNavMeshCreateParams params{.verts = polygons->verts,
                                     .vertCount = polygons->nverts,
                                     .polys = polygons->polys,
                                     .polyFlags = polygons->flags,
                                     .polyAreas = polygons->areas,
                                     .polyCount = polygons->npolys,
                                     .nvp = polygons->nvp,
                                     .detailMeshes = heights->meshes,
                                     .detailVerts = heights->verts,
                                     .detailVertsCount = heights->nverts,
                                     .detailTris = heights->tris,
                                     .detailTriCount = heights->ntris,
                                     .offMeshConVerts = ends.empty() ? nullptr : &ends[0].x,
                                     .offMeshConRad = reaches.data(),
                                     .offMeshConFlags = flags.data(),
                                     .offMeshConAreas = areas.data(),
                                     .offMeshConDir = directions.data(),
                                     .offMeshConCount = static_cast<int>(directions.size()),
                                     .tileX = column,
                                     .tileY = row,
                                     .walkableHeight = input.settings.agentHeight,
                                     .walkableRadius = input.settings.agentRadius,
                                     .walkableClimb = std::max(static_cast<float>(grid.climb) * CellHeight, 1.0f),
                                     .cs = grid.cell,
                                     .ch = CellHeight};
        std::ranges::copy(polygons->bmin, params.bmin);
        std::ranges::copy(polygons->bmax, params.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        // Detour's buffer is freed on return, after the bytes have been copied into the vector.
        const Owned<void> kept{data, dtFree};
        return {data, data + size};
    }

    const BakeInput& input;
    const Grid& grid;
    int column, row;
    // Logging and timers are off. Each tile has a context of its own, so threads share none.
    rcContext context{false};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

struct TileBaker::State {
    explicit State(BakeInput given) : input(std::move(given)), grid(input) {
        baked = {grid.bounds.min, grid.tileSize()};
        if (input.solids.empty()) return;
        count = grid.columns * grid.rows;
        baked.tiles.resize(count);
    }

    /// Sets up to `tiles` more tiles going, from `next` on, on as many threads as they need (four at most) less
    /// `callers`: the threads that call `BakeTaken` themselves.
    void Launch(int tiles, unsigned callers) {
        // At least one tile is set going if any is left, so a count of 0 still makes progress.
        end = std::min(count, next + std::max(tiles, 1));
        taken = next;
        // With 3 tiles left and 8 hardware threads this is 3: `Start` launches three, `BakeSome`
        // two and works as the third itself.
        const unsigned threads =
            std::min({std::max(std::thread::hardware_concurrency(), 1u), MostThreads, unsigned(end - next)});
        for (unsigned i = callers; i < threads; ++i)
            underway.push_back(std::async(std::launch::async, [this] { BakeTaken(); }));
    }

    /// Takes the tiles that are going, one after another, until none is left.
    void BakeTaken() {
        // The atomic increment hands each index to one thread only. `baked.tiles` got its full
        // size in the constructor, so writes to different slots need no lock.
        for (int index = taken++; index < end; index = taken++) {
            try {
                baked.tiles[index] = TileBake(input, grid, index).Run();
            } catch (const Fault&) {
                // The slot stays empty and the thread goes on to the next tile; `Finish` reports
                // the failure.
                failed = true;
            }
        }
    }

    bool Finish() {
        // `get` also rethrows whatever else stopped a thread, such as a failed allocation.
        for (auto& thread : std::exchange(underway, {})) thread.get();
        next = end;
        // Clearing the flag makes one report of any number of failed tiles. `next` has already
        // moved on, so they are not tried again.
        if (failed.exchange(false)) throw Fault("a tile of the navigation mesh could not be baked");
        return next >= count;
    }

    // Declared before `grid`, which is built from it.
    BakeInput input;
    Grid grid;
    BakedTiles baked;
    int count = 0;
    int next = 0;  // the first tile that has not been set going
    int end = 0;   // past the last tile that has
    std::atomic<int> taken = 0;
    std::atomic<bool> failed = false;
    // Last, so that the threads are waited for before what they read and write goes.
    std::vector<std::future<void>> underway;
};

TileBaker::TileBaker(BakeInput input) : state(std::make_unique<State>(std::move(input))) {}
TileBaker::~TileBaker() = default;

int TileBaker::tileCount() const {
    return state->count;
}

bool TileBaker::BakeSome(int count) {
    state->Finish();
    state->Launch(count, 1);
    state->BakeTaken();
    return state->Finish();
}

void TileBaker::Start(int count) {
    state->Finish();
    state->Launch(count, 0);
}

bool TileBaker::Finish() {
    return state->Finish();
}

BakedTiles TileBaker::Take() {
    state->Finish();
    BakedTiles baked = std::move(state->baked);
    // Positions in the list no longer match the grid after this, but each tile carries its own
    // column and row from `Pack`.
    std::erase_if(baked.tiles, [](const auto& tile) { return tile.empty(); });
    return baked;
}

// A tile that fails makes the whole call throw, as `BakeSome` reports it before `Take` is reached.
BakedTiles BakeTiles(const BakeInput& input) {
    TileBaker baker(input);
    baker.BakeSome(baker.tileCount());
    return baker.Take();
}

}  // namespace Engine
