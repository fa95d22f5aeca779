/*
 * Builds the lane's geometry and, in the same pass, registers what play needs from it: spawn
 * points with the spawn controller, hide points and the two ends of a wave's path with the map
 * controller. Both controllers must be set on the level before AddLane runs. The looks of the
 * bands and the choice of trenches and gated rows come from lane.json, while the measures come
 * from Layout, so a change there moves the ground, pits and nav links together.
 */
#include "art/level/level.h"
#include "art/ui/sprites.h"
#include "engine/nav/nav_surface.h"
#include "engine/ui/world_text.h"
#include "hub/kit/labels.h"
#include "modes/vannoch/content/content.h"
#include "modes/vannoch/content/layout.h"
#include "modes/vannoch/content/video_pads.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/world/waves/hide_spot_item.h"
#include "modes/vannoch/world/zibbits/zibbit_spawner.h"

namespace Vannoch {

namespace {

using namespace Art::Level;
using namespace Layout;

constexpr float Sides[] = {-1, 1};
// OpenLength is 20 - 6 = 14, so stretch 0 is open from z = 0 to 14 and has its pits from 14 to 20,
// where the next ground begins.
constexpr float WallHeight = 3.2f, TerraceWidth = 26, OpenLength = StretchLength - PitLength;
constexpr Color Shelter = Color::Hex(0x3dff8a);
// Half of the lip is 0.35, so it hangs 0.18 over the pit and covers 0.52 of the ground.
constexpr float LipWidth = 0.7f, LipSetBack = 0.17f;  // its middle lies that far behind the edge of the pit
const Material PitLip{.color = Shelter,
                      .emission = Color::Hex(0x104020),
                      .pattern = Pattern::Stripes,
                      .patternSize = 2,
                      .patternStrength = 0.2f};
const Material PitWall{.color = Color::Hex(0x0e8a55), .pattern = Pattern::Bricks, .patternStrength = 0.1f};
const Material PitFloor{
    .color = Color::Hex(0x2fd67a), .emission = Color::Hex(0x0a3018), .pattern = Pattern::Checker, .patternSize = 3};

struct Band {
    RarityType rarity;
    Material ground;
    Color wall, trim, terrace, propColor;
    std::vector<std::string> props;

    // The values fill the fields by position. Four colours follow one another, so two swapped
    // lines would still compile.
    static Band Read(const Data& row) {
        return {row.Get<RarityType>("rarity"),
                {.color = row.Get<Color>("ground"),
                 .pattern = row.Get<Pattern>("pattern"),
                 .patternSize = 5,
                 .patternStrength = 0.09f},
                row.Get<Color>("wall"),
                row.Get<Color>("trim"),
                row.Get<Color>("terrace"),
                row.Get<Color>("propColor"),
                row.Get<std::vector<std::string>>("props")};
    }
};

/// Builds the lane stretch by stretch. Most rows of pits have a causeway down the middle; a trench has none.
class LaneBuilder {
public:
    LaneBuilder(Object& root, Vh_GameController& level) : root(root), level(level) {}

    void Build() {
        const auto bands = plan.Get<std::vector<Band>>("bands");
        for (int stretch = 0; stretch < StretchCount; ++stretch) {
            // Stretches 0 and 1 take band 0, and 14 and 15 take band 7, so the file needs at least
            // eight bands; at() throws if one is lacking.
            const Band& band = bands.at(stretch / StretchesPerBand);
            const float z = StretchLength * static_cast<float>(stretch);
            // Walls and terraces span a whole band of 40, so they are built at its first stretch
            // only.
            if (stretch % StretchesPerBand == 0) AddSurroundings(band, z);
            // Its ends are the near and far walls of the pits on either side.
            Ground(root, {-LaneHalfWidth, z}, {LaneHalfWidth, z + OpenLength}, band.ground).Add<HidingPlace>();
            AddSpawnPoints(band, z, Sides[stretch % 2]);
            AddPitRow(band, stretch, z + OpenLength);
        }
        AddFarEnd(bands.back());
    }

private:
    void AddSurroundings(const Band& band, float from) {
        const float to = from + StretchLength * StretchesPerBand;
        for (const float side : Sides) {
            // On the right, edge is 18: the kerb covers x 18 to 19.6, the wall stands along its
            // middle at 18.8, and the terrace runs from 19.6 to 44. On the left the same sums run
            // towards lower x, so the corners passed to Ground are not in ascending order.
            const float edge = side * LaneHalfWidth, wallX = edge + side * 0.8f;
            Wall(root, {wallX, 0, from}, {wallX, 0, to}, WallHeight,
                 {.color = band.wall, .pattern = Pattern::Bricks, .patternStrength = 0.08f}, band.trim);
            // The kerb's side is the outer wall of the pits along it.
            Ground(root, {edge, from}, {edge + side * 1.6f, to}, {band.wall.Darker(0.25f)}, -0.01f).Add<HidingPlace>();
            Ground(root, {edge + side * 1.6f, from + 1}, {edge + side * TerraceWidth, to + 1},
                   {.color = band.terrace, .pattern = Pattern::Speckle}, WallHeight - 0.4f, 6);
            Scatter(root, {edge + side * 7, WallHeight - 0.4f, from + 21},
                    {edge + side * (TerraceWidth - 6), WallHeight - 0.4f, to - 2},
                    {.kinds = band.props, .count = 6, .smallest = 1.3f, .largest = 2.1f, .color = band.propColor});
            // Far enough into the band that the first pair stands clear of the HUD's corners at the start; high on
            // the wall, a pair seen from further on comes to the screen's side and gives way to the buttons there.
            WorldText& sign = Sign(root, {edge + side * 3.6f, WallHeight - 0.6f, from + 26}, 180 + side * 35,
                                   EnumName(band.rarity), band.trim.Darker(0.15f), {8, 2.6f});
            sign.cullDistance = 90;
            Common::LabelLayout::GivesWay(sign);
        }
    }

