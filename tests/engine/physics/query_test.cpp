/*
 * Asks the physics queries for casts, overlaps, checks and layer masks whose answers are worked
 * out by hand or by a formula, and compares the two. Each test places its colliders through the
 * Playground fixture and queries at once, with no frame run in between, so a query has to see a
 * collider as it stands at that moment. Named layers are tested here too, since a mask built from
 * names feeds the same queries.
 */
#include "tests/engine/physics/playground.h"

namespace Engine {
namespace {

using QueryTest = Playground;

const std::vector<Vec3> WedgeCorners{{-1, 0, 0}, {1, 0, 0}, {-1, 0, 2}, {1, 0, 2}, {-1, 2, 2}, {1, 2, 2}};
// Three indices make a triangle. In order they give two each for the slope, the bottom and the
// upright back, then one for each end, which closes the wedge.
const std::vector<std::uint32_t> WedgeFaces{0, 1, 5, 0, 5, 4, 0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 0, 2, 4, 1, 3, 5};

TEST_F(QueryTest, CastsHitEveryShapeWhereItIs) {
    Object& scaled = NewObject("Box", {0, 0, 0});
    scaled.SetLocalScale({2, 4, 2});
    scaled.Add<BoxCollider>();
    NewObject("Sphere", {10, 0, 0}).Add<SphereCollider>(1.5f);
    NewObject("Capsule", {20, 0, 0}).Add<CapsuleCollider>(0.5f, 6.0f);
    NewObject("Wedge", {30, 0, -1}).Add<MeshCollider>(WedgeCorners, WedgeFaces);
    NewObject("Sheet", {40, 0, -1}).Add<MeshCollider>(WedgeCorners, std::vector<std::uint32_t>{0, 1, 5, 0, 5, 4});

    // The slope climbs from y = 0 to y = 2 as z goes from 0 to 2, so its outward normal leans up
    // and back. With the object at z = -1, the middle of the slope is at (x, 1, 0).
    const Vec3 slope = Normalized(Vec3{0, 1, -1});
    const std::pair<Vec3, Vec3> cases[]{{{0, 2, 0}, Axis::Up},
                                        {{10, 1.5f, 0}, Axis::Up},
                                        {{20, 3, 0}, Axis::Up},
                                        {{30, 1, 0}, slope},
                                        {{40, 1, 0}, slope}};
    for (const auto& [point, normal] : cases) {
        for (const float radius : {0.0f, 0.5f}) {
            // The direction has length 3 on purpose, because the distance must come back in metres
            // whatever that length is. The centre of the sphere stops one radius short of the
            // surface, so radius 0.5 gives 7.5 and radius 0 gives the 8 of a plain ray.
            const auto hit = Physics::SphereCast(point + normal * 8.0f, radius, -normal * 3.0f);
            ASSERT_TRUE(hit) << point.x;
            EXPECT_TRUE(IsNear(hit->point, point));
            EXPECT_TRUE(IsNear(hit->normal, normal));
            EXPECT_NEAR(hit->distance, 8 - radius, 1e-3f);
        }
        EXPECT_FALSE(Physics::Raycast(point + normal * 8.0f, -normal, 7.9f));
    }
    // At this spot the slope is 1.5 m high, and no face comes within 0.1 m of the centre, so it
    // can be found by lying inside and in no other way. The sheet has the slope's two triangles
    // alone and encloses nothing.
    EXPECT_TRUE(Physics::CheckSphere({30, 0.3f, 0.5f}, 0.1f)) << "a closed mesh is solid";
    EXPECT_FALSE(Physics::CheckSphere({40, 0.3f, 0.5f}, 0.1f));
}

TEST_F(QueryTest, RaysAgreeWithTheSlabFormulaOnTurnedBoxes) {
    RandomStream random(7);
    auto& box = NewObject("Box", {700, 20, -300}).Add<BoxCollider>();
    for (int i = 0; i < 3000; ++i) {
        const Vec3 half{random.Range(0.05f, 40.0f), random.Range(0.05f, 2.0f), random.Range(0.05f, 10.0f)};
        box.SetSize(half * 2.0f);
        box.transform().SetRotation(i % 2 ? Euler(random.InsideUnitSphere() * 180.0f) : Quat{});
        const Vec3 from = random.OnUnitSphere() * 60.0f;
        // Aims at a point in an ellipsoid up to twice the size of the box, so that some rays hit
        // and some miss.
        const Vec3 direction = Normalized(random.InsideUnitSphere() * half * 2.0f - from);
        const Vec3 a = (-half - from) / direction, b = (half - from) / direction;
        const Vec3 near = glm::min(a, b), far = glm::max(a, b);
        // Worked in the box's own space, where its sides lie along the axes. The ray is inside
        // once it has passed the last of its three entries and until the first of its exits, so it
        // hits when enter < leave.
        const float enter = std::max({near.x, near.y, near.z}), leave = std::min({far.x, far.y, far.z});
        // Near an edge or corner the two distances almost meet, and rounding could settle it
        // either way.
        if (std::abs(enter - leave) < 0.1f) continue;
        const auto hit =
            Physics::Raycast(box.transform().TransformPoint(from), box.transform().TransformDirection(direction));
        ASSERT_EQ(hit.has_value(), enter < leave) << i;
        if (hit) ASSERT_NEAR(hit->distance, enter, 0.05f) << i;
    }
}

TEST_F(QueryTest, MasksTriggersAndTheColliderThatACastStartsIn) {
    Block({-1, -1, -1}, {1, 1, 1}, "Around");
    auto& trigger = Block({-1, -1, 3}, {1, 1, 4}).SetTrigger();
    auto& near = Block({-1, -1, 5}, {1, 1, 6});
    auto& far = Block({-1, -1, 7}, {1, 1, 8});
    far.object().SetLayer(3);

    EXPECT_EQ(Physics::Raycast({}, Axis::Forward)->collider.Get(), &trigger);
    // The sphere reaches from z = -1.7 to -0.7 and so already touches "Around", whose face is at z
    // = -1, though its centre is outside. That is enough for the cast to pass over it.
    EXPECT_EQ(Physics::SphereCast({0, 0, -1.2f}, 0.5f, Axis::Forward, 20, {}, Triggers::Ignore)->collider.Get(), &near);
    EXPECT_EQ(Physics::Raycast({}, Axis::Forward, 20, LayerMask::Of(3))->collider.Get(), &far);
    EXPECT_FALSE(Physics::Raycast({}, {}));

    using List = std::vector<Ref<Collider>>;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5.5f}, 2), (List{trigger, near, far}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5.5f}, 2, LayerMask::Of(0), Triggers::Ignore), List{near});
    // Turned by 90 degrees, the long side lies along z and reaches both boxes. Unturned, it lies
    // along x, within the gap from z = 6 to 7.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 6.5f}, {1, 0.1f, 0.1f}, Yaw(90)), (List{near, far}));
    EXPECT_FALSE(Physics::CheckBox({0, 0, 6.5f}, {1, 0.1f, 0.1f}));
}

