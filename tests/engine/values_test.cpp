/*
 * Checks the engine's value helpers: angles and damping, easing curves, named enums, and tables
 * read from JSON. Crate joins the last two, since its kind is a Fruit read by name, so the parse
 * errors tested at the end depend on the enum at the top. The tests share no state and use no
 * fixture.
 */
#include "engine/platform/data.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

// Kiwi is 0, Plum 4 and Fig 5; 2 has no name, so it prints as a number below.
NAMED_ENUM(Fruit, std::uint8_t, Kiwi, Plum = 4, Fig);

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    EXPECT_TRUE(IsNear(Yaw(90) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(IsNear(EulerAngles(Euler(-20, -90, 10)), {340, 270, 10}, 0.01f));
    EXPECT_TRUE(IsNear(EulerAngles(Euler(90, 30, 0)), {90, 30, 0}, 0.1f));
    EXPECT_TRUE(IsNear(EulerAngles(LookRotation({1, -1, 0})), {45, 90, 0}, 0.01f));
    EXPECT_TRUE(IsNear(LookRotation(Axis::Down) * Axis::Forward, Axis::Down));
}

TEST(Math, DampingTakesTheShorterWayAndNeverOvershoots) {
    float yaw = 350, velocity = 0;
    for (int frame = 0; frame < 60; ++frame) {
        yaw = SmoothDampAngle(yaw, 10, velocity, 0.12f, Time::FixedDelta);
        // The target 10 lies 20 degrees past 350, so yaw climbs unwrapped to 370 instead of
        // falling by 340.
        ASSERT_TRUE(yaw > 350 && yaw <= 370);
    }
    EXPECT_NEAR(yaw, 370, 0.01f);
    // Halves go to the even neighbour: 2 + 4 is 6, where rounding up would give 7.
    EXPECT_EQ(RoundToInt(2.5) + RoundToInt(3.5), 6);
}

TEST(Math, EveryEaseIsContinuous) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05f) << EnumName(ease);
    }
}

TEST(NamedEnum, NamesGoBothWays) {
    EXPECT_EQ(fmt::format("{} {}", Fruit::Fig, Fruit{2}), "Fig 2");
    EXPECT_EQ(EnumFromName<Fruit>("Plum"), Fruit::Plum);
    // 260 cut to eight bits would be 4, a valid Plum, so the range has to be checked before
    // narrowing.
    EXPECT_FALSE(EnumFromNumber<Fruit>(260));
}

struct Crate {
    Fruit kind;
    std::uint8_t count;
    static Crate Read(const Data& row) { return {row.Get<Fruit>("kind"), row.Get<std::uint8_t>("count", 1)}; }
};

TEST(Data, AnErrorNamesFileRowAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"kind":"Fig"},{"kind":"Pear"}])", "crates.json, row 1, field 'kind': 'Pear' is not a known name"},
        {R"([{"kind":"Fig","count":300}])", "crates.json, row 0, field 'count': the number is out of range"},
        {R"([{"count":3}])", "crates.json, row 0: field 'kind' is missing"},
        {R"([{"kind")", "crates.json: "},
    };
    for (const auto& [json, expected] : cases) {
        try {
            Data::Parse(json, "crates.json").As<std::vector<Crate>>();
            ADD_FAILURE() << json;
        } catch (const FatalFault& fault) {
            EXPECT_TRUE(std::string_view(fault.what()).starts_with(expected)) << fault.what();
        }
    }
    EXPECT_THROW(Data::Load("none.json"), FatalFault);
}

}  // namespace
}  // namespace Engine