    void AddSpawnPoints(const Band& band, float z, float mirror) {
        // Offsets from the start of the stretch. They must stay below 14 in z, where the pits
        // begin, and within 18 in x. Even stretches pass a mirror of -1, which turns -13 into 13,
        // so neighbouring stretches don't repeat the same pattern.
        constexpr Vec3 Places[] = {{-13, 0, 5}, {-6.5f, 0, 9.5f}, {1.5f, 0, 5.5f}, {8, 0, 9}, {14, 0, 5}};
        for (const Vec3& place : Places) {
            auto& point = root.AddChild("SpawnPoint", {place.x * mirror, 0, z + place.z}).Add<PosSpawnZibbitType>();
            point.zibBitType = band.rarity;
            level.zibBitSpawnController->allSpawnPoints.push_back(point);
        }
    }

    // A pit is not cut out of anything: the open ground stops at z, and a floor lies PitDepth
    // lower until the next stretch. Trenches and gates are separate lists, so the two choices are
    // made independently.
    void AddPitRow(const Band& band, int stretch, float z) {
        const bool isTrench = std::ranges::count(plan.Get<std::vector<int>>("trenches"), stretch) > 0;
        const auto gates = plan.Get<std::vector<int>>("gates");
        const auto gate = std::ranges::find(gates, stretch);
        // With a causeway each pit reaches from x = 4 to 18, so its middle is at 11 and its width
        // 14. In a trench the halves meet at 0, with middles at 9 and widths of 18.
        const float inner = isTrench ? 0 : CausewayHalfWidth;

        // The floor runs the full width, under the causeway too, which is as thick as the pit is
        // deep.
        Ground(root, {-LaneHalfWidth, z}, {LaneHalfWidth, z + PitLength}, PitFloor, -PitDepth, 1).Add<HidingPlace>();
        if (isTrench) {
            AddCrossings(z);
            AddLongEdges({0, 0, z + PitLength / 2}, 2 * LaneHalfWidth);
        } else {
            Ground(root, {-inner, z}, {inner, z + PitLength}, band.ground, 0, PitDepth).Add<HidingPlace>();
        }
        // The id is the place in the gates list plus one: with gates at 5 and 9, stretch 9 gets id
        // 2. Inserting an entry renumbers the gates after it.
        const Ref<HideSpotItem> lock =
            gate == gates.end() ? nullptr : &AddGate(static_cast<int>(gate - gates.begin()) + 1, z);
        for (const float side : Sides) {
            const Vec3 middle{side * (inner + LaneHalfWidth) / 2, 0, z + PitLength / 2};
            if (!isTrench) AddPitEdges(middle, LaneHalfWidth - inner, side);
            // Pits of a gated row get a lid and are not added to hidePoints here; only the open
            // rows are.
            if (lock) {
                AddLid(lock->object(), middle, LaneHalfWidth - inner);
            } else {
                AddHidePoint(middle);
            }
            // Signs of a gated row hang under the gate's shelterSigns object, which starts
            // inactive, so they don't promise safety over a closed lid.
            AddShelterSign(lock ? *lock->shelterSigns : root, {side * (LaneHalfWidth - 1.6f), 0, middle.z});
        }
    }

    /// A dark wall under a bright lip, so that a pit looks deep from far away.
    void AddEdge(Vec3 top, Vec2 size) {
        constexpr float Proud = 0.03f, LipHeight = 0.22f, Recess = 0.1f;
        // Neither piece is solid, so the overhang doesn't narrow the pit for anyone jumping in.
        constexpr Options Paint{.solid = false, .castsShadow = false};
        Block(root, "Lip", top + Axis::Up * Proud, {size.x, LipHeight, size.y}, PitLip, Paint).Add<HidingPlace>();
        // Being 0.1 narrower than the lip, the lining stays 0.05 behind its face on each side.
        Block(root, "Lining", top + Axis::Down * Recess, {size.x - Recess, PitDepth, size.y - Recess}, PitWall, Paint)
            .Add<HidingPlace>();
    }