TEST_F(QueryTest, LayersAreFoundAndMaskedByTheNamesThatTheGameGives) {
    EXPECT_EQ(LayerNames::Find("Ladder"), -1);
    LayerNames::Set(7, "Ladder");
    LayerNames::Set(12, "AI67");
    LayerNames::Set(13, "AI67");  // a name belongs to one layer
    EXPECT_EQ(LayerNames::Find("Ladder"), 7);
    EXPECT_EQ(LayerNames::Find("AI67"), 13);
    EXPECT_EQ(LayerNames::Of(12), "");
    // Layer 12 has just lost its name, yet an empty name must not find it.
    EXPECT_EQ(LayerNames::Find(""), -1);
    EXPECT_EQ(LayerMask::Named({"Ladder", "AI67"}), LayerMask::Of(7, 13));
    EXPECT_THROW(LayerMask::Named({"Ladder", "Ladders"}), Fault);
    EXPECT_THROW(LayerNames::Set(32, "Beyond"), Fault);

    Block({-1, -1, 3}, {1, 1, 4});
    auto& ladder = Block({-1, -1, 5}, {1, 1, 6});
    ladder.object().SetLayer(LayerNames::Find("Ladder"));
    EXPECT_EQ(Physics::Raycast({}, Axis::Forward, 20, LayerMask::Named({"Ladder"}))->collider.Get(), &ladder);
}

TEST_F(QueryTest, SeesChangesMadeEarlierInTheFrame) {
    Object& parent = NewObject();
    auto& box = parent.AddChild("Child").Add<BoxCollider>();
    for (const float x : {5.0f, 10.0f}) {
        parent.SetPosition({x, 0, 0});
        EXPECT_TRUE(Physics::CheckSphere({x, 0, 0}, 0.1f));
        EXPECT_FALSE(Physics::CheckSphere({x - 5, 0, 0}, 0.1f));
    }
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::CheckSphere({10, 0, 0}, 0.1f));
    // While disabled, the collider is left out of queries, but its bounds and closest point still
    // have to follow the parent.
    parent.SetPosition({20, 0, 0});
    EXPECT_TRUE(IsNear(box.bounds().min, {19.5f, -0.5f, -0.5f}));
    EXPECT_TRUE(IsNear(box.ClosestPoint({25, 0.2f, 9}), {20.5f, 0.2f, 0.5f}));
    EXPECT_TRUE(IsNear(box.ClosestPoint({20.1f, 0, 0}), {20.1f, 0, 0}));
    box.SetEnabled(true);
    EXPECT_TRUE(Physics::CheckSphere({20, 0, 0}, 0.1f));
    parent.DestroyNow();
    EXPECT_FALSE(Physics::CheckSphere({20, 0, 0}, 0.1f));
}

}  // namespace
}  // namespace Engine
