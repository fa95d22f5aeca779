/*
 * Lays out a world's running course under one root object. X runs across the lane and Z along it:
 * the start area lies at negative Z, the lane begins at 0 and the finish begins at LaneLength,
 * with the measurements taken from Layout. CourseBuilder puts a map controller on the root, then
 * adds the pieces and records on that controller the points, niches and buttons that the game
 * works with. The worlds share this geometry and differ through LookOf and the wordType kept on
 * the controller. WorldScenes wraps the same AddCourse call in scene records for two of the
 * worlds.
 */
#include "art/level/level.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/material.h"
#include "engine/ui/world_text.h"
#include "hub/kit/camera/occluder_fade.h"
#include "modes/pavrel/content/content.h"
#include "modes/pavrel/content/layout.h"
#include "modes/pavrel/offers/map_offers.h"
#include "modes/pavrel/progress/leaderboard.h"
#include "modes/pavrel/progress/upgrade_shop.h"
#include "modes/pavrel/world/finish_line.h"
#include "modes/pavrel/world/gap_sign.h"
#include "modes/pavrel/world/map_controller.h"
#include "modes/pavrel/world/niche_view.h"
#include "modes/pavrel/world/summon_button.h"
#include "modes/pavrel/world/word_panel.h"
#include "modes/shared/leaderboard/board_display.h"

namespace Pavrel {

namespace {

using namespace Art::Level;
using namespace Layout;

// Multipliers for X, so that one piece of code builds both mirrored sides.
constexpr float Sides[] = {-1, 1};

/// What sets one world's course apart from the others.
struct CourseLook {
    // LookOf fills this struct by position, so the order of the fields must match its lists.
    // Swapping wall and trim would still compile, as both are a Color, and would silently swap
    // them on the course.
    Material lane, stripe, start, niche;
    Color wall, trim, sign;
    std::vector<std::string> props;
    std::string title;
};

CourseLook LookOf(WordType world) {
    switch (world) {
        case WordType::World2:
            return {
                {.color = Color::Hex(0x3ec7e8), .pattern = Pattern::Waves, .patternSize = 4, .patternStrength = 0.15f},
                {.color = Color::Hex(0xfff1c9)},
                {.color = Color::Hex(0xf3d99b), .pattern = Pattern::Speckle, .patternStrength = 0.12f},
                {.color = Color::Hex(0x6bff9e), .pattern = Pattern::Stripes, .patternStrength = 0.2f},
                Color::Hex(0x2a6fd6),
                Color::Hex(0xffe14a),
                Color::Hex(0x1e9ad6),
                {"palm", "parasol", "sandcastle", "lighthouse", "rock"},
                "TIDE SPRINT"};
        case WordType::World3:
            return {{.color = Color::Hex(0xff8fd0),
                     .pattern = Pattern::Checker,
                     .patternSize = 4,
                     .patternStrength = 0.15f},
                    {.color = Color::Hex(0xfff4fb)},
                    {.color = Color::Hex(0xffd1ea), .pattern = Pattern::Dots, .patternStrength = 0.15f},
                    {.color = Color::Hex(0x7dffb2), .pattern = Pattern::Stripes, .patternStrength = 0.2f},
                    Color::Hex(0x9b4dff),
                    Color::Hex(0x5ef0ff),
                    Color::Hex(0xd43fa8),
                    {"lollipop", "cupcake", "balloon", "crystal", "toadstool"},
                    "SUGAR RUSH"};
        // Any world without a case of its own gets this look, so a newly added one still builds a
        // complete course.
        default:
            return {
                {.color = Color::Hex(0x7fdc4f), .pattern = Pattern::Grass, .patternSize = 4, .patternStrength = 0.2f},
                {.color = Color::Hex(0xffffff)},
                {.color = Color::Hex(0xc9e86a), .pattern = Pattern::Speckle, .patternStrength = 0.1f},
                {.color = Color::Hex(0x3dff8a), .pattern = Pattern::Stripes, .patternStrength = 0.2f},
                Color::Hex(0xe0773a),
                Color::Hex(0xffd335),
                Color::Hex(0x2f9e3c),
                {"tree", "bush", "flowers", "toadstool", "pine"},
                "CLOVER RUN"};
    }
}

/// Builds the course piece by piece: the start area, the lane with its niches and gaps, the finish.
class CourseBuilder {
public:
    CourseBuilder(Object& root, WordType world) : root(root), look(LookOf(world)) {
        map = root.Add<pz_MapController>();
        map->wordType = world;
        map->minY = -150;  // the progress bar's track, in the HUD's units
        map->maxY = 150;
    }