    void AddLongEdges(Vec3 middle, float width) {
        for (const float end : Sides)
            AddEdge(middle + Axis::Forward * (end * (PitLength / 2 + LipSetBack)), {width, LipWidth});
    }

    // Closes three sides of a pit; the kerb forms the fourth. The factor -side picks the edge
    // facing the causeway.
    void AddPitEdges(Vec3 middle, float width, float side) {
        AddLongEdges(middle, width);
        // The length is 6 + 0.34 + 0.7 = 7.04, which brings both ends flush with the outer rims of
        // the long edges, at 3.52 from the middle.
        AddEdge(middle + Axis::Right * (-side * (width / 2 + LipSetBack)),
                {LipWidth, PitLength + 2 * LipSetBack + LipWidth});
    }

    static void AddShelterSign(Object& parent, Vec3 sign) {
        Emblem(parent, "ShelterMark", sign + Axis::Up * 1.3f, Art::Icon("down"), 1.7f);
        Label(parent, "ShelterLabel", sign + Axis::Up * 2.7f, "SAFE", 1, Shelter).cullDistance = 55;
    }

    void AddHidePoint(Vec3 middle) {
        Object& point = root.AddChild("HidePoint", middle + Axis::Down * PitDepth);
        level.mapController->hidePoints.push_back(point.Add<Vh_HidePointForBot>());
        // The point lies on the pit floor, so a height of PitDepth is ground level again. Each
        // link joins the ground 1.2 outside one end of the pit, 4.2 from its middle, to the floor
        // 1.2 from the middle.
        for (const float end : Sides)
            point.Add<NavLink>(Vec3{0, PitDepth, end * (PitLength / 2 + 1.2f)}, Vec3{0, 0, end * 1.2f});
    }

    /// A rival's time allowance for the way home starts afresh after each of these jumps.
    void AddCrossings(float z) {
        // With no causeway, these links are the way across a trench, two in each half. They start
        // 1.2 before it and end 1.2 past it, at 7.2.
        for (const float x : {-13.0f, -4.0f, 4.0f, 13.0f}) {
            root.AddChild("Crossing", {x, 0, z}).Add<NavLink>(Vec3{0, 0, -1.2f}, Vec3{0, 0, PitLength + 1.2f});
        }
    }

    HideSpotItem& AddGate(int id, float z) {
        auto& gate =
            AddVideoPad<HideSpotItem>(root, fmt::format("Gate{}", id), {0, 0, z + PitLength / 2}, "Open shelter");
        gate.id = id;
        gate.object().Add<NavIgnore>();
        gate.shelterSigns = root.AddChild(fmt::format("Shelter{}", id)).SetActive(false);
        return gate;
    }

    static void AddLid(Object& gate, Vec3 middle, float width) {
        // The lid is a child of the gate, so its place must be given relative to the gate. The
        // conversion takes middle as a world position, which holds while the lane itself stands
        // unmoved at the origin.
        const Vec3 place = gate.InverseTransformPoint(middle);
        Block(gate, "Lid", place, {width, 0.5f, PitLength},
              {.color = Color::Hex(0xd8483f), .pattern = Pattern::Planks, .patternSize = 3, .patternStrength = 0.25f});
        Emblem(gate, "Lock", place + Axis::Up * 1.4f, Art::Icon("lock"), 2.4f);
    }

    /// A quay on the open sea, where the waves come from.
    void AddFarEnd(const Band& band) {
        constexpr float Quay = 6;
        Ground(root, {-LaneHalfWidth - 1.6f, LaneLength}, {LaneHalfWidth + 1.6f, LaneLength + Quay}, band.ground);
        // The quay is 39.2 wide and this barrier 40, so no gap is left at its corners. The side
        // barriers cover x 18 to 19.6, in line with the kerbs.
        Barrier(root, {0, 30, LaneLength + Quay}, {2 * LaneHalfWidth + 4, 60, 1});
        for (const float side : Sides)
            Barrier(root, {side * (LaneHalfWidth + 0.8f), 30, LaneLength + Quay / 2}, {1.6f, 60, Quay});
    }

    // Loaded once, when the builder is made. Its trenches and gates are stretch indices, counted
    // from 0 to 15.
    const Data plan = Data::Load("vannoch/lane.json");
    Object& root;
    Vh_GameController& level;
};

}  // namespace

void AddLane(Object& map, Vh_GameController& level) {
    LaneBuilder(map.AddChild("Lane"), level).Build();
    // Waves travel towards the village, from z = 380, which is 60 past the lane's end, to z = 4:
    // half the trigger's depth of 6, plus 1.
    level.mapController->posSpawnEnemy = map.AddChild("WaveStart", WaveStart);
    level.mapController->posFinishPoint = map.AddChild("WaveFinish", WaveFinish);
}

}  // namespace Vannoch
