/*
 * Drives the player through keys, HUD calls and direct hits, then lets simulated time run and
 * compares positions, flags and profile entries. The fixture enters the mode and moves the player
 * to Yard, and distances are measured from there. Most timing checks stop shortly before and
 * shortly after the moment at which something should change. Several tests depend on the profile
 * being set before the player is told to apply it.
 */
#include "tests/modes/player_test.h"

#include "art/level/terrain.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ingame_panel.h"
#include "modes/vannoch/hud/item_bar.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/mode.h"
#include "modes/vannoch/offers/map_offers.h"
#include "modes/vannoch/player/carry_controller.h"
#include "modes/vannoch/player/coil_controller.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/player/player_action.h"
#include "modes/vannoch/player/player_move.h"
#include "modes/vannoch/player/player_weapon.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/world/house/player_house.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {
namespace {

// Stands in for anything that can be slapped and keeps the effects in order of arrival, so a test
// can check both how many hits landed and of which kind.
struct Dummy : Component, ISlapVictim {
    std::vector<EffectType> hits;
    void TakeDamage(EffectType effect) override { hits.push_back(effect); }
};

class RunnerTest : public Shared::PlayerTest {
protected:
    RunnerTest() {
        Enter(Mode());
        player = Level().player;
        player->transform().SetPosition(Yard);
        RunFrames(2);
    }

    Vec3 Place() const { return player->transform().position() - Yard; }
    // Refers to the live list of the current player. A caller that wants to compare with an
    // earlier state has to copy it, as the outfit test does.
    PlayerCarryController::Load& Load() const { return player->carryController->currentlyCarrying; }
    float AnimationSpeed() const { return player->playerAnimator->animator->speed(); }

    static Ref<ZibBitController> Wild() {
        return Pool().InstantiateZibbitMonster(ZibbitType::TimCheese, Yard + Vec3{9, 0, 0});
    }

    // The target is set directly, so the distance of nine units from Yard does not matter. A
    // refused take shows only in what stays unchanged: the load, the slap or the zibbit's
    // wildness.
    void Take(Ref<ZibBitController> zibbit) {
        player->playerAction->SetTargetZibBit(zibbit);
        Hud().TakeZibBit();
    }

    /// Presses jump at each of those frames, and returns the greatest height.
    float JumpAt(std::initializer_list<int> frames) {
        return HighestOf(player->transform(), [] { Hud().OnJump(); }, frames, 120);
    }