    // The steps share the root, the look and the map controller. They append to the controller's
    // lists, so a second call on the same builder would enter each spawn point, niche and button
    // twice.
    void Build() {
        AddStartArea();
        AddLane();
        AddNiches();
        AddButtons();
        AddFinish();
        AddSurroundings();
        AddNavigation();
    }

private:
    void AddStartArea() {
        Ground(root, {-StartHalfWidth, -StartDepth}, {StartHalfWidth, 0}, look.start);
        for (const float side : Sides) {
            Wall(root, {side * StartHalfWidth, 0, -StartDepth}, {side * StartHalfWidth, 0, 0}, WallHeight, {look.wall},
                 look.trim);
            // Closes the front of the start area on either side of the lane's mouth. It ends at
            // LaneHalfWidth + 0.4, the X at which AddNiches runs the lane's walls, so that the two
            // meet; change both together.
            Wall(root, {side * StartHalfWidth, 0, 0}, {side * (LaneHalfWidth + 0.4f), 0, 0}, WallHeight, {look.wall},
                 look.trim);
        }
        Wall(root, {-StartHalfWidth, 0, -StartDepth}, {StartHalfWidth, 0, -StartDepth}, WallHeight, {look.wall},
             look.trim);

        map->posSpawnPlayer = root.AddChild("PlayerSpawn", PlayerStart.position, Yaw(PlayerStart.yaw));
        map->posShop = root.AddChild("Shop", Shop);
        // Sixteen points, symmetric about the middle of the lane: X goes from -8.4 to -8.4 + 2.4 *
        // 7 = 8.4, in rows at Z 4 and Z 7.
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 8; ++column) {
                // On the lane ahead of the player, so that none stands between it and the camera.
                const Vec3 at{-8.4f + 2.4f * static_cast<float>(column), 0, 4 + 3.0f * static_cast<float>(row)};
                map->posSpawnAIPlayer.push_back(root.AddChild("BotSpawn", at));
            }
        }
        Arch(root, {0, 0, 1}, 0, 2 * LaneHalfWidth + 1, 7, "GO!", look.sign, look.title);
        // Apart, so that the player starts with open ground on both sides and not in a slot between their posts, and
        // far enough in that a 4:3 screen's column of buttons on the left does not lie over the one on that side.
        Sign(root, {-7, 0, -1}, 200, "Run to the finish for cash!", look.sign, {6, 2.4f});
        Sign(root, {7, 0, -1}, 160, "Enemy coming? Hide in a green niche!", look.sign, {6, 2.4f});

        const PadLook upgrade{
            .color = Art::Hue::Green, .label = "UPGRADES", .icon = Art::Icon("upgrade"), .diameter = 5};
        // The pad itself is only the look; the component added to its root decides which panel
        // belongs to it.
        Pad(root, "UpgradePad", UpgradeZone.position, upgrade).root->Add<ShowUpgradeStatePanel>();
        const PadLook worlds{.color = Art::Hue::Purple, .label = "WORLDS", .icon = Art::Icon("home"), .diameter = 5};
        Pad(root, "WorldPad", WorldZone.position, worlds).root->Add<ShowWordSelectPanel>();
        const Shared::BoardLook board{"RebirthBoard", "MOST REBIRTHS", "rebirth", Art::Hue::Pink};
        // Rebirth counts are shown in full instead of being shortened.
        Shared::AddLeaderboard<pz_LeaderBoardManager>(root, Board, board).abbreviatesScores = false;
        AddOffers();
    }

