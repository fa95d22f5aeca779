#include <set>

#include "engine/audio/audio.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/inventory/inventory_panel.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/items/booster_manager.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/rivals/agent_walker.h"
#include "modes/shared/trap/trap.h"
#include "tests/modes/ormund/world_test.h"

namespace Ormund {
namespace {

// A hit is answered by the weapon in the player's hands: thrown, frozen, or held and then launched.
TEST_F(OrmundWorldTest, ARivalAnswersAHitByThePlayersWeapon) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.SetEnabled(false);  // its mind stays out of it; what a hit does runs on
    const auto choose = [&](WeaponType weapon) {
        root->weaponTypeChoose = weapon;
        if (const auto ui = UIMainManager::Instance(); ui && ui->inventoryPanel.IfMade())
            ui->inventoryPanel.IfMade()->weaponTypeChoose = weapon;
    };
    const auto shownFx = [&] {
        int shown = -1;
        for (int i = 0; i < std::ssize(bot._fxHits); ++i)
            if (bot._fxHits[i] && bot._fxHits[i]->IsActive()) shown = i;
        return shown;
    };
    struct Case {
        WeaponType weapon;
        bool showsFx, isHit, blocksHits;
        float standUp, thrownAfterOne, thrownAfterFour;  // metres from where it stood
    };
    const Case cases[] = {
        {WeaponType::Sword, true, true, false, 3, 12, 12},
        {WeaponType::IceSlap, true, false, true, 4, 0, 0},
        {WeaponType::InfinitySlap, true, false, false, 3, 0, 12},
        {WeaponType::BearTrap, false, false, false, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.weapon));
        RunSeconds(9);  // whatever the last case left runs out
        bot.SetHitInTree(false);
        bot._botAction->_IsHit = false;
        bot.timeToStandUp = -1;
        bot.ThrowOutTo({-52, 0, 10});
        player->Teleport({-52, 0, 7});
        RunFrames(2);
        const Vec3 start = bot.Position();
        choose(c.weapon);
        bot.TakeDamage(player->transform(), true);
        EXPECT_EQ(shownFx(), c.showsFx ? static_cast<int>(c.weapon) : -1);
        EXPECT_EQ(bot.IsHitAttack(), c.isHit);
        EXPECT_EQ(bot.IsHitInTree(), c.standUp > 0);
        EXPECT_EQ(bot.timeToStandUp, c.standUp);
        RunSeconds(1);
        EXPECT_NEAR(Distance(Flat(bot.Position()), Flat(start)), 0, c.thrownAfterOne > 0 ? 20 : 0.3f);
        if (c.thrownAfterOne > 0) EXPECT_GT(Distance(bot.Position(), start), c.thrownAfterOne);
        // A second hit meanwhile lands only where nothing blocks it.
        choose(WeaponType::Sword);
        const Vec3 before = bot.Position();
        bot._botAction->_IsHit = false;
        bot.TakeDamage(player->transform(), true);
        EXPECT_EQ(bot.IsHitAttack(), !c.blocksHits);
        bot._botAction->_IsHit = false;
        if (c.blocksHits) {
            RunSeconds(0.5f);
            EXPECT_LT(Distance(bot.Position(), before), 0.3f);
        }
        if (c.weapon == WeaponType::InfinitySlap) {
            // Launched from wherever the attacker stands when the hold ends.
            ASSERT_TRUE(RunUntil([&] { return !bot.isBeingKnockedBack; }, 2));
            bot.ThrowOutTo({-52, 0, 10});
            choose(c.weapon);
            bot.TakeDamage(player->transform(), true);
            RunSeconds(1);
            player->Teleport({-52, 0, 13});  // now on the other side
            RunSeconds(2.6f);
            EXPECT_LT(bot.Position().z, 8) << "thrown away from the attacker's new place";
        }
    }
}

// A turret's bullet pushes a rival away with the hit sound and sits it down to stand up; a second bullet while it
// flies changes nothing.
TEST_F(OrmundWorldTest, ABulletPushesARivalOnceAndItCriesOut) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.SetEnabled(false);  // its mind stays out of it
    bot.ThrowOutTo({-52, 0, 10});
    RunFrames(2);
    bot.SetHitInTree(false);
    std::vector<std::string> heard;
    Audio::Started().Add(root.Get(), [&](const AudioClip& clip) { heard.push_back(std::string(clip.name())); });
    TrapVictim& victim = *bot.object().Find<TrapVictim>();
    const Vec3 start = bot.Position();
    victim.onBullet(start - Vec3{0, 0, 2});
    EXPECT_TRUE(bot.IsHitInTree());
    EXPECT_TRUE(bot.IsHitAttack());
    EXPECT_EQ(std::ranges::count(heard, "hit"), 1);
    RunSeconds(0.1f);
    victim.onBullet(bot.Position() + Vec3{2, 0, 0});  // from the side, mid-flight
    EXPECT_EQ(std::ranges::count(heard, "hit"), 1);
    RunSeconds(1);
    const Vec3 moved = bot.Position() - start;
    EXPECT_GT(moved.z, 8);
    EXPECT_LT(std::abs(moved.x), 0.5f);
}

