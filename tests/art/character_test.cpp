/*
 * Checks the figures' looks, the items' meshes and the attack animations against the events that
 * their clips send. The animation tests attach a `Listener` beside the animator, drive the
 * parameters, and let frames run while the listener's function records what it hears. One test
 * follows the weapon's reach box through space, the other feeds each move set a long random mix
 * and then expects rest.
 */
#include "art/characters/character.h"

#include <random>

#include "art/items/item.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace Art {
namespace {

// Hands each clip event to `answer`, which a test must set before frames run, since calling an
// empty `std::function` throws.
struct Listener : Component, ClipListener {
    std::function<void(std::string_view)> answer;
    void OnClipEvent(std::string_view name) override { answer(name); }
};

using CharacterTest = EngineTest;

TEST_F(CharacterTest, EveryLookIsItsOwnStandsOnTheGroundAndKeepsToItsTriangles) {
    auto looks = SkinNames();
    EXPECT_EQ(looks.size(), 51u);
    for (int rank = 0; rank < GuardRanks; ++rank) looks.push_back(GuardSkin(rank));
    looks.emplace_back(SpecialGuardSkin);

    // One figure is dressed again and again, so the loop also covers the change from each look to
    // the next.
    Character& character = AddCharacter(NewObject(), "Default");
    const auto& renderer = character.object().Get<MeshRenderer>();
    std::set<float> fingerprints;
    for (const std::string& look : looks) {
        SCOPED_TRACE(look);
        character.Dress(look);
        EXPECT_LE(renderer.mesh()->triangleCount(), 1250);
        EXPECT_LE(renderer.farMesh->triangleCount(), 560);
        EXPECT_NEAR(renderer.bounds().min.y, 0, 0.06f);
        EXPECT_GT(renderer.bounds().max.y, Character::Height);
        // Adds up height and red over all vertices as a cheap fingerprint. A look that repeats
        // another in shape and colour gives the same sum, and the insertion below then fails.
        float sum = 0;
        for (const Vertex& vertex : renderer.mesh()->vertices()) sum += vertex.position.y + vertex.color.r;
        EXPECT_TRUE(fingerprints.insert(sum).second);
    }
    EXPECT_THROW(character.Dress("hair_bob"), Fault);
    // The refused name must leave the last look of the loop in place, which is the special guard's
    // because it was appended last.
    EXPECT_EQ(character.skin(), SpecialGuardSkin);
}

TEST_F(CharacterTest, EveryItemHasShapes) {
    for (const std::string& item : ItemNames()) {
        EXPECT_GT(AddItem(NewObject(), item).Get<MeshRenderer>().mesh()->triangleCount(), 50) << item;
    }
    EXPECT_TRUE(AddItem(NewObject(), "Hook").FindChild("Muzzle"));
}

TEST_F(CharacterTest, ASwingSweepsItsReachThroughWhatStandsInFrontThoughNobodyLooks) {
    Character& character = AddCharacter(NewObject(), "Default");
    const Object& weapon = AddItem(*character.rightHand, "NormalSlap");
    bool live = false;
    // "TakeDamage" opens the window in which the weapon counts. The next event of another name
    // closes it and also clears "IsAttack", so that the swing is not repeated.
    character.object().Add<Listener>().answer = [&](std::string_view event) {
        live = event == "TakeDamage";
        character.animator->SetBool("IsAttack", live);
    };

    // Four points lie in front of the figure: near, far at 2.3, and 1.3 to either side. The fifth
    // lies 1.5 behind and must be the one left over.
    std::vector<Vec3> untouched{{0, 1, 1}, {0, 1, 2.3f}, {1.3f, 1, 1.5f}, {-1.3f, 1, 1.5f}, {0, 1, -1.5f}};
    character.animator->SetBool("IsAttack", true);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        std::erase_if(untouched, [&](Vec3 point) {
            // Measured in the weapon's own space, the reach is an upright box, however the hand
            // has turned it. A point is inside when its distance from the centre is under half the
            // size on all three axes.
            const Vec3 offset = glm::abs(weapon.InverseTransformPoint(point) - WeaponReachCenter);
            return live && glm::all(glm::lessThan(offset, WeaponReachSize / 2.0f));
        });
    }
    ASSERT_EQ(untouched.size(), 1u);
    EXPECT_LT(untouched.front().z, 0);
}

TEST_F(CharacterTest, AfterAnyMixOfParametersEverySwingHasEndedAndTheFigureIsIdle) {
    struct Family {
        Moves moves;
        std::string_view opens, closes;
        std::vector<ParameterId> parameters;
    };
    const Family families[] = {
        {Moves::Walker,
         "TakeDamage",
         "OnEndAttack",
         {"IsMove", "IsJump", "isClimb", "IsHit", "IsHook", "IsFly", "IsAttack", "IsAttack2"}},
        {Moves::Guard, "StartAttack", "EndAttack", {"idle", "run", "attack", "sleep"}},
        {Moves::Runner,
         "AnimEvent_EnableHitBox",
         "AnimEvent_DisableHitBox",
         {"IsMove", "IsJump", "IsLadder", "IsHoldzibBit", "SlapAttack", "GotHit", "Dead", "Idle"}},
        {Moves::Rider,
         "AnimEvent_EnableHitBox",
         "AnimEvent_DisableHitBox",
         {"IsMove", "IsJump", "IsLadder", "IsHoldingBall", "IsFly", "IsJetpack", "IsHook", "SlapAttack", "SwordAttack",
          "GOT_HIT", "Die", "SitDown", "Driving", "PushRongRoc", "Idle"}},
    };
    // The fixed seed gives the same changes on each run, so a failure can be repeated.
    std::minstd_rand random(7);
    for (const Family& family : families) {
        Animator& animator = *AddCharacter(NewObject(), "Default", family.moves).animator;
        int swings = 0;
        bool open = false;
        animator.object().Add<Listener>().answer = [&](std::string_view event) {
            if (event == family.closes) open = false;
            if (event != family.opens) return;
            // `exchange` returns the former value, so a swing that opens before the last one has
            // closed fails here.
            EXPECT_FALSE(std::exchange(open, true));
            ++swings;
        };
        for (int change = 0; change < 400; ++change) {
            const ParameterId id = family.parameters[random() % family.parameters.size()];
            // Each name is set both as a switch and as a trigger, so the lists above need not tell
            // the two apart.
            animator.SetBool(id, random() % 2);
            animator.SetTrigger(id);
            // Waits of 1 to 20 frames let changes fall at many points of a clip, also in the
            // middle of a swing.
            RunFrames(1 + random() % 20);
        }
        // The random run may leave switches on, and these could start new swings, so all are
        // cleared before the figure gets its time to settle.
        for (const ParameterId id : family.parameters) animator.SetBool(id, false);
        animator.SetTrigger("Idle");
        RunSeconds(1.5f);
        // Without this, a family that never swings would pass, as `open` would simply stay false.
        EXPECT_GT(swings, 5);
        EXPECT_FALSE(open);
        EXPECT_TRUE(animator.IsIn("idle") && !animator.IsIn("attack"));
    }
}

}  // namespace
}  // namespace Art