    void AddOffers() {
        constexpr CoilType Coils[] = {CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil};
        constexpr SlapType Slaps[] = {SlapType::IceSlap, SlapType::VineSlap, SlapType::CosmicSlap};
        Object& offers = root.AddChild("Offers");
        // Offers and pads are paired by index, so CoilPads, and SlapPads below, need at least as
        // many entries as the lists here.
        for (std::size_t i = 0; i < std::size(Coils); ++i) {
            Shared::AddOffer<CoilRewardOnMap>(offers, {Coils[i]}, CoilPads[i]);
        }
        for (std::size_t i = 0; i < std::size(Slaps); ++i) {
            Shared::AddOffer<SlapOnMapControlller>(offers, {Slaps[i]}, SlapPads[i]);
        }
        // Just the bare points are placed here; the map controller keeps them for whatever is put
        // there later.
        for (const Vec3& point : SkinPoints) map->spawnPoints.push_back(offers.AddChild("SkinPoint", point));
    }

    // `from` marks where solid lane resumes, so stretches and gaps alternate. Gaps must therefore
    // be in ascending order and more than GapLength apart. If GapLength were 6, a gap at 100 would
    // give a stretch from 0 to 100 and start the next one at 106.
    void AddLane() {
        // The lane runs on 16 past the finish area. AddNiches and AddNavigation repeat this sum
        // for the walls and the navigation bounds, so the three have to change together.
        const float end = LaneLength + FinishDepth + 16;
        float from = 0;
        for (const float gap : Gaps) {
            LaneStretch(from, gap);
            // The gap has a floor of its own, GapDepth below the lane, so a runner who misses the
            // jump lands on something.
            Ground(root, {-LaneHalfWidth, gap}, {LaneHalfWidth, gap + GapLength}, {look.wall.Darker(0.35f)}, -GapDepth,
                   1);
            auto& sign = Label(root, "GapSign", {0, 2.2f, gap - 3}, "JUMP!", 1.2f, look.trim);
            sign.cullDistance = 70;
            sign.object().Add<GapSign>().label = sign;
            // The gap breaks the walkable surface, so these links carry the bots over it. Each
            // starts 1.2 before the near edge and ends 1.2 beyond the far one, which keeps both
            // ends on solid lane. Four of them spread the crossings over the width, and the outer
            // pair needs a lane more than 6 wide on each side.
            for (const float x : {-6.0f, -2.0f, 2.0f, 6.0f}) {
                root.AddChild("Crossing", {x, 0, gap}).Add<NavLink>(Vec3{0, 0, -1.2f}, Vec3{0, 0, GapLength + 1.2f});
            }
            from = gap + GapLength;
        }
        LaneStretch(from, end);
        // Centred at height 15 and 30 tall, so it stands on the ground and closes the lane's end,
        // reaching one unit past the lane on each side.
        Barrier(root, {0, 15, end}, {2 * LaneHalfWidth + 2, 30, 1});
    }

    /// A stretch of lane with a stripe down the middle so that speed can be felt.
    void LaneStretch(float from, float to) {
        Ground(root, {-LaneHalfWidth, from}, {LaneHalfWidth, to}, look.lane);
        // Stripes are 4 long and repeat every 10; the test keeps a whole stripe inside the stretch
        // so that none hangs over a gap. A stretch from 0 to 30 gets stripes at 2 to 6, 12 to 16
        // and 22 to 26.
        for (float z = from + 2; z + 4 < to; z += 10) {
            // A box 0.02 tall centred at 0.01 rests exactly on the lane, with its top just above
            // the surface.
            Block(root, "Stripe", {0, 0.01f, z + 2}, {0.6f, 0.02f, 4}, look.stripe, Decoration);
        }
    }

    // Walls each side in pieces, leaving an opening of NicheLength at each niche. With a first
    // niche at 20, a length of 6 and a spacing of 30, the wall would cover 0 to 20, then 26 to 50,
    // and so on. NicheSpacing has to be larger than NicheLength for the pieces to have a positive
    // length.
    void AddNiches() {
        const float wallX = LaneHalfWidth + 0.4f;
        for (const float side : Sides) {
            float from = 0;
            // The test leaves out a niche that would reach the finish. Both sides use the same Z
            // values, so the niches face each other in pairs.
            for (float z = FirstNiche; z + NicheLength < LaneLength; z += NicheSpacing) {
                Wall(root, {side * wallX, 0, from}, {side * wallX, 0, z}, WallHeight, {look.wall}, look.trim);
                AddNiche(side, z);
                from = z + NicheLength;
            }
            Wall(root, {side * wallX, 0, from}, {side * wallX, 0, LaneLength + FinishDepth + 16}, WallHeight,
                 {look.wall}, look.trim);
        }
        // The posts at a niche's mouth stand higher and wider than its walls, and between the camera and a player
        // who hides at the end of it.
        Common::MarkSeeThrough(root, {"Post"});
    }