// A blow on a player still reeling from the last changes nothing: no cry, no shake, no new push.
TEST_F(OrmundWorldTest, ASecondBlowOnAReelingPlayerChangesNothing) {
    std::vector<std::string> heard;
    Audio::Started().Add(root.Get(), [&](const AudioClip& clip) { heard.push_back(std::string(clip.name())); });
    const Vec3 at = player->transform().position();
    root->TakeDamageFromEnemy(at - Vec3{0, 0, 1}, 15);
    EXPECT_EQ(std::ranges::count(heard, "hit"), 1);
    EXPECT_FALSE(root->_CameraController->enabled());  // it shakes
    RunSeconds(0.4f);
    ASSERT_TRUE(Action().IsHit);
    ASSERT_TRUE(root->_CameraController->enabled());
    root->TakeDamageFromEnemy(player->transform().position() + Vec3{1, 0, 0}, 15);
    EXPECT_EQ(std::ranges::count(heard, "hit"), 1);
    EXPECT_TRUE(root->_CameraController->enabled());
}

// A carried zibbit sits at the carry point raised by its kind's offset, at its own size.
TEST_F(OrmundWorldTest, ACarriedZibbitSitsAtItsOffsetAtFullSize) {
    const auto zibbit = Place(RivalSlot(0), ZibbitType::TimCheese);
    Steal(RivalSlot(0));
    ASSERT_TRUE(Action().IsCarrying());
    const Vec3 offset = Manager().gameConfig.zibbitPostionDict.at(ZibbitType::TimCheese);
    ASSERT_GT(Length(offset), 0.1f);
    EXPECT_FLOAT_EQ(zibbit->transform().localScale().x, 1);
    EXPECT_LT(Distance(zibbit->transform().position(), Action()._zibbitPoint->position() + offset), 1e-3f);
}

// Only a swing that runs holds back the next; a reeling player swings.
TEST_F(OrmundWorldTest, OnlyASwingHoldsBackASwing) {
    Action().IsHit = true;
    Action().SetAttack();
    EXPECT_TRUE(Action().IsAttack || Action().IsAttack2);
}

// A rival's weapon is a draw of the game, not of its house.
TEST_F(OrmundWorldTest, ARivalsWeaponIsDrawnAfresh) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    std::set<const Shared::Weapon*> held;
    for (int game = 0; game < 12; ++game) {
        bot.SetInfo(bot._houseId, "Rival");
        held.insert(bot._botAction->_SwordGo.Get());
    }
    EXPECT_EQ(held.size(), bot._weapons.size());
}

// Thrown towards the plaza's fence, the player and a rival stop at it and land on the ground.
TEST_F(OrmundWorldTest, AKnockBackStopsAtTheFenceAndLands) {
    constexpr float Fence = 118;  // metres east of the plaza's middle
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.SetEnabled(false);
    player->Teleport({112, 0, -10});
    bot.ThrowOutTo({112, 0, -14});
    RunFrames(2);
    Action().KnockBack({104, 0, -10}, 15, 6, 1);  // fifteen metres a second, for a second
    Object& attacker = root->object().AddChild("Attacker", {104, 0, -14});
    bot.TakeDamage2(attacker);
    RunSeconds(3);
    for (const Vec3& where : {player->transform().position(), bot.Position()}) {
        EXPECT_LT(where.x, Fence);
        EXPECT_GT(where.x, 113);  // it was thrown, all the same
        EXPECT_NEAR(where.y, 0, 0.3f);
    }
}

// Thrown back, the player gets up a second after his hit clip ends, not when the push does, and another throw in
// that second is refused; a figure whose clip never ends gets up a second after the push.
TEST_F(OrmundWorldTest, AThrownPlayerGetsUpASecondAfterHisHitClipEnds) {
    struct Case {
        bool clipPlays;
        float stillDown, up;  // seconds after the throw
    };
    for (const Case& c : {Case{true, 1.3f, 1.6f}, Case{false, 1.9f, 2.2f}}) {
        SCOPED_TRACE(c.clipPlays);
        player->character->object().SetActive(c.clipPlays);
        const Vec3 start = player->transform().position();
        Action().KnockBack(start + Vec3{0, 0, -3}, 4, 2, 1);
        RunSeconds(c.stillDown);
        EXPECT_TRUE(Action().IsHit) << "the push is over, the clip's second is not";
        const Vec3 down = player->transform().position();
        Action().KnockBack(down + Vec3{0, 0, -3}, 4, 2, 1);
        RunFrames(3);
        EXPECT_LT(Distance(player->transform().position(), down), 0.05f) << "no second throw while down";
        RunSeconds(c.up - c.stillDown);
        EXPECT_FALSE(Action().IsHit);
        player->character->object().SetActive(true);
        RunSeconds(0.5f);
    }
}

