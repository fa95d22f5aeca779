#include <set>

#include "art/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/data/tables.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/mode.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/rivals/agent_node.h"
#include "modes/glastor/rivals/boss.h"
#include "modes/glastor/world/check_point.h"
#include "modes/glastor/world/obstacles.h"
#include "modes/glastor/world/props.h"
#include "modes/glastor/world/spline_follower.h"
#include "modes/glastor/world/zones.h"
#include "tests/modes/mode_test.h"

namespace Glastor {
namespace {

class CourseTest : public Common::ModeTest {};

// The controller relies on each chapter's checkpoints running 0 to n - 1 over all of its maps, the saved index being
// a place in that list; a map without a kill volume would let a fall go on for ever.
TEST_F(CourseTest, EveryChapterHasCheckpointsInOrderOneFinishAndAFloorToFallOnto) {
    Open(RuskelMode());  // the base scene, without a chapter: the maps are loaded here one chapter at a time
    Scenes::SetCatalogue(ChapterScenes());
    const ChapterData chapters = ChapterData::Load();
    for (const auto& [chapter, unit] : chapters.chapters) {
        SCOPED_TRACE(EnumName(chapter));
        std::vector<Ref<Scene>> maps;
        for (const auto& name : unit.maps) {
            const SceneOperation load = Scenes::Load(name, LoadMode::Additive);
            RunFrames(2);
            ASSERT_TRUE(load.Succeeded()) << name;
            maps.push_back(load.scene());
        }
        std::vector<int> ids;
        for (const auto& point : Scenes::FindAll<checkPoint>()) ids.push_back(point->ID);
        std::ranges::sort(ids);
        ASSERT_FALSE(ids.empty());
        for (int i = 0; i < std::ssize(ids); ++i) EXPECT_EQ(ids[i], i);
        // A flag reads what the progress bar says once the player reaches it: "n/total" at the flag of index n.
        for (const auto& point : Scenes::FindAll<checkPoint>()) {
            const Ref<Object> number = point->object().FindChild("Number");
            ASSERT_TRUE(number);
            EXPECT_EQ(number->Get<WorldText>().text(),
                      point->ID == 0 ? std::string("START") : fmt::format("CHECKPOINT {}", point->ID));
        }
        EXPECT_EQ(Scenes::FindAll<EndGame>().size() + Scenes::FindAll<Fence>().size(), 1u);
        std::size_t killVolumes = 0;
        for (const auto& hazard : Scenes::FindAll<trap>()) killVolumes += hazard->object().name() == "KillVolume";
        EXPECT_EQ(killVolumes, unit.maps.size());
        std::size_t allySpawns = 0, listed = 0;
        for (const auto& point : Scenes::FindAll<checkPoint>()) allySpawns += point->SpawnPoint.size();
        for (const auto& list : Scenes::FindAll<SpawnPointManager>()) listed += list->GetSpawnPoints().size();
        EXPECT_EQ(Scenes::FindAll<SpawnPointManager>().size(), unit.maps.size());
        EXPECT_EQ(listed, allySpawns) << "each map lists the places of its allies";
        // A fall off any part of the way is caught under it, from one end of the chapter to the other.
        auto catches = Scenes::FindAll<FallCatch>();
        std::ranges::sort(catches, {}, [](const auto& each) { return each->from; });
        ASSERT_FALSE(catches.empty());
        for (std::size_t i = 1; i < catches.size(); ++i)
            EXPECT_NEAR(catches[i]->from, catches[i - 1]->to, 1e-3f) << "no hole at " << catches[i]->from;
        float firstFlag = Infinity;
        for (const auto& point : Scenes::FindAll<checkPoint>())
            firstFlag = std::min(firstFlag, point->transform().position().z);
        EXPECT_LT(catches.front()->from, firstFlag - 10) << "behind the start";
        // The bots wait for their start on the way, ahead of the flag where the player stands, and go on from there
        // further ahead rather than back past the player towards the camera.
        for (const auto& node : Scenes::FindAll<AgentNode>()) {
            if (!node->isStartNode) continue;
            const Vec3 at = node->transform().position();
            SCOPED_TRACE(fmt::format("the start of stretch {} at {:.1f}", node->nodeCheckpointID, at.z));
            for (const auto& point : Scenes::FindAll<checkPoint>()) {
                if (point->ID == node->nodeCheckpointID)
                    EXPECT_GE(at.z - point->transform().position().z, 2) << "ahead of the flag";
            }
            EXPECT_TRUE(Physics::Raycast(at + Axis::Up, Axis::Down, 1.5f, LayerMask::Of(Art::Layers::Ground)))
                << "on the way";
            for (const auto& way : node->connections) {
                if (way.destinationNode) EXPECT_GT(way.destinationNode->transform().position().z, at.z);
            }
        }
        for (const auto& map : maps) Scenes::Unload(map);
        RunFrames(2);
    }
}

// Bosses aim at the player's aim point, so it must lie inside the body that their shots are cast against: from below,
// level with it and from above.
// The coaster's car runs a smooth curve through every point of its track at an even pace, and says once that it has
// arrived, exactly at the last point.
TEST_F(CourseTest, TheCoasterCarRunsACurveThroughItsPointsAndEndsOnce) {
    const std::vector<Vec3> through{{0, 0, 0}, {0, 4, 6}, {0, 5, 12}, {0, 0, 18}};
    const auto curve = SplineFollower::Curve(through, 12);
    ASSERT_EQ(curve.size(), 37u);
    for (std::size_t i = 0; i < through.size(); ++i) EXPECT_TRUE(IsNear(curve[i * 12], through[i])) << i;
    EXPECT_GT(curve[18].y, 4.5f) << "it bends between the points rather than cutting across";

    Object& car = NewObject("Car");
    auto& follower = car.Add<SplineFollower>();
    follower.points = {through.begin() + 1, through.end()};
    follower.speed = 10;
    int ended = 0;
    follower.onEnded.Add(&owner, [&ended] { ++ended; });
    follower.Play();
    Vec3 last = car.position();
    float longest = 0;
    for (int frame = 0; frame < 600 && ended == 0; ++frame) {
        RunFrames();
        longest = std::max(longest, Distance(car.position(), last));
        last = car.position();
    }
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(IsNear(car.position(), through.back()));
    EXPECT_LE(longest, 10.0f / 60 + 1e-3f) << "never faster than its speed";
    RunSeconds(1);
    EXPECT_EQ(ended, 1);
}

TEST_F(CourseTest, AShotAtThePlayersAimPointHitsTheBody) {
    Open(RuskelMode());
    const auto player = ThePlayer();
    ASSERT_TRUE(player);
    const Vec3 feet = player->transform().position();
    Build([&] {
        Scenes::Current().Add("Floor", feet + Vec3{0, -0.5f, 0}).Add<BoxCollider>(Vec3{40, 1, 40});
        player->object().SetActive(true);  // as a chapter's start leaves it
    });
    RunFrames(30);
    for (const float muzzleHeight : {0.5f, 2.2f, 4.0f}) {
        SCOPED_TRACE(muzzleHeight);
        const int before = player->PlayerHealth->healthCur;
        const Vec3 from = player->transform().position() + Vec3{0, muzzleHeight, -6};
        const auto shot = Game().Pooling.InstantiateBallShot(from);
        ASSERT_TRUE(shot);
        shot->Shot(Normalized(player->pointLookAt->position() - from), Tags::Player);
        RunFrames(60);
        EXPECT_EQ(player->PlayerHealth->healthCur, before - 1);
        EXPECT_FALSE(shot->object().IsActive()) << "a shot that hit goes back to its pool";
    }
}

// A moving texture: each frame for a tenth of a second, in order, and round again.
TEST_F(CourseTest, AnAnimatedSurfaceShowsEachTextureInTurnAndWraps) {
    Object& sign = NewObject("Sign");
    auto& surface = sign.Add<MeshRenderer>();
    auto& animation = sign.Add<AimationSprite>();
    animation._material = surface;
    animation._sprites = {MakeTexture(1, 1), MakeTexture(1, 1), MakeTexture(1, 1)};
    std::vector<SharedTexture> shown;
    for (int step = 0; step < 4; ++step) {
        RunFrames();
        shown.push_back(surface.material().texture);
        RunSeconds(0.1f);
    }
    EXPECT_EQ(shown, (std::vector<SharedTexture>{animation._sprites[0], animation._sprites[1], animation._sprites[2],
                                                 animation._sprites[0]}));
}

}  // namespace
}  // namespace Glastor