    void AddNiche(float side, float z) {
        const float inner = LaneHalfWidth, outer = LaneHalfWidth + NicheDepth;
        // On the negative side the first corner has the larger X, so the corners reach Ground and
        // Wall in reversed order there.
        Ground(root, {side * inner, z}, {side * outer, z + NicheLength}, look.niche, 0.02f, 1);
        // Stands 0.4 behind the niche's floor and runs 0.4 past both ends, so that it closes the
        // corners with the side walls below.
        Wall(root, {side * (outer + 0.4f), 0, z - 0.4f}, {side * (outer + 0.4f), 0, z + NicheLength + 0.4f}, WallHeight,
             {look.wall}, look.trim);
        for (const float end : {z, z + NicheLength}) {
            Wall(root, {side * (inner + 0.4f), 0, end}, {side * (outer + 0.4f), 0, end}, WallHeight, {look.wall},
                 look.trim);
        }
        // The hide point, the signs and the zone share this centre. With an inner edge at 9 and a
        // depth of 4 it would lie at X 11 on one side and -11 on the other.
        const Vec3 middle{side * (inner + NicheDepth / 2), 0, z + NicheLength / 2};
        map->hidePoints.push_back(root.AddChild("HidePoint", middle).Add<HidePointForBot>());
        // High over the niche, so that they mark it from down the lane.
        auto& label = Label(root, "SafeLabel", middle + Axis::Up * 6.2f, "SAFE", 1.3f, Color::Hex(0x3dff8a));
        label.cullDistance = 90;
        auto& mark = Emblem(root, "SafeMark", middle + Axis::Up * 4.6f, Art::Icon("shield"), 1.3f);
        auto& view = Zone(root, "Niche", middle, {NicheDepth, WallHeight, NicheLength}).Add<NicheView>();
        view.side = side;
        view.signs = {label.object(), mark.object()};
    }