    // Goes stale when an outfit change swaps the player, so a test that does this must fetch it
    // again from the level.
    Ref<Player> player;
};

TEST_F(RunnerTest, RunsAtItsSpeedThroughRivalsAndStopsAtOnce) {
    AddBlock({0, 1, 5}, {2, 2, 2}).object().SetLayer(Art::Layers::Rival);
    Hold(Key::W, 2);
    RunSeconds(0.5f);
    // Two seconds at TrueSpeed, although the block stands in the way. The half second after the
    // key is released may add no more than the tolerance of 0.3.
    EXPECT_NEAR(Place().z, 2 * Profile().TrueSpeed, 0.3f);
}

TEST_F(RunnerTest, JumpsOnceFromTheGroundAndOnceAfterAFall) {
    // The presses at frames 10 and 35 come in mid-air and must add nothing to the height of 3.
    EXPECT_NEAR(JumpAt({0, 10, 35}), 3, 0.15f);
    player->transform().SetPosition(Yard + Axis::Up * 10.0f);
    // Starting 10 up, the press at frame 1 still gives a full jump, 10 + 3 = 13, and the one at
    // frame 20 gives nothing more.
    EXPECT_NEAR(JumpAt({1, 20}), 13, 0.2f);
}

TEST_F(RunnerTest, AKerbDoesNotThrowAFastRunnerIntoTheAir) {
    AddBlock({0, 0.1f, 50}, {10, 0.2f, 90});
    // At speed 60 half a second covers about 30 units, so the runner meets the edge at z 5 (50
    // less half of 90) and goes on over a top only 0.2 high.
    player->playerMove->UpdateTemporaryStats(60, 3);
    Hold(Key::W, 0.5f);
    EXPECT_GT(Place().z, 25);
    EXPECT_LT(Place().y, 0.7f);
}

TEST_F(RunnerTest, ClimbsALadderAndStepsOffAtTheTop) {
    // The block's front is at z 2 (22 less half of 40), right where the ladder stands, and its top
    // at 6 equals the ladder's height. Ending at height 6 beyond z 4 therefore means having
    // stepped off onto it.
    AddBlock({0, 3, 22}, {10, 6, 40});
    Build([] { Art::Level::Ladder(NewObject(), Yard + Vec3{0, 0, 2}, 6, 0, Colors::White); });
    Hold(Key::W, 2.5f);
    EXPECT_NEAR(Place().y, 6, 0.05f);
    EXPECT_GT(Place().z, 4);
}

TEST_F(RunnerTest, TakesALowStairAndStopsShortOfAHighOne) {
    player->playerMove->stairLayer = LayerMask::Of(Art::Layers::Ground);
    AddBlock({0, 0.2f, 14}, {10, 0.4f, 20});
    // This block rises to 4 and its face is at z 15, so the runner has to come to rest ahead of it
    // while still standing on the low stair at 0.4.
    AddBlock({0, 2, 16}, {10, 4, 2});
    Hold(Key::W, 3);
    EXPECT_NEAR(Place().y, 0.4f, 0.05f);
    EXPECT_NEAR(Place().z, 13, 0.3f);
}

TEST_F(RunnerTest, CoilsBoosterAndOutfitAddUp) {
    using enum CoilType;
    const struct {
        std::vector<CoilType> coils;
        bool isDouble;
        CharacterType skin;
        float speedFactor, bonus, jumpFactor;
    } cases[] = {
        {{SpeedCoil}, false, {}, 1.5f, 0, 1},
        {{GravityCoil}, false, {}, 1, 0, 2.5f},
        {{SpeedCoil, GravityCoil, FusionCoil}, true, {}, 2.75f, 0, 3.3f},
        {{}, false, CharacterType::Flash_Evil, 1, 5, 1},
    };
    for (const auto& each : cases) {
        EquipProfile().equippedCoils = each.coils;
        Profile().DoubleSpeed = each.isDouble;
        SharedProfile().SetCharacterType(each.skin);
        // Runs after all three profile entries are set, since the expected stats depend on them
        // together. The outfit adds a flat 5 to the speed instead of multiplying it.
        player->coilController->ApplyCoilBuffs();
        EXPECT_FLOAT_EQ(player->playerMove->currentMoveSpeed, Profile().TrueSpeed * each.speedFactor + each.bonus);
        EXPECT_FLOAT_EQ(player->playerMove->currentJumpForce, 3 * each.jumpFactor);
        // Coils of the case before must be gone: the count goes from three in the third case to
        // none in the fourth.
        EXPECT_EQ(player->object().FindAllInChildren<Coil>().size(), each.coils.size());
    }
}

TEST_F(RunnerTest, SlapsTakeControlForTheirTime) {
    player->playerHealth->TakeDamageShowEffect(EffectType::Normal);
    EXPECT_FALSE(player->isCannotMove);

    // Each effect is checked 0.1 seconds before its end and 0.1 after, for RootHit at 1.9 and 2.1
    // seconds. Jump and forward are pressed meanwhile and must do nothing. Only RootHit also halts
    // the animation.
    for (const auto [effect, seconds] : {std::pair{EffectType::RootHit, 2.0f}, {EffectType::EnergyPull, 3.0f}}) {
        player->playerHealth->TakeDamageShowEffect(effect);
        Hud().OnJump();
        Hold(Key::W, seconds - 0.1f);
        EXPECT_TRUE(player->isCannotMove);
        EXPECT_FALSE(player->isJump);
        EXPECT_LT(Length(Place()), 1);
        EXPECT_EQ(AnimationSpeed(), effect == EffectType::RootHit ? 0 : 1);
        RunSeconds(0.2f);
        EXPECT_FALSE(player->isCannotMove);
        EXPECT_EQ(AnimationSpeed(), 1);
    }
}

TEST_F(RunnerTest, DeathOutlastsAFreezeStopsTheFootstepsAndEndsAtTheStart) {
    const auto footsteps = AudioManager::Instance()->sfxLoopSource;
    Hold(Key::W, 0.3f);
    ASSERT_TRUE(footsteps->IsPlaying());
    // The freeze comes first, so that its end falls within the death and must not give back
    // control early.
    player->playerHealth->TakeDamageShowEffect(EffectType::FreezeHit);
    player->DieByTsunami();
    RunSeconds(1);
    EXPECT_FALSE(footsteps->IsPlaying());
    // A second wave after one second must not start the death anew. At 2.9 seconds from the first
    // the player is still down, and at 3.1 it is up again.
    player->DieByTsunami();
    RunSeconds(1.9f);
    EXPECT_TRUE(player->isCannotMove);
    EXPECT_TRUE(player->playerAnimator->animator->IsIn("dead"));

    RunSeconds(0.2f);
    EXPECT_FALSE(player->isDie || player->isCannotMove);
    EXPECT_EQ(AnimationSpeed(), 1);
    EXPECT_LT(Distance(player->transform().position(), Level().mapController->posSpawnPlayer->position()), 0.1f);
}

TEST_F(RunnerTest, TakesOnlyWildZibbitsAndOnlyAsManyAsFit) {
    player->carryController->currentCarryAmount = 2;
    const auto expiring = Wild(), pooled = Wild();
    // Neither an expiring zibbit nor one already back in the pool may be taken, and a refused take
    // must leave the slap equipped.
    expiring->Expire();
    Pool().DestroyZibbitMonster(pooled);
    Take(expiring);
    Take(pooled);
    EXPECT_TRUE(Load().empty());
    EXPECT_EQ(EquipProfile().slapEquip, SlapType::NormalSlap);

    Take(Wild());
    // Taking the one already in hand again must not list it twice, even though there is room for a
    // second.
    Take(Load().front());
    EXPECT_EQ(Load().size(), 1);
    EXPECT_FALSE(player->playerWeapon->GetCurrentMeleeWeapon());

    Take(Wild());
    const auto third = Wild();
    Take(third);
    EXPECT_EQ(Load().size(), 2);
    EXPECT_TRUE(third->IsWild());
}

TEST_F(RunnerTest, EverySlapOfAPadHasItsSlotToTakeItUpAgainAfterAPickUp) {
    const auto pads = Scenes::FindAll<Vh_SlapOnMapControlller>(Inactive::Include);
    ASSERT_FALSE(pads.empty());
    // Every round below adds a zibbit that is never put down, so the hands need room for one per
    // pad.
    player->carryController->currentCarryAmount = static_cast<int>(pads.size());
    for (const auto& pad : pads) {
        const SlapType slap = std::get<SlapType>(pad->item.type());
        SCOPED_TRACE(EnumName(slap));
        const auto& bars = Hud().itemBars;
        const auto bar = std::ranges::find_if(
            bars, [&](const auto& each) { return each->role == Vh_ItemBar::ItemRole::Slap && each->slapType == slap; });
        ASSERT_NE(bar, bars.end());
        EquipProfile().SetUnlockSlap(slap);
        EquipProfile().UseChange(slap);
        Take(Wild());
        EXPECT_EQ(EquipProfile().slapEquip, SlapType::None) << "a pick-up puts the slap away";
        (*bar)->OnClick();
        EXPECT_EQ(EquipProfile().slapEquip, slap);
    }
}

TEST_F(RunnerTest, FullHandsAreNoLongerToldOfOnceTheLoadIsPlacedAtHome) {
    player->carryController->currentCarryAmount = 1;
    Take(Wild());
    // With room for one, this second take is refused and brings up the notice.
    Take(Wild());
    EXPECT_TRUE(Ui().txtNotEnoughCarrySpace->IsShowing());
    RunSeconds(0.5f);
    Level().houseController->TryPlaceAllCarryingZibBits(*player);
    EXPECT_TRUE(Load().empty());
    EXPECT_FALSE(Ui().txtNotEnoughCarrySpace->IsShowing());
}

TEST_F(RunnerTest, ADroppedZibbitFallsThroughTriggersToTheGround) {
    Take(Wild());
    const auto carried = Load().front();
    // The trigger fills heights 1.5 to 2.5, between the player at 5 and the ground. A drop that
    // took it for a floor would stop there and not at 0.1.
    AddBlock({0, 2, 0}, {8, 1, 8}).SetTrigger();
    player->transform().SetPosition(Yard + Axis::Up * 5.0f);
    player->DieByTsunami();
    RunSeconds(1);
    EXPECT_TRUE(carried->IsWild());
    EXPECT_NEAR(carried->transform().position().y, 0.1f, 0.01f);
}

TEST_F(RunnerTest, ANewOutfitKeepsLoadSlapAndSlowMode) {
    Take(Wild());
    // A copy, because the list itself belongs to the player that is about to be replaced.
    const auto load = Load();
    EquipProfile().UseChange(SlapType::IceSlap);
    Profile().DoubleSpeed = true;
    // Slow mode outweighs the doubled speed set above, so each new player has to come out at plain
    // TrueSpeed.
    player->playerMove->SetSlowMode(true);

    for (const auto skin : {CharacterType::Kitty, CharacterType::Default}) {  // the second comes out of the pool
        SharedProfile().SetCharacterType(skin);
        Raise(SelectCharacterEvent{skin});
        RunSeconds(1);
        player = Level().player;
        EXPECT_EQ(player->characterType, skin);
        ASSERT_EQ(Load(), load);
        EXPECT_TRUE(load[0]->isBeingCarried && load[0]->object().IsWithin(player->transform()));
        EXPECT_EQ(player->playerWeapon->GetCurrentMeleeWeapon()->effectType, EffectType::FreezeHit);
        EXPECT_EQ(player->playerMove->currentMoveSpeed, Profile().TrueSpeed);
    }
}

TEST_F(RunnerTest, ASwingHitsOnceCoolsDownAndSparesItsWielder) {
    Object& target = NewObject("Dummy", Yard + Vec3{0, 1, 1.8f});
    target.Add<CapsuleCollider>();
    // Stays bound to the dummy's own list, so later hits show up in it.
    const auto& hits = target.Add<Dummy>().hits;
    EquipProfile().UseChange(SlapType::IceSlap);

    // Swings start at 0, 1.1 and 2.2 seconds. The second falls within the cooldown and adds no
    // hit, the third lands.
    for (const size_t expected : {1, 1, 2}) {  // it cools down for two seconds
        Hud().OnAttack();
        RunSeconds(1.1f);
        EXPECT_EQ(hits, std::vector(expected, EffectType::FreezeHit));
        EXPECT_FALSE(player->isCannotMove);
    }
}

}  // namespace
}  // namespace Vannoch