// A shield takes a whole harm; its glow stays while one is left and goes with the last.
TEST_F(OrmundWorldTest, ShieldsTakeTheHarmsAndTheGlowGoesWithTheLast) {
    ASSERT_TRUE(player->_shieldFx);
    Profile().boosterProfile.shield = 2;
    root->_boosterManager->CheckBoosterShieldActive();
    const Vec3 start = player->transform().position();
    Action().KnockBack(start + Vec3{0, 0, -3}, 15, 6, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(Profile().boosterProfile.shield, 1);
    EXPECT_TRUE(player->_shieldFx->IsActive());
    EXPECT_LT(Distance(player->transform().position(), start), 0.3f) << "the shield took the throw";
    Root().Run(Action().SetStun(3));
    EXPECT_FALSE(Action().IsStunned);
    EXPECT_EQ(Profile().boosterProfile.shield, 0);
    EXPECT_FALSE(player->_shieldFx->IsActive());
}

// Until the inventory chooses, the player holds the sword; a choice of nothing leaves him with it.
TEST_F(OrmundWorldTest, TheWeaponThatRivalsAnswerIsTheInventorysChoice) {
    InventoryPanel& inventory = InventoryPanel::CheckSpawn();
    inventory.weaponTypeChoose = WeaponType::None;
    EXPECT_EQ(root->ChosenWeapon(), WeaponType::Sword);
    inventory.weaponTypeChoose = WeaponType::IceSlap;
    EXPECT_EQ(root->ChosenWeapon(), WeaponType::IceSlap);
}

TEST_F(OrmundWorldTest, AHitEffectOutOfRangeShowsNothing) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.ActivateFxHit(static_cast<int>(WeaponType::Sword));
    bot.ActivateFxHit(99);
    for (const auto& fx : bot._fxHits) EXPECT_FALSE(fx && fx->IsActive());
}

// A rival's blow lands by its weapon, live from the swing's striking moment to its end, and never on itself. A
// woman swings by the second flag, and the clip's end lowers it.
TEST_F(OrmundWorldTest, ARivalsSwingHitsByItsWeaponAndTheClipEndsIt) {
    ASSERT_TRUE(RunUntil([&] { return !root->_houseManager->botLists.empty(); }, 10));
    BotController& bot = *root->_houseManager->botLists.front();
    bot.SetEnabled(false);  // its mind stays out of it
    BotAction& hands = *bot._botAction;
    ASSERT_TRUE(hands._SwordGo);
    ASSERT_TRUE(bot._botAnimation && bot._botAnimation->_playerTakeDamage == hands._SwordGo);
    struct Case {
        SexType sex;
        float apart;  // metres between the two
        bool hits;
    };
    for (const Case c :
         {Case{SexType::Man, 1.2f, true}, Case{SexType::Woman, 1.2f, true}, Case{SexType::Man, 4, false}}) {
        SCOPED_TRACE(fmt::format("{} at {} m", EnumName(c.sex), c.apart));
        RunSeconds(3);  // the last blow runs out
        Action().IsHit = false;
        bot._botAction->_IsHit = false;
        bot.ThrowOutTo({-52, 0, 10});
        player->Teleport({-52, 0, 10 - c.apart});
        RunFrames(2);
        Shared::TurnTowards(bot.transform(), player->transform().position());
        hands._SexType = c.sex;
        hands.SetAttack(true);
        EXPECT_EQ(hands._IsAttack, c.sex == SexType::Man);
        EXPECT_EQ(hands._IsAttack2, c.sex == SexType::Woman);
        EXPECT_FALSE(Action().IsHit) << "nothing lands before the clip's striking moment";
        bool hit = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                hit = hit || Action().IsHit;
                return !hands.IsAttacking();
            },
            3))
            << "the clip's end lowers the flag";
        EXPECT_EQ(hit, c.hits);
        EXPECT_FALSE(bot._botAction->_IsHit) << "its own weapon spares it";
        EXPECT_FALSE(hands._SwordGo->attackCollider->enabled());
    }
}

}  // namespace
}  // namespace Ormund
