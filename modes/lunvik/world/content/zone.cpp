#include "art/layers.h"
#include "art/level/level.h"
#include "art/ui/hues.h"
#include "art/ui/theme.h"
#include "engine/ui/world_text.h"
#include "hub/kit/camera/occluder_fade.h"
#include "hub/kit/labels.h"
#include "modes/lunvik/world/boss/boss.h"
#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/map_manager.h"
#include "modes/lunvik/world/zibbits/spawner.h"
#include "modes/lunvik/world/zone/zone_steal.h"

namespace Lunvik {
namespace {

using namespace Art;
using namespace Layout;

/// Five bands of points, rarer ones deeper, each a little uneven so that the rows do not look planted.
void AddPointLists(Object& zone, SpawnZibbitManager& spawner) {
    for (int index = 0; const auto& band : PointBands) {
        Object& list = zone.AddChild(fmt::format("PointList{}", index++));
        auto& points = list.Add<ListPointSpawn>();
        for (int row = 0; row < band.rows; ++row) {
            const float z = band.rows == 1 ? band.nearZ : Lerp(band.nearZ, band.farZ, row / float(band.rows - 1));
            for (int column = 0; column < band.columns; ++column) {
                const float x =
                    Lerp(-PointSpread, PointSpread, (column + 0.5f) / float(band.columns)) + (row % 2 ? 2.5f : -2.5f);
                points._botPoints.push_back(list.AddChild(fmt::format("Point{}_{}", row, column), {x, FloorY, z}));
            }
        }
        spawner.listPointSpawns.emplace_back(points);
    }
}

void AddZoneDressing(Object& zone) {
    // The red carpet across the zone's mouth, and signs that say what lies past it.
    Level::Block(zone, "RedCarpet", {0, FloorY + 0.04f, CarpetZ}, {2 * HalfWidth - 2, 0.08f, 3},
                 {.color = Color::Hex(0xd8333f), .pattern = Pattern::Stripes}, Level::Decoration);
    constexpr float ArchWidth = 8.5f;  // metres
    // High enough for a rider on a tiger to pass under, and narrow, so that from where the player starts, on foot or
    // riding, its banner reads whole below the HUD's top row and between the counters and captions of its second.
    Object& arch =
        Level::Arch(zone, {0, FloorY, ZoneFront - 1}, 0, ArchWidth, 4.8f, "SHHH... GIANTS SLEEP", Color::Hex(0xd8333f));
    // Its back is bare: a player walking out comes up under the banner, which then stands under the HUD's top row.
    // The way out says it on the ground past the arch instead, below the middle of the screen as the player steps out.
    // A rider on a tiger sits as high as its banner: the camera behind him, passing under it, sees through it.
    arch.Add<Common::SeeThrough>();
    for (const auto& part : arch.children()) {
        if (part->name() != "Lettering") continue;
        if (Dot(part->forward(), Axis::Forward) > 0) {
            part->SetActive(false);
        } else {
            auto& fade = arch.Add<FadesNearTheEye>();
            fade.text = part->Find<WorldText>();
            fade.halfWidth = ArchWidth / 2;
        }
    }
    auto& madeIt = zone.AddChild("YouMadeIt", {0, FloorY + 0.05f, ZoneFront + 3}, Euler(90, 0, 0))
                       .Add<WorldText>("YOU MADE IT!", Theme::LabelStyle(2.6f, Hue::Yellow));
    madeIt.billboard = false;
    madeIt.box = {8, 3};
    // Drawn long, as road markings are, so that it reads from the low camera behind the player.
    madeIt.transform().SetLocalScale({1, 3, 1});
    // The two inside the mouth are for those going in: once past them, a camera behind the player comes up close
    // to them, low at the screen's side under the controls, and their letters fade.
    for (const auto& [x, text, color] : {std::tuple{-20.0f, "Every grab makes a noise ring", Hue::Yellow},
                                         std::tuple{20.0f, "Heavy zibbits slow you down", Hue::Orange}}) {
        constexpr float SignHalfWidth = 2.5f, Near = 4, Far = 8;  // metres
        auto& lettering = Level::Sign(zone, {x, FloorY, -6}, 0, text, color);
        auto& fade = lettering.object().Add<FadesNearTheEye>();
        fade.text = lettering;
        fade.halfWidth = SignHalfWidth;
        fade.near = Near;
        fade.far = Far;
        // From the zone's mouth, before they fade, they stand low at the screen's side where the controls lie.
        Common::LabelLayout::GivesWay(lettering);
    }
    Level::Sign(zone, {0, FloorY, -62}, 0, "Rarer zibbits sleep deeper in", Hue::Purple);
    Level::Scatter(zone, {-HalfWidth + 3, FloorY, Back + 3}, {HalfWidth - 3, FloorY, -8},
                   {.kinds = {"rock", "crystal", "toadstool", "bush"}, .count = 22, .smallest = 0.7f, .largest = 1.2f});
}

}  // namespace

void AddZone(Object& map, GameControllerZibbit& controller) {
    auto& mapManager = *controller._mapManager;
    Object& zone = Level::Zone(map, "ZoneSteal", {0, FloorY, (ZoneBack + ZoneFront) / 2},
                               {2 * HalfWidth, ZoneHeight, ZoneFront - ZoneBack});
    auto& steal = zone.Add<ZoneSteal>();
    steal.boxCollider = zone.Find<Collider>();
    mapManager.zoneSteal = steal;
    mapManager.RedCarpet = map.AddChild("RedCarpetMark", {0, FloorY, CarpetZ});
    mapManager.bossZone = {{-BossZoneHalfWidth, FloorY - 1, BossZoneBack},
                           {BossZoneHalfWidth, FloorY + 1, BossZoneFront}};

    Object& spawnerRoot = map.AddChild("SpawnZibbitManager");
    auto& spawner = spawnerRoot.Add<SpawnZibbitManager>();
    spawner.parentZibbit = spawnerRoot.AddChild("Zibbits");
    AddPointLists(spawnerRoot, spawner);
    mapManager.spawnZibbitManager = spawner;

    auto& bosses = map.AddChild("SpawnBossManager").Add<SpawnBossManager>();
    for (int look = 0; look < 4; ++look) bosses.listBoss.push_back(BossTemplate(look));
    bosses.bossLayer = Layers::Rival;
    mapManager.spawnBossManager = bosses;
    AddZoneDressing(map);
}

}  // namespace Lunvik
