/*
 * Plays the hunt inside the opened mode and reaches its live controllers, pools and panels through
 * their accessors. The tests draw and pool zibbits, rebuild the player, fire the hook, swing, die
 * and revive, and go home. Much of this happens over several frames, so a test runs frames or
 * seconds between an act and its check. Going home is the mode's cleanUp, after which there is no
 * player left to fetch.
 */
#include "art/zibbits/zibbit.h"
#include "engine/async/tweens.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/platform/store.h"
#include "engine/ui/text.h"
#include "hub/game_manager.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/die_panel.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/mode.h"
#include "modes/dravik/offers/stands.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/player/player_hook.h"
#include "modes/dravik/rivals/spawn_bot_manager.h"
#include "modes/dravik/world/fuel_rocket.h"
#include "modes/dravik/world/map_manager.h"
#include "modes/dravik/world/spawn_manager.h"
#include "modes/dravik/world/zibbit.h"
#include "modes/shared/offers/item_rewards.h"
#include "tests/modes/mode_test.h"

namespace Dravik {
namespace {

class DravikHuntTest : public Common::ModeTest {
protected:
    DravikHuntTest() {
        Open(Mode());
        RunSeconds(0.5f);
    }

    static SpawnManager& Spawner() { return *Controller().mapManager->spawnManager; }
    // Looks the player up on each call, so after RebuildPlayer it gives the new body, while a
    // reference taken earlier still means the old one. It must not be called once cleanUp has
    // removed the player.
    static dkPlayerController& Player() { return *Controller()._pThirdPersonController; }