    void AddButtons() {
        struct Kind {
            ButtonOnMapType type;
            const char* name;
            const char* label;
            const char* icon;
            Color color;
        };
        // The order counts twice: each kind takes the spot with the same index in Buttons, and
        // map->buttons ends up in this order too.
        const Kind kinds[] = {{ButtonOnMapType::Summon67, "SummonButton", "SUMMON", "warning", Art::Hue::Orange},
                              {ButtonOnMapType::SummonAll67, "SummonAllButton", "SUMMON ALL", "wave", Art::Hue::Red},
                              {ButtonOnMapType::NukeAll, "NukeButton", "NUKE RIVALS", "attack", Art::Hue::Purple}};
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            const Kind& kind = kinds[i];
            const PadLook look{.color = kind.color,
                               .label = kind.label,
                               .icon = Art::Icon(kind.icon),
                               .diameter = 3.2f,
                               .labelHeight = 3};
            auto& button = Pad(root, kind.name, Buttons[i], look).root->Add<ButtonSummon67>();
            button.buttonType = kind.type;
            button.map = map;
            const PadLook offer{.color = Art::Hue::Purple,
                                .label = "UNLOCK",
                                .icon = Art::Icon("video"),
                                .diameter = 1.8f,
                                .labelHeight = 2};
            // The offer sits 3.2 nearer the start than its button. Their radii are 0.9 and 1.6, so
            // 0.7 of free ground remains between them and a player can step on one without
            // touching the other.
            Object& video = *Pad(root, std::string(kind.name) + "Video", Buttons[i] + Vec3{0, 0, -3.2f}, offer).root;
            // The button and its offer refer to each other, so both have to exist before the links
            // are set.
            video.Add<ButtonVideoPad>().button = button;
            button.videoOffer = video;
            map->buttons.push_back(button);
        }
    }

    void AddFinish() {
        Arch(root, {0, 0, LaneLength}, 180, 2 * LaneHalfWidth + 1, 8, "FINISH", Art::Hue::Red, "FINISH");
        // Lies 0.02 above the lane, which continues underneath; at the same height the two
        // surfaces would flicker through each other.
        Ground(root, {-LaneHalfWidth, LaneLength}, {LaneHalfWidth, LaneLength + FinishDepth},
               {.color = Colors::White, .pattern = Pattern::Checker, .patternSize = 2, .patternStrength = 0.9f}, 0.02f,
               1);
        Object& zone = Zone(root, "FinishLine", FinishSpot, {2 * LaneHalfWidth, 8, FinishDepth});
        zone.SetTag(Tags::FinishLine);
        zone.Add<Pavrel::FinishLine>();
        map->posFinishLine = root.AddChild("FinishPoint", FinishSpot);
        // Enemies have a start and an end of their own, separate from the player's spawn and the
        // finish point.
        map->posSpawnEnemy = root.AddChild("EnemySpawn", EnemyStart, Yaw(180));
        map->posFinishPoint = root.AddChild("EnemyEnd", EnemyFinish);
    }

    /// Fields beside the lane and around the start area, with props that stay outside the walls.
    void AddSurroundings() {
        const Scattering props{.kinds = look.props, .count = 36, .smallest = 1.4f, .largest = 2.6f};
        // The fields are darker than the start area's ground and lie 0.05 below zero, so the
        // course stands out from them and its ground wins where edges meet.
        const Material field{look.start.color.Darker(0.1f)};
        for (const float side : Sides) {
            // One unit beyond the niches' floor, which clears their back walls at 0.4. Multiplying
            // the further offsets by side makes the field grow outwards on both sides, and the
            // props keep another 4 away from the edge.
            const float edge = side * (LaneHalfWidth + NicheDepth + 1);
            Ground(root, {edge, 0}, {edge + side * 40, LaneLength + 40}, field, -0.05f);
            Scatter(root, {edge + side * 4, 0, 4}, {edge + side * 36, 0, LaneLength + 30}, props);
            Ground(root, {side * StartHalfWidth, -StartDepth - 30}, {side * (StartHalfWidth + 30), 0}, field, -0.05f);
            Scatter(root, {side * (StartHalfWidth + 4), 0, -StartDepth - 24}, {side * (StartHalfWidth + 26), 0, -2},
                    {.kinds = look.props, .count = 10, .smallest = 1.4f, .largest = 2.6f});
        }
        Ground(root, {-StartHalfWidth, -StartDepth - 30}, {StartHalfWidth, -StartDepth}, field, -0.05f);
        Scatter(root, {-StartHalfWidth, 0, -StartDepth - 26}, {StartHalfWidth, 0, -StartDepth - 6},
                {.kinds = look.props, .count = 10, .smallest = 1.4f, .largest = 2.6f});
    }

    // The surface is built from ground and barriers alone, so decoration such as the stripes does
    // not affect it. The bounds reach below the gaps' floors and stop at height 2.5, under the
    // tops of the arches. They are only as wide as the start area, so the niches must fit within
    // StartHalfWidth for bots to reach the hide points.
    void AddNavigation() {
        auto& settings = root.Add<NavSurface>().settings;
        settings.layers = LayerMask::Of(Art::Layers::Ground, Art::Layers::Barrier);
        settings.bounds = Bounds{{-StartHalfWidth, -GapDepth - 1, -StartDepth},
                                 {StartHalfWidth, 2.5f, LaneLength + FinishDepth + 16}};
    }

    // Not owned: the builder is a temporary that lives for one Build call, while what it adds
    // stays under the root.
    Object& root;
    CourseLook look;
    Ref<pz_MapController> map;
};

}  // namespace

void AddCourse(Object& root, WordType world) {
    CourseBuilder(root, world).Build();
}

std::vector<SceneRecord> WorldScenes() {
    std::vector<SceneRecord> scenes;
    for (const WordType world : {WordType::World2, WordType::World3}) {
        const int index = static_cast<int>(world);
        // The recipe captures the world by value because it is kept in the record and can run
        // after this loop has ended. The scene's index is the world's number plus 5, so a world
        // numbered 2 would get 7, while its name keeps the 2.
        scenes.push_back({.name = fmt::format("Scn_67pz {}", index),
                          .index = index + 5,
                          .recipe = [world](Scene& scene) { AddCourse(scene.Add("Course"), world); }});
    }
    return scenes;
}

}  // namespace Pavrel
