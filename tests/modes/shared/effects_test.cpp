#include "modes/shared/effects/pooled_effect.h"
#include "modes/shared/pool/template_pool.h"
#include "tests/modes/shown_effects.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

using PooledEffectTest = EngineTest;

/// Something that effects ride on and that goes back to a pool of its own, as a rival does.
const AnyTemplate& Carrier() {
    static const AnyTemplate carrier{"Carrier", [](Object&) {}};
    return carrier;
}

/// Lives for a second, then fades for half a second.
const Template<PooledEffect>& Frost() {
    static const auto frost = EffectTemplate({"freeze", 1});
    return frost;
}

// A carrier that goes back to its pool while an effect rides on it comes out again without it, whether it comes out
// in the same frame, while the effect's life would still run, or after it; and the effect is back in its own pool,
// where the next hit finds it.
TEST_F(PooledEffectTest, AnEffectDoesNotComeBackWithItsCarrier) {
    for (const float away : {0.0f, 0.3f, 3.0f}) {
        SCOPED_TRACE(away);
        Object& carrier = TakeFromPool(Carrier(), {5, 0, 0});
        const auto effect = TakeFromPool(Frost(), carrier.position(), {}, carrier).Find<PooledEffect>();
        RunSeconds(0.2f);
        ASSERT_TRUE(ShowsAnEffect(carrier));
        ReturnToPool(carrier);
        if (away > 0) RunSeconds(away);
        Object& again = TakeFromPool(Carrier(), {9, 0, 0});
        ASSERT_EQ(&again, &carrier);
        RunFrames(2);
        EXPECT_FALSE(ShowsAnEffect(again)) << "the old frost came back with its carrier";
        EXPECT_TRUE(again.FindAllInChildren<PooledEffect>().empty()) << "it still rides on it";
        EXPECT_EQ(TakeFromPool(Frost(), {}).Find<PooledEffect>(), effect) << "it is not back in its pool";
        ReturnToPool(effect);
        ReturnToPool(again);
    }
}

// Its life is counted in real time: it goes back on time while the game stands still.
TEST_F(PooledEffectTest, AnEffectLivesInRealTime) {
    const auto effect = TakeFromPool(Frost(), {}).Find<PooledEffect>();
    Time::SetScale(0);
    RunSeconds(1.4f);
    EXPECT_TRUE(effect->object().IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(effect->object().IsActive()) << "the pause held it";
    Time::SetScale(1);
}

// One that its user sends back early and that is taken again lives its whole life again, not what was left of the
// first one.
TEST_F(PooledEffectTest, AnEffectTakenAgainLivesAWholeLife) {
    const auto effect = TakeFromPool(Frost(), {}).Find<PooledEffect>();
    RunSeconds(0.8f);
    ReturnToPool(effect);
    ASSERT_EQ(TakeFromPool(Frost(), {}).Find<PooledEffect>(), effect);
    RunSeconds(0.9f);
    EXPECT_TRUE(effect->object().IsActive());
    EXPECT_TRUE(effect->particleSystem->IsPlaying());
    RunSeconds(0.7f);
    EXPECT_FALSE(effect->object().IsActive());
}

}  // namespace
}  // namespace Shared