    // Marks the VIP rows as found from the front and spares the last ones: with 1 only the final
    // row's kind is still to be found, with 0 none is.
    static void FindAllVipsBut(int left) {
        const auto& rows = Game().rawSpawnZibbitVipData.rawSpawnZibbitVips;
        for (int i = 0; i < std::ssize(rows) - left; ++i)
            Profile().SetDkZibbitUnlock(static_cast<int>(rows[i].DKZibbitType));
    }
};

TEST_F(DravikHuntTest, TheVipDrawTriesEachRowAtRandomSoTheLastKindLeftComesOnlySometimes) {
    FindAllVipsBut(1);
    const DKZibbitType last = Game().rawSpawnZibbitVipData.rawSpawnZibbitVips.back().DKZibbitType;
    int given = 0, empty = 0;
    // With a miss in about a third of the draws, sixty draws give some forty zibbits and twenty
    // misses. The bounds of more than 20 and more than 5 therefore leave wide room for chance.
    for (int draw = 0; draw < 60; ++draw) {
        const auto zibbit = Spawner().SpawnFromRocket({0, 1, 0}, false);
        if (!zibbit) {
            ++empty;
            continue;
        }
        ++given;
        EXPECT_EQ(zibbit->type, last) << "never a kind already found";
        Pool().DestroyZibbit(zibbit);
    }
    // One try in each row's turn misses the last kind left with a chance of about a third.
    EXPECT_GT(given, 20);
    EXPECT_GT(empty, 5);
    FindAllVipsBut(0);
    // With every kind found no try can succeed, so here an empty result is certain and one draw is
    // enough.
    EXPECT_FALSE(Spawner().SpawnFromRocket({0, 1, 0}, false));
}

TEST_F(DravikHuntTest, TheFoundPanelWritesTheRarityAsTheZibbitsLabelDoes) {
    FoundZibbitPanel& panel = *Ui().foundZibbitPanel;
    // One panel is filled three times in a row, and the rim goes from white to black and back to
    // white. An outline left over from the rarity before would therefore show.
    for (const auto& [rarity, rim] : {std::pair{RarityType::Cosmic, Colors::White},
                                      {RarityType::Godly, Colors::Black},
                                      {RarityType::Secret, Colors::White}}) {
        panel.SetInfo({}, "Somebody", rarity);
        EXPECT_EQ(panel.txtRarity->text(), EnumName(rarity));
        EXPECT_EQ(panel.txtRarity->color(), StyleOf(rarity).color) << EnumName(rarity);
        EXPECT_EQ(panel.txtRarity->style().outlineColor, rim) << EnumName(rarity);
    }
}

TEST_F(DravikHuntTest, AZibbitFromThePoolStartsAfreshWhateverItsLastLifeLeft) {
    const auto zibbit = Spawner().SpawnFromRocket({0, 20, 0}, true);
    ASSERT_TRUE(zibbit);
    // The growth is cut off after half a second, far from its end, and the zibbit was released at
    // height 20. A tween or a fall that outlived the pool would still be changing the scale or the
    // height when the copy is used again.
    ScaleTo(zibbit->transform(), 3, 5);
    RunSeconds(0.5f);
    Pool().DestroyZibbit(zibbit);
    RunFrames();

    const auto again = Spawner().SpawnFromRocket({0, 1, 0}, false);
    // The checks below say something about pooling only if this is the same object, so another
    // copy ends the test here.
    ASSERT_EQ(again, zibbit) << "the pool gives the same copy back";
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(again->transform().localScale().x, 1) << "no pop or grow of its last life goes on";
    EXPECT_TRUE(again->rb->isKinematic());
    EXPECT_NEAR(again->transform().position().y, 1, 1e-3) << "it does not fall on";
}

TEST_F(DravikHuntTest, ARebuiltPlayerKeepsTheCanTheJetpackTheFlightAndTheCounter) {
    Profile().SetDkZibbitUnlock(3);
    // The held can, the jetpack and the flight all belong to the body that is about to be
    // replaced, so each has to be carried over to the new one.
    Player()._pThirdPersonAction->IsHoldingFuelTank = true;
    Controller().InsGas();
    Hud().ShowButtonFly();
    RunSeconds(0.5f);
    const Ref<dkPlayerController> old = Controller()._pThirdPersonController;
    const Vec3 where = Player().transform().position();

    SkinProfile().SetChoosedSkin(CharacterType::Adventurer);
    Controller().RebuildPlayer();
    Controller().RebuildPlayer();  // a second request in the same frame makes no second body
    RunSeconds(0.5f);

    dkPlayerController& player = Player();
    EXPECT_NE(Controller()._pThirdPersonController, old);
    EXPECT_EQ(player.type, CharacterType::Adventurer);
    EXPECT_NEAR(Distance(player.transform().position(), where), 0, 0.2f);
    ASSERT_TRUE(Controller().curGas);
    // It is not enough that the can still exists: it must hang from the new body's own point, and
    // so must the jetpack below.
    EXPECT_EQ(Controller().curGas->object().parent(), Ref(player.pointGas->object()));
    ASSERT_TRUE(Controller().currentJetpack);
    EXPECT_EQ(Controller().currentJetpack->object().parent(), Ref(player.pointJetPack->object()));
    EXPECT_TRUE(player.isFlying);
    EXPECT_TRUE(player._pThirdPersonAction->IsHoldingFuelTank);
    // One kind was marked as found at the start, so the new label has to read 1 of the book's size
    // and not begin empty.
    EXPECT_EQ(player.txtIndex->text(), fmt::format("1/{}", BookSize()));
}

TEST_F(DravikHuntTest, FFiresTheHookOnlyWhileItIsWornAndTheFlyingRopeStartsWhereTheGunFired) {
    dkPlayerHook& hook = *Player().playerHook;
    // Holds the key for a frame and then lets it go for a frame, so that each call is a press of
    // its own. Without the release the second call would find the key already down.
    const auto pressF = [this] {
        Input::Device::SetKey(Key::F, true);
        RunFrames();
        Input::Device::SetKey(Key::F, false);
        RunFrames();
    };
    ASSERT_FALSE(Hud().btnUseHook->activeSelf()) << "no hook worn yet";
    ASSERT_TRUE(hook.canShoot);
    pressF();
    EXPECT_TRUE(hook.canShoot) << "F is the slap's key: no hook is fired";
    EXPECT_FALSE(hook.lineRenderer->object().IsActive());

    Hud().btnUseHook->SetActive(true);  // as wearing the hook shows it
    pressF();
    EXPECT_FALSE(hook.canShoot) << "the key of the hook's button fired it";
    ASSERT_TRUE(hook.lineRenderer->object().IsActive());

    // Copied before the player is moved by 3. A rope still tied to the gun would show that shift,
    // against an allowed difference of a thousandth.
    const Vec3 firedFrom = hook.lineRenderer->points.front();
    Player().transform().SetPosition(Player().transform().position() + Vec3{3, 0, 0});  // it runs on
    RunFrames();
    ASSERT_TRUE(hook.lineRenderer->object().IsActive()) << "still flying out";
    EXPECT_LT(Distance(hook.lineRenderer->points.front(), firedFrom), 1e-3f) << "the rope's start stays put";

    RunSeconds(5.5f);
    EXPECT_TRUE(hook.canShoot) << "ready again after the cooldown";
}

TEST_F(DravikHuntTest, ASwingSoundsAtItsStartAndAgainAtItsEnd) {
    int attacks = 0;
    // The comparison adds 1 for a clip named attack and 0 for any other, so other sounds do not
    // disturb the count.
    Audio::Started().Add(&owner, [&](const AudioClip& clip) { attacks += clip.name() == "attack"; });
    dkPlayerAction& state = *Player()._pThirdPersonAction;
    state.SetAttack();
    EXPECT_EQ(attacks, 1);
    state.SetAttack();  // a second press during the swing
    EXPECT_EQ(attacks, 1);
    ASSERT_TRUE(RunUntil([&] { return !state.IsAttack; }, 3)) << "the swing's clip ends it";
    // Both sounds belong to one swing, its start and its end; the press in between added neither a
    // sound nor a swing.
    EXPECT_EQ(attacks, 2);
}

TEST_F(DravikHuntTest, AnOutfitWithoutATemplateGivesThePlayerOfTheDefaultOne) {
    // Replaces the pool's lookup, so that Default alone has a template and any other outfit gets
    // an empty one.
    Pool().AllPlayers = [](CharacterType type) {
        return type == CharacterType::Default ? PlayerTemplate(type) : Template<dkPlayerController>{};
    };
    const auto player = Pool().InstantiatePlayer(CharacterType::HyperNova, {0, 0, 0});
    ASSERT_TRUE(player);
    EXPECT_EQ(player->type, CharacterType::Default);
}

TEST_F(DravikHuntTest, ADeadPlayerIsNotThrownAndARevivalThatBringsNothingLeavesTheFallPanel) {
    dkPlayerAction& state = *Player()._pThirdPersonAction;
    state.OnDie();
    const Vec3 where = Player().transform().position();
    state.KnockBack2(where + Vec3{1, 0, 0}, 10, 7, 1);
    RunSeconds(0.5f);
    state.OnDie();  // a second touch of the plane while dead
    // Neither the knock-back nor the second OnDie may move the body from where it died.
    EXPECT_NEAR(Distance(Player().transform().position(), where), 0, 1e-3);
    EXPECT_TRUE(state.isDie);
    EXPECT_TRUE(state.IsHit) << "the end of a knock-back must not free the body";

    // No video is loaded here: the revival brings nothing, and the fall panel offers it again.
    ASSERT_TRUE(RunUntil([] { return Ui().diePanel->isCounting; }, 4));
    EXPECT_TRUE(state.isDie);
    // Lets the countdown run out, so that the next request can come only from OnGoBack.
    RunSeconds(DiePanel::CountdownTime + 1);
    EXPECT_FALSE(Ui().diePanel->isCounting);

    AdManager::Instance()->InitAdsInGame(false);
    AdManager::Instance()->OnFake(true, true, true, true);  // a video now pays at once
    Ui().diePanel->OnGoBack();
    ASSERT_TRUE(RunUntil([&] { return !state.isDie; }, 4)) << "asked again after the countdown";
    // The revived player stands at the spawn point and not at the place of its death.
    EXPECT_NEAR(Distance(Player().transform().position(), Controller().pointSpawn->position()), 0, 0.5f);
}

TEST_F(DravikHuntTest, AFallAsksForOneRevivalAndAFallJustBeforeHomeForNone) {
    int asked = 0;
    // With no video loaded a request for a revival ends in a refusal, so counting the refusals for
    // this placement counts the requests.
    ListenAlways<Orl::Ads::RewardedVideoRefused>(&owner,
                                                 [&](const auto& event) { asked += event.placement == "revive"; });
    dkPlayerAction& state = *Player()._pThirdPersonAction;
    state.OnDie();
    RunSeconds(0.5f);
    state.OnDie();  // the plane again, while dead
    // Longer than the delay measured from the second touch, so a request started by that touch
    // would be counted as well.
    RunSeconds(dkPlayerAction::ReviveDelay + 1);
    EXPECT_EQ(asked, 1);

    // Brings the player back directly, without a video, so that the next OnDie is a new fall and
    // not another touch while dead.
    Player().DoRevive();
    RunSeconds(0.5f);
    ASSERT_FALSE(state.isDie);
    state.OnDie();
    // Home follows in the same frame as the fall, so the delay of the revival is still running
    // when the player goes.
    Mode().cleanUp();
    RunSeconds(dkPlayerAction::ReviveDelay + 1);
    EXPECT_EQ(asked, 1) << "nothing is asked for a player who has gone";
}

TEST_F(DravikHuntTest, GoingHomeSavesTheHuntAndClearsTheMap) {
    Profile().SetValueAt(2);
    Profile().currentFuel = 2;
    RunSeconds(5);  // walkers are out
    SpawnManager& spawner = Spawner();
    ASSERT_FALSE(spawner.allZibbits.empty());
    // Kept apart from the spawner's list, which is emptied on the way home, so that the walker
    // itself can be checked for being switched off.
    const auto walker = spawner.allZibbits.back();

    Mode().cleanUp();
    RunFrames(2);
    // Index 2 is the third of five courses, hence the single 1 in the middle.
    EXPECT_EQ(Store::GetText("ListPackours"), "0,0,1,0,0");
    EXPECT_EQ(Store::GetInt("CurrentFuel"), 2);
    EXPECT_FALSE(Controller()._pThirdPersonController);
    EXPECT_TRUE(spawner.allZibbits.empty());
    EXPECT_FALSE(walker->object().IsActive());
    EXPECT_TRUE(Controller().mapManager->spawnBotManager->aliveBots.empty());
    // Twice as long as the walkers needed to come out at the start of the test, so spawning that
    // went on would show.
    RunSeconds(10);
    EXPECT_TRUE(spawner.allZibbits.empty()) << "no walker sets out any more";
}

TEST_F(DravikHuntTest, AVideoThatEndsAfterGoingHomeStillCountsWithNoPlayerToDress) {
    // A video that stands on the map can close only once the Home button has taken the player away.
    Mode().cleanUp();
    RunFrames(2);
    ASSERT_FALSE(Controller()._pThirdPersonController);
    for (const Common::SharedItem item :
         {Common::SharedItem{SlapType::Hook}, Common::SharedItem{SlapType::CosmicSlap}}) {
        // The check is on the difference, so it does not matter what was counted before.
        const int watched = item.videosWatched();
        Shared::CountVideoAndAnnounce(item);
        // Refreshing the slots and running on for a second gives any attempt to dress the player
        // time to happen. Getting through this without a player is as much a part of the test as
        // the count.
        RefreshHomeSlots();
        RunSeconds(1);
        EXPECT_EQ(item.videosWatched(), watched + 1) << item.name();
    }
}

}  // namespace
}  // namespace Dravik
