/*
 * Plays the mode's real scene and checks its rules on slots, income, zibbits, waves, rivals'
 * houses and navigation. Text and numbers put into the store before Enter() act as a saved game,
 * so they have to be written first. After that a test reaches the live objects through Level(),
 * Pool() and Profile(), places the player, and moves time on with RunSeconds, RunFrames or
 * RunUntil. Many expected values depend on how long those waits are, so a changed wait can change
 * a result.
 */
#include "art/layers.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/ui/world_text.h"
#include "hub/kit/labels.h"
#include "hub/kit/number_format.h"
#include "modes/vannoch/content/layout.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/player_action.h"
#include "modes/vannoch/world/house/player_house.h"
#include "modes/vannoch/world/house/rival_house.h"
#include "modes/vannoch/world/tutorial_manager.h"
#include "modes/vannoch/world/zibbits/zibbit_spawner.h"
#include "tests/modes/vannoch/vannoch_test.h"

namespace Vannoch {

namespace {

using VannochWorldTest = VannochTest;

TEST_F(VannochWorldTest, RestoringTheHouseFacesTheAisleAndAddsNothingToTheInventory) {
    // The list is read in pairs, a slot number counted from one and then a zibbit: 1,31 fills
    // allSlots[0] and 7,41 fills allSlots[6], the two indices looked at below.
    Store::SetText("k_slot_mapping", "1,31,7,41");
    Store::SetText("b_i_h", "31,41");
    Enter();
    Profile().Save();
    // Both zibbits were in this list before the scene opened, so putting them back on their slots
    // must not append them a second time.
    EXPECT_EQ(Store::GetText("b_i_h", ""), "31,41");
    for (const int index : {0, 6}) {
        const Slot& slot = *Level().houseController->allSlots[index];
        EXPECT_TRUE(IsNear(slot._zibbitMonster->transform().forward(), slot.transform().forward()));
    }
}

TEST_F(VannochWorldTest, ASlotHoldsMoreThan32BitsAndDoubleCashPaysFourfold) {
    Store::SetText("k_slot_mapping", "1,7155");
    for (const auto* key : {"m_l", "r"}) Store::SetInt(key, 20);
    Store::SetInt("d_c", 1);
    Enter();
    Slot& slot = *Level().houseController->allSlots[0];
    slot.income.SetMoney(2'147'000'000);
    // The expected sum holds exactly one round of the slot's own income, so this wait and the
    // frames of PutPlayerAt together must be long enough for one round and too short for two.
    RunSeconds(0.7f);
    PutPlayerAt(slot.object().FindChild("Pad")->position());
    // The amount set by hand comes out doubled, while the income the slot earned itself comes out
    // four times, multiplied by both stored 20s. The first part alone is 4,294,000,000, past the
    // 2,147,483,647 that a signed 32-bit number can hold.
    EXPECT_EQ(Profile().purse.Cash(), 2 * 2'147'000'000.0 + 4.0 * 20 * 20 * slot._zibbitMonster->data.Money);
    EXPECT_EQ(slot.income.Money(), 0);
}

TEST_F(VannochWorldTest, ASlotPaysTheZibbitsIncomeTimesTheWholeMultiplierAndKeepsNothing) {
    Store::SetText("k_slot_mapping", "1,7155");
    Enter();
    // A bonus with a fraction shows that only its whole part counts: three rounds at 2.9 pay 3 * 2
    // = 6 times the base, not 8.7 times.
    for (auto& row : Game().rawMonneyBonusDataData.vhRawMonneyBonusDatas) row.MonneyBonus = 2.9f;
    Slot& slot = *Level().houseController->allSlots[0];
    Profile().Save();
    const auto saved = Store::All();
    slot.StartLoop();
    // Three rounds of one second, with 0.05 s to spare so that the third is surely in and a fourth
    // is not.
    RunSeconds(3.05f);
    const double base = slot._zibbitMonster->data.Money;
    EXPECT_EQ(slot.income.Money(), 3 * 2 * base);
    EXPECT_EQ(slot.moneyTxt->PlainText(), fmt::format("Collect\n ${}", ToReadableString(6 * base)));
    Profile().Save();
    // Money still waiting on the slot is not part of the save: with 6 * base uncollected, the
    // store is the same as before the loop ran.
    EXPECT_EQ(Store::All(), saved);
}

TEST_F(VannochWorldTest, TheWayHomeRunsFromAboveThePlayerToTheTargetAtOneAndAHalfArrowsAMetre) {
    Enter();
    auto& tutorial = *Level().tutorialManager;
    tutorial.scrollingArrow->player = Level().player->transform();
    Object& target = NewObject("Target", Level().player->transform().position() + Vec3{0, 0, 10});
    tutorial.ShowTutorialArrow(target);
    RunFrames(2);
    const Vec3 feet = Level().player->transform().position();
    const auto& line = *tutorial.scrollingArrow->line;
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_TRUE(IsNear(line.points[0], feet + Vec3{0, 1, 0}));
    EXPECT_TRUE(IsNear(line.points[1], target.position()));
    // The texture repeats with the line's length: a target 10 m ahead, seen from 1 m above the
    // feet, is about 10.05 m away and gets about 15.1 arrows.
    EXPECT_NEAR(line.material().textureScale.x, Distance(line.points[0], line.points[1]) * 1.5f, 1e-3f);
}

TEST_F(VannochWorldTest, APlayerSweptAwaySeesWhyOnceBackAtTheStart) {
    Enter();
    const Vec3 open{0, 0, Layout::StretchLength - Layout::PitLength / 2};
    PutPlayerAt(open);
    const auto wave = Pool().InstantiateEnemyController(EnemyType::Enemy12, open + Vec3{0, 0, 10});
    wave->Init(50, 1, open - Vec3{0, 0, 10});
    ASSERT_TRUE(RunUntil([] { return Level().player->isDie; }, 1));
    // The reason stays hidden at the moment of the sweep. It shows up to 4 s later, and by then
    // the player must already stand within a metre of the start.
    EXPECT_FALSE(Ui().txtSweptHome->object().IsActive());
    ASSERT_TRUE(RunUntil([] { return Ui().txtSweptHome->object().IsActive(); }, 4));
    EXPECT_LT(Distance(Level().player->transform().position(), Layout::PlayerStart.position), 1);
}

TEST_F(VannochWorldTest, AZibbitThatIsReturnedWhileExpiringComesBackFresh) {
    Enter();
    const auto first = Pool().InstantiateZibbitMonster(ZibbitType::TimCheese_Cursed, {0, 0, -60});
    // Both this flag and the expiry begun below are left on the zibbit when it goes back to the
    // pool, 0.3 s into expiring. Neither may reach its next use.
    first->isPermanent = true;
    first->Expire();
    RunSeconds(0.3f);
    Pool().DestroyZibbitMonster(first);

    const auto second = Pool().InstantiateZibbitMonster(ZibbitType::TimCheese_Cursed, {0, 0, -60});
    // The test means something only if the pool hands out the very same object again, hence the
    // assertion.
    ASSERT_EQ(second, first);
    RunSeconds(1.5f);
    EXPECT_TRUE(second->IsWild());
    EXPECT_TRUE(second->infoTxt->object().IsActive());
    EXPECT_EQ(second->infoTxt->PlainText(), "29s\nCursed Tim Cheese\nCommon\n$30/s");
    // With the 1.5 s before, this makes 30.7 s since the zibbit came back. It has to have run out
    // by then, although its earlier life was permanent.
    RunSeconds(29.2f);
    EXPECT_FALSE(second->object().IsActive());
}

TEST_F(VannochWorldTest, AZibbitAboutToBeTakenRisesAboveThePlayerWithItsLabelFirst) {
    Enter();
    const Vec3 spot = Layout::PlayerStart.position + Vec3{0, 0, 6};
    const auto zibbit = Pool().InstantiateZibbitMonster(ZibbitType::TimCheese_Cursed, spot);
    zibbit->isPermanent = true;
    RunSeconds(0.5f);
    // Measured while the player is still 6 m away, as the resting height that the lift of 1.7 is
    // compared with.
    const float labelHeight = zibbit->infoTxt->transform().localPosition().y;
    PutPlayerAt(spot);
    RunSeconds(0.5f);
    ASSERT_EQ(Level().player->playerAction->targetZibBit, zibbit);
    EXPECT_GT(zibbit->outline->transform().localPosition().y, 1.5f) << "above the player's head";
    EXPECT_NEAR(zibbit->infoTxt->transform().localPosition().y, labelHeight + 1.7f, 0.01f);
    EXPECT_TRUE(Common::LabelLayout::IsFavoured(*zibbit->infoTxt));

    PutPlayerAt(Layout::PlayerStart.position);
    RunSeconds(0.5f);
    // Walking away undoes both effects: the model returns to exactly zero and the label loses its
    // precedence.
    EXPECT_EQ(zibbit->outline->transform().localPosition().y, 0);
    EXPECT_FALSE(Common::LabelLayout::IsFavoured(*zibbit->infoTxt));
}

TEST_F(VannochWorldTest, ZibbitsAppearAroundThePlayerByBandAndGoWhenNobodyIsNear) {
    constexpr Vec3 FarOut{0, 0, 302};
    Enter();
    const auto countFarOut = [] {
        const auto wild = Level().zibBitSpawnController->GetActiveZibBits();
        // The list is fetched anew at each call, and only zibbits of the Secret rarity are
        // counted, so those of other bands do not disturb the numbers.
        return std::ranges::count(wild, RarityType::Secret, [](const auto& zibbit) { return zibbit->data.RarityType; });
    };
    PutPlayerAt(FarOut);
    RunSeconds(0.3f);
    // Nothing has appeared after 0.3 s; the band fills up to ten over the next four seconds. Once
    // the player leaves, 0.4 s is enough to empty it.
    EXPECT_EQ(countFarOut(), 0);
    RunSeconds(4);
    EXPECT_EQ(countFarOut(), 10);
    PutPlayerAt(Layout::PlayerStart.position);
    RunSeconds(0.4f);
    EXPECT_EQ(countFarOut(), 0);
}

TEST_F(VannochWorldTest, EveryOpenPitSheltersFromTheFastestWaveAndTheCausewayDoesNot) {
    Enter();
    // Sends one wave along the middle of the stretch, from 10 m beyond the place to 10 m before
    // it, and tells whether it got the player. The wave must be gone by the end, or it could still
    // be running when the next place is tried.
    const auto sweep = [this](Vec3 place) {
        PutPlayerAt(place);
        const auto wave = Pool().InstantiateEnemyController(EnemyType::Enemy12, {0, 0, place.z + 10});
        wave->Init(50, 1, {0, 0, place.z - 10});
        RunSeconds(0.5f);
        EXPECT_FALSE(wave->object().IsActive());
        return Level().player->isDie;
    };
    for (const auto& point : Level().mapController->hidePoints) EXPECT_FALSE(sweep(point->transform().position()));
    // The place that gets the player swept away comes last, so that no pit is tried with a player
    // who is already down.
    EXPECT_TRUE(sweep({0, 0, Layout::StretchLength - Layout::PitLength / 2}));
}

TEST_F(VannochWorldTest, WavesLeaveTheWallsUnpairedOnlyWhileTheVillageStands) {
    const auto pairs = [] {
        // True if either pair collides, so a false answer proves that both are off. For the
        // opposite state the test below asks for each pair by itself, since one alone would make
        // this true.
        return Physics::LayersCollide(Art::Layers::Hazard, Art::Layers::Ground) ||
               Physics::LayersCollide(Art::Layers::Hazard, Art::Layers::Barrier);
    };
    Enter();
    EXPECT_FALSE(pairs());
    Object& village = Level().mapController->object();
    village.SetActive(false);
    EXPECT_TRUE(Physics::LayersCollide(Art::Layers::Hazard, Art::Layers::Ground));
    EXPECT_TRUE(Physics::LayersCollide(Art::Layers::Hazard, Art::Layers::Barrier));
    village.SetActive(true);
    EXPECT_FALSE(pairs());
}

TEST_F(VannochWorldTest, RivalsHousesAreLivedInAndEveryPitCanBeReachedFromThem) {
    Enter();
    const auto& map = *Level().mapController;
    ASSERT_EQ(map.houseGenerators.size(), 8u);
    for (const auto& house : map.houseGenerators) {
        int open = 0;
        for (const auto& slot : house->aiSlots) {
            // Adds one for each active slot. A slot is shown exactly when it is taken, so the
            // count is also the number of zibbits living in the house.
            open += slot->object().IsActive();
            EXPECT_EQ(slot->object().IsActive(), !slot->IsFree());
        }
        EXPECT_TRUE(open == 4 || open == 5);
        for (const auto& point : map.hidePoints)
            EXPECT_TRUE(Navigation::CanReach(house->transform().position(), point->transform().position()));
    }
}

// A rival gives up after 20 s without a jump, and the slowest runs at 8 m/s.
TEST_F(VannochWorldTest, NoLegOfARivalsWayHomeIsTooLong) {
    Enter();
    for (const auto& house : Level().mapController->houseGenerators) {
        for (const auto& point : Level().zibBitSpawnController->allSpawnPoints) {
            Vec3 from = point->transform().position();
            float leg = 0, longest = 0;
            for (const auto& corner : Navigation::FindPath(from, house->object().FindChild("Door")->position())) {
                // Adds the stretch to the current leg and keeps the longest so far. At 8 m/s a leg
                // may reach just under 160 m.
                longest = std::max(longest, leg += Distance(from, corner.place.point));
                from = corner.place.point;
                // A jump starts here, so the count begins again. With 100 m to the link and 90 m
                // from there on, the longest leg is 100 m or 12.5 s; counted as one it would be
                // 190 m and fail.
                if (corner.startsLink) leg = 0;
            }
            // After the loop, from is the last corner of the path. A path that is empty or stops
            // short leaves it far from the house, and its short legs would otherwise pass.
            ASSERT_LT(FlatDistance(from, house->transform().position()), 15);
            ASSERT_LT(longest / 8, 20) << house->object().name();
        }
    }
}

}  // namespace

}  // namespace Vannoch
