#include "tests/modes/shown_effects.h"
#include "tests/modes/vannoch/vannoch_test.h"

namespace Vannoch {
namespace {

using VannochEffects = VannochTest;

// A rebirth gives the player back to its pool and takes it out again at the start; the frost of a rival's ice slap
// stays behind, though its ten seconds are not over.
TEST_F(VannochEffects, ThePlayerIsRebornWithoutTheFrostOfAnOldSlap) {
    Enter();
    const Ref<Player> before = Level().player;
    before->playerHealth->TakeDamageShowEffect(EffectType::FreezeHit);
    RunSeconds(0.5f);
    ASSERT_TRUE(ShowsAnEffect(before->object()));
    Level().RespawnPlayerOnly(true);
    RunFrames(2);
    ASSERT_EQ(Level().player, before) << "the test means the same player out of its pool";
    EXPECT_FALSE(ShowsAnEffect(Level().player->object())) << "the player came back frozen";
    Level().player->playerHealth->TakeDamageShowEffect(EffectType::FreezeHit);
    RunFrames(1);
    EXPECT_TRUE(ShowsAnEffect(Level().player->object())) << "a new slap freezes again";
}

}  // namespace
}  // namespace Vannoch
