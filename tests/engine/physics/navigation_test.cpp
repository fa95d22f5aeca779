/*
 * Bakes navigation meshes from blocks, sends agents across them and checks paths, links, ground
 * height and what happens when scenes load or unload. The usual order is to place blocks, bake,
 * create an agent and give it a destination, since what is to be in the mesh must stand before the
 * bake. Frames then move the agent, and hasPath turns false on arrival. Mesh edges lie about 0.5
 * from walls and drops, which explains expected values such as 9.5 in front of a wall at 10.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/scene/scene_loading.h"
#include "tests/engine/physics/playground.h"

namespace Engine {
namespace {

class NavigationTest : public Playground {
protected:
    static void Yard() { Block({-30, -1, -30}, {30, 0, 30}); }
    static NavSurface& Bake() { return NewObject("Navigation").Add<NavSurface>(); }

    static NavAgent& Agent(Vec3 position) {
        auto& agent = NewObject("Agent", position).Add<NavAgent>();
        // These two values set the timing in the tests that keep them: 10 / 40 = 0.25 s to reach
        // full speed.
        agent.speed = 10;
        agent.acceleration = 40;
        return agent;
    }

    /// Two islands, the far one higher, joined by a link from (0, 0, 4) to (0, 3, 31).
    static void Islands(bool bidirectional) {
        Block({-5, -1, -5}, {5, 0, 5});
        Block({-5, 2, 30}, {5, 3, 40});
        NewObject("Link").Add<NavLink>(Vec3{0, 0, 4}, Vec3{0, 3, 31}, bidirectional);
        Bake();
    }
};

TEST_F(NavigationTest, TheBakeTakesStaticSolidsOnly) {
    Yard();
    Block({-5, 0, -5}, {5, 8, 5}, "House");
    Block({10, 0, -30}, {10.05f, 3, 0}, "Thin wall");
    // The trigger, the ignored block and the one with a Body must leave no hole in the mesh; the
    // three open points checked below lie inside their outlines.
    Block({-20, 0, -20}, {-15, 3, -15}).SetTrigger();
    Block({-20, 0, 15}, {-15, 3, 20}).object().Add<NavIgnore>();
    Block({15, 0, 15}, {20, 3, 20}).object().Add<Body>().SetKinematic();
    Bake();

    // The house reaches 5 to each side, so the nearest mesh is about 5.5 away, outside the radius
    // of 4.
    EXPECT_FALSE(Navigation::NearestPoint({0, 0, 0}, 4)) << "no floor inside a solid";
    EXPECT_TRUE(IsNear(*Navigation::NearestPoint({4, 0, 0}, 3), {5.5f, 0, 0}, 0.3f));
    EXPECT_TRUE(IsNear(*Navigation::NearestPoint({0, 1, 8}, 2), {0, 0, 8}));
    for (const Vec3& open : {Vec3{-17, 0, -17}, Vec3{-17, 0, 17}, Vec3{17, 0, 17}}) {
        EXPECT_TRUE(Navigation::NearestPoint(open, 0.1f)) << open.x;
    }
    EXPECT_NEAR(Navigation::Raycast({7, 0, -9}, {20, 0, -9})->x, 9.5f, 0.3f);
    // The thin wall ends at z = 0, so nothing stands in this ray's way, and an empty result means
    // a clear line.
    EXPECT_FALSE(Navigation::Raycast({7, 0, 9}, {20, 0, 9}));
    // The straight line is blocked, but there is a way round the wall's end at z = 0.
    EXPECT_TRUE(Navigation::CanReach({7, 0, -9}, {20, 0, -9}));
    EXPECT_FALSE(Navigation::CanReach({7, 0, -9}, {0, 8, 0}));
}

TEST_F(NavigationTest, WalksRoundWallsAndUpRampsOnTheTrueGround) {
    Yard();
    Block({-30, 0, -10}, {8, 3, -9});
    Ramp({0, 0, 0}, 30, 8);
    Block({-5, 3, 8 * std::cos(Radians(30))}, {5, 4, 20});
    Bake();
    auto& agent = Agent({0, 0.4f, -20});
    ASSERT_TRUE(agent.SetDestination({0, 4, 15}));
    // The wall leaves a gap beyond x = 8, so the way bends round its end and is about 40 long,
    // against some 35 in a straight line.
    EXPECT_NEAR(agent.remainingDistance(), 40, 1);
    for (int i = 0; i < 400 && agent.hasPath(); ++i) {
        const float before = agent.remainingDistance();
        RunFrames();
        // The distance must shrink in each frame, which rules out stalls and turning back, at the
        // corner as well as on the ramp.
        ASSERT_LT(agent.remainingDistance(), before);
        const auto ground = Physics::Raycast(agent.transform().position() + Axis::Up, Axis::Down);
        // The ray starts 1 above the feet, so a distance of 1 means that they are on the real
        // surface, even on the slope, where a coarse mesh could lie above or below it.
        ASSERT_NEAR(ground->distance, 1, 0.01f) << agent.transform().position().z;
    }
    EXPECT_TRUE(IsNear(agent.transform().position(), {0, 4, 15}));
    EXPECT_EQ(agent.velocity(), Vec3{});
    // The last leg runs from the wall's end near x = 8.5 back to x = 0, about 20 degrees off Z, so
    // the agent does not face straight ahead.
    EXPECT_LT(Angle(agent.transform().forward(), Axis::Forward), 25);
}

TEST_F(NavigationTest, TopSpeedNeitherOvershootsNorMissesTriggers) {
    struct Counter final : Component {
        void OnTriggerEnter(Collider&) override { ++enters; }
        int enters = 0;
    };
    Block({-10, -1, -5}, {10, 0, 1000});
    auto& gate = Block({-10, 0, 500}, {10, 3, 500.1f}).SetTrigger().object().Add<Counter>();
    Bake();
    auto& agent = Agent({});
    agent.object().Add<SphereCollider>();
    // At 700 m/s a frame covers more than 11 m, while the gate is 0.1 thick: looking just at the
    // positions after each frame would miss it.
    agent.speed = 700;
    agent.acceleration = 999;
    agent.stoppingDistance = 3;
    for (const bool braking : {true, false}) {
        agent.Warp({});
        agent.autoBraking = braking;
        for (int i = 0; i < 150; ++i) {
            // The destination is set anew in each frame, so a repeated request must not upset
            // speed or stopping.
            agent.SetDestination({0, 0, 900});
            RunFrames();
            // The agent has to halt 3 short of 900, and may not pass that point even for one
            // frame, with or without braking.
            ASSERT_LT(agent.transform().position().z, 897.01f);
        }
        EXPECT_TRUE(IsNear(agent.transform().position(), {0, 0, 897}, 0.01f));
        EXPECT_LE(agent.remainingDistance(), 3);
        EXPECT_EQ(agent.velocity(), Vec3{});
    }
    // One entry for each run towards the goal. The warp back to the start passes the gate without
    // counting.
    EXPECT_EQ(gate.enters, 2);
}

TEST_F(NavigationTest, StoppingClearingAndDrifting) {
    Yard();
    Bake();
    auto& agent = Agent({});
    agent.Stop();
    agent.SetDestination({20, 0, 0});
    RunFrames(30);
    // A stopped agent accepts a destination and keeps the path, but does not set off until Resume.
    EXPECT_NEAR(agent.remainingDistance(), 20, 1e-3f);
    agent.Resume();
    RunFrames(30);
    EXPECT_TRUE(IsNear(agent.velocity(), {10, 0, 0}));

    agent.ResetPath();
    const Vec3 halted = agent.transform().position();
    RunFrames(10);
    EXPECT_EQ(agent.transform().position(), halted);
    // Without a path the velocity runs down at the acceleration of 40: from 20 that takes 0.5 s
    // and 20 * 20 / (2 * 40) = 5 m.
    agent.SetVelocity({0, 0, 20});
    RunFrames(60);
    EXPECT_TRUE(IsNear(agent.transform().position(), halted + Vec3{0, 0, 5}, 0.2f));

    EXPECT_TRUE(agent.SetDestination({45, 0, 0})) << "it goes as near as it can";
    // The goal lies outside the yard, whose floor ends at 30, so the destination moves to the mesh
    // edge at about 29.5.
    EXPECT_NEAR(agent.destination().x, 29.5f, 0.3f);
    // A failed warp leaves the agent off the mesh, which is why the following SetDestination fails
    // too.
    EXPECT_FALSE(agent.Warp({200, 0, 0}));
    EXPECT_FALSE(agent.IsOnMesh() || agent.SetDestination({}));
}

TEST_F(NavigationTest, WritingTheTransformMovesItButKeepsItOnTheMesh) {
    Yard();
    Block({-30, 0, 5}, {30, 3, 6});
    Bake();
    auto& agent = Agent({});
    RunFrames();
    for (float z = 0; z < 13; z += 0.5f) {
        // The written positions go on through the wall, up to z = 12.5, but the agent is held at
        // the near edge of the mesh.
        agent.transform().SetPosition({0, 0, z});
        RunFrames();
    }
    EXPECT_TRUE(IsNear(agent.transform().position(), {0, 0, 4.5f}, 0.3f));
    RunFrames(2);

    agent.SetDestination({-20, 0, 20});
    // This write lands well beyond the wall and is accepted: the remaining way is the 20 m from
    // there to the goal, measured before a frame has run.
    agent.transform().SetPosition({0, 1, 20});
    EXPECT_NEAR(agent.remainingDistance(), 20, 1e-3f);
    RunSeconds(3);
    EXPECT_TRUE(IsNear(agent.transform().position(), {-20, 0, 20}));
}

TEST_F(NavigationTest, StandsOnTheGroundAsItIsNowNotAsItWasBaked) {
    Yard();
    Bake();
    const auto heightAt = [](float x, float z) { return Navigation::NearestPoint({x, 0, z}, 1)->y; };
    EXPECT_NEAR(heightAt(2, 2), 0, 1e-5f);

    // A mat laid after the bake, turned so that its top is level but its sides are not along the axes.
    auto& mat = Block({-2, 0, -2}, {2, 0.3f, 2}, "Mat");
    mat.transform().SetRotation(Euler(0, 30, 0));
    mat.transform().SetPosition({2, 0.15f, 2});
    EXPECT_NEAR(heightAt(2, 2), 0.3f, 1e-5f) << "a new solid is stood on";
    // This point is about 1.6 from the mat's centre and so on it however it is turned, whereas the
    // next one, 3 away, is past even its corners.
    EXPECT_NEAR(heightAt(3.5f, 2.5f), 0.3f, 1e-5f);
    EXPECT_NEAR(heightAt(2, 5), 0, 1e-5f);

    mat.transform().SetPosition({12, 0.15f, 2});
    RunFrames();
    EXPECT_NEAR(heightAt(2, 2), 0, 1e-5f) << "one that has gone is not";
    EXPECT_NEAR(heightAt(12, 2), 0.3f, 1e-5f);
    mat.SetEnabled(false);
    // Switching the collider off counts at once, without a frame in between.
    EXPECT_NEAR(heightAt(12, 2), 0, 1e-5f);
    mat.SetEnabled(true);
    mat.transform().SetRotation(Euler(10, 30, 0));
    // Above the centre the tilted top is at 0.15 + 0.15 / cos(10), or about 0.302.
    EXPECT_NEAR(heightAt(12, 2), 0.3f, 0.05f) << "a tilted top is met where the drop meets it";

    auto& agent = Agent({12, 0, -6});
    agent.SetDestination({12, 0, 2});
    RunSeconds(2);
    EXPECT_NEAR(agent.transform().position().y, heightAt(12, 2), 1e-5f);
}

TEST_F(NavigationTest, CrossesALinkAloneAndOnlyTheWayItLeads) {
    Islands(false);
    auto& agent = Agent({3, 0, -3});
    agent.SetDestination({3, 3, 38});
    RunSeconds(2);
    // The link starts about 7.6 m away and is some 27 m long, so after two seconds at 10 m/s the
    // agent is on its way across.
    ASSERT_TRUE(agent.IsOnLink());
    RunSeconds(4);
    EXPECT_TRUE(IsNear(agent.transform().position(), {3, 3, 38}));
    EXPECT_FALSE(Navigation::CanReach({3, 3, 38}, {}));
}

TEST_F(NavigationTest, HaltsOnALinkUntilItIsCarriedOver) {
    Islands(true);
    auto& agent = Agent({3, 3, 38});
    agent.autoTraverseLinks = false;
    agent.SetDestination({3, 0, -3});
    RunSeconds(4);
    ASSERT_TRUE(agent.IsOnLink());
    EXPECT_TRUE(IsNear(agent.transform().position(), {0, 3, 31}));
    // The agent came from the far island, so the link is reported in its direction of travel and
    // ends at the near one.
    EXPECT_TRUE(IsNear(agent.currentLink()->end, {0, 0, 4}));

    // Between arriving at the link and CompleteLink the position belongs to the caller: the agent
    // must not pull itself back to the mesh, even in mid-air.
    agent.transform().SetPosition({0, 9, 17});
    agent.SetDestination({-3, 0, -3});
    RunFrames(5);
    // The new destination is accepted on the link but stays pending; CompleteLink puts the agent
    // down at the far end and lets the path begin there.
    EXPECT_TRUE(agent.pathPending());
    EXPECT_GT(agent.remainingDistance(), 20);
    EXPECT_EQ(agent.transform().position(), (Vec3{0, 9, 17}));
    agent.CompleteLink();
    EXPECT_FALSE(agent.IsOnLink() || agent.pathPending());
    RunSeconds(2);
    EXPECT_TRUE(IsNear(agent.transform().position(), {-3, 0, -3}));
}

TEST_F(NavigationTest, MeshesComeAndGoWithTheirScenes) {
    struct Eager final : Component {
        // Succeeds although the recipe adds the agent, the surface and the floor after this
        // component, so the mesh has to be ready before the scene's components wake.
        void OnWake() override { accepted = object().Get<NavAgent>().SetDestination({9, 0, 9}); }
        bool accepted = false;
    };
    Scenes::SetCatalogue({{.name = "Map", .recipe = [](Scene& scene) {
                               scene.Add("Eager").Add<Eager>().object().Add<NavAgent>();
                               scene.Add("Navigation").Add<NavSurface>();
                               scene.Add("Floor").Add<BoxCollider>(Vec3{40, 1, 40}, Vec3{0, -0.5f, 0});
                           }}});
    // Made before there is a mesh, and outside the scene that brings one. It must join the mesh
    // when the scene loads and lose it, along with its path, when the scene goes.
    auto& survivor = Agent({});
    EXPECT_FALSE(survivor.IsOnMesh());
    const auto load = Scenes::Load("Map", LoadMode::Additive);
    RunFrames(2);
    EXPECT_TRUE(Scenes::Find<Eager>()->accepted);
    EXPECT_TRUE(survivor.SetDestination({15, 0, 0}));

    // Baking again replaces the mesh under a moving agent, whose path has to survive that.
    Scenes::Find<NavSurface>()->Bake();
    RunFrames(2);
    EXPECT_TRUE(survivor.hasPath());

    Scenes::Unload(load.scene());
    RunFrames(2);
    EXPECT_FALSE(survivor.IsOnMesh() || survivor.hasPath() || Navigation::NearestPoint({}, 50));
}

TEST_F(NavigationTest, WalksCloseAlongWallsAndRoundTheirCornersWhereverTheBlocksStand) {
    // Close against a wall the way runs along the very edge of the mesh, where polygons meet in slivers.
    RandomStream random(5);
    Block({-64, -1, -64}, {64, 0, 64});
    std::vector<Bounds> blocks;
    for (float x = -56; x <= 56; x += 14) {
        for (float z = -56; z <= 56; z += 14) {
            const Vec3 min{x + random.Range(-2.0f, 2.0f), 0, z + random.Range(-2.0f, 2.0f)};
            blocks.push_back({min, min + Vec3{random.Range(2.0f, 8.0f), 8, random.Range(2.0f, 8.0f)}});
            Block(blocks.back().min, blocks.back().max);
        }
    }
    Bake();
    for (const Bounds& block : blocks) {
        for (int corner = 0; corner < 4; ++corner) {
            // The two bits of corner choose the side on X and on Z: 0 is the min corner, 3 the max
            // corner. out points away from the block.
            const Vec3 out{corner % 2 ? 1.0f : -1.0f, 0, corner / 2 ? 1.0f : -1.0f};
            const Vec3 at{corner % 2 ? block.max.x : block.min.x, 0, corner / 2 ? block.max.z : block.min.z};
            // From one side of the corner round to the other, both ways.
            const Vec3 alongX = at + Vec3{-out.x * 1.5f, 0, out.z * 0.2f},
                       alongZ = at + Vec3{out.x * 0.2f, 0, -out.z * 1.5f};
            for (const auto& [from, to] : {std::pair{alongX, alongZ}, std::pair{alongZ, alongX}}) {
                const auto start = Navigation::NearestPoint(from, 1), goal = Navigation::NearestPoint(to, 1);
                // Blocks in the last row can reach 56 + 2 + 8 = 66, past the end of the ground at
                // 64, so some corners have no mesh around them.
                if (!start || !goal || !Navigation::CanReach(*start, *goal)) continue;  // a neighbour stands close
                auto& agent = Agent(*start);
                ASSERT_TRUE(agent.SetDestination(*goal));
                for (int i = 0; i < 300 && agent.hasPath(); ++i) RunFrames();
                EXPECT_TRUE(IsNear(agent.transform().position(), *goal, 0.01f)) << "round " << at.x << ", " << at.z;
                agent.object().Destroy();
                // Destroy is deferred, so a frame has to run before the agent is gone and the next
                // one sets out.
                RunFrames();
            }
        }
    }
}

TEST_F(NavigationTest, FindsEveryGoalOnALongClutteredMap) {
    RandomStream random(11);
    Block({-75, -1, 0}, {75, 0, 1000});
    for (int i = 0; i < 2000; ++i) {
        Object& prop = NewObject("Prop", {random.Range(-75.0f, 75.0f), 0, random.Range(0.0f, 1000.0f)});
        prop.SetRotation(Yaw(random.Range(0.0f, 90.0f)));
        // Centred on the ground, the props rise 6 above it, so the check at height 1 below would
        // notice an agent inside one.
        prop.Add<BoxCollider>(Vec3{random.Range(0.2f, 4.0f), 12, random.Range(0.2f, 4.0f)});
    }
    Bake();
    auto& agent = Agent(*Navigation::NearestPoint({0, 0, 10}, 5));
    agent.speed = 60;
    agent.acceleration = 200;
    for (int trip = 0; trip < 20; ++trip) {
        const Vec3 goal = *Navigation::NearestPoint({random.Range(-70.0f, 70.0f), 0, random.Range(5.0f, 995.0f)}, 5);
        const float straight = Distance(goal, agent.transform().position());
        ASSERT_TRUE(agent.SetDestination(goal));
        // Allows a small detour: for 400 m in a straight line the path must stay under 465.
        EXPECT_LT(agent.remainingDistance(), straight * 1.15f + 5);
        // 1500 frames at 60 m/s are enough for about 1500 m, more than the length of the map, so a
        // trip that runs out of frames has gone wrong.
        for (int i = 0; i < 1500 && agent.hasPath(); ++i) {
            RunFrames();
            ASSERT_FALSE(Physics::CheckSphere(agent.transform().position() + Axis::Up, 0.01f));
        }
        ASSERT_TRUE(IsNear(agent.transform().position(), goal, 0.01f));
    }
}

}  // namespace
}  // namespace Engine
