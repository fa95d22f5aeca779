/*
 * Runs the mode with its bots and checks how they attack, jump, give up, come back from the pool
 * and change in number. The bot fixture opens the mode and offers the live bot nearest to the
 * player; a test moves it or changes its state and runs frames until the effect shows. The roam
 * fixture seeds the random numbers and plays one long run for each seed, in which the bots are
 * left alone and watched in every frame. Bodies can be replaced or pooled, so the player is looked
 * up on each use.
 */
#include "engine/ui/world_text.h"
#include "hub/game_manager.h"
#include "modes/dravik/content/layout.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/home_slots.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/mode.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/rivals/bot.h"
#include "modes/dravik/rivals/spawn_bot_manager.h"
#include "modes/dravik/world/map_manager.h"
#include "tests/modes/mode_test.h"

namespace Dravik {
namespace {

using Ormund::WeaponType;

class DravikBotTest : public Common::ModeTest {
protected:
    explicit DravikBotTest(std::optional<std::uint64_t> seed = {}) {
        // Must come before Open, so that whatever the mode draws while it opens and in its first
        // second also follows from the seed.
        if (seed) SeedRandom(*seed);
        Open(Mode());
        RunSeconds(1);
    }

    static SpawnBotManager& Spawner() { return *Controller().mapManager->spawnBotManager; }
    static dkPlayerController& Player() { return *Controller()._pThirdPersonController; }
    static Vec3 PlaceOf(const Component& part) { return part.transform().position(); }

    // Needs at least one live bot, since the result is dereferenced. Of two bots equally far away
    // the earlier in the list is given.
    static DkBotController& NearestBot() {
        DkBotController* nearest = nullptr;
        for (const auto& bot : Spawner().aliveBots)
            if (!nearest || Distance(PlaceOf(*bot), PlaceOf(Player())) < Distance(PlaceOf(*nearest), PlaceOf(Player())))
                nearest = bot.Get();
        return *nearest;
    }
};

/// Where a bot is and what it is about, for a failure's message.
std::string Describe(DkBotController& bot) {
    NavAgent& agent = *bot.agent;
    const Vec3 at = bot.transform().position();
    std::string text = fmt::format("{} at ({:.1f}, {:.1f}, {:.1f})", bot.currentStateName, at.x, at.y, at.z);
    if (bot.isTraversingLink) text += ", jumping";
    // An agent off the mesh has no path to tell of, so the text ends here.
    if (!agent.IsOnMesh()) return text + ", off the mesh";
    if (const auto& link = agent.currentLink())
        text += fmt::format(", on a link to ({:.1f}, {:.1f}, {:.1f})", link->end.x, link->end.y, link->end.z);
    const Vec3 goal = agent.destination();
    return text + fmt::format(", going to ({:.1f}, {:.1f}, {:.1f}), {:.1f} m left", goal.x, goal.y, goal.z,
                              agent.remainingDistance());
}

TEST_F(DravikBotTest, ABotThatAttacksTheNearbyPlayerKnocksItBack) {
    DkBotController& bot = NearestBot();
    bot.transform().SetPosition(PlaceOf(Player()) + Vec3{0, 0, 4});
    RunFrames(2);
    const Vec3 before = PlaceOf(Player());
    bool wasHit = false;
    // A single attack may miss, so up to six are started, each from a new state and with three
    // seconds to land.
    for (int tries = 0; tries < 6 && !wasHit; ++tries) {
        bot.ChangeState(std::make_unique<BotAttackState>());
        wasHit = RunUntil([&] { return Player()._pThirdPersonAction->IsHit; }, 3);
    }
    ASSERT_TRUE(wasHit) << bot.currentStateName;
    RunSeconds(1.2f);
    EXPECT_GT(Distance(PlaceOf(Player()), before), 4);
}

/// Sends the bot running to `goal` as if it had drawn that point.
void RunTo(DkBotController& bot, Vec3 goal) {
    // The state is entered first and its target replaced afterwards, so that a point chosen on
    // entering cannot win over the given goal. MoveTo then sends the agent there.
    bot.ChangeState(std::make_unique<BotRunState>());
    auto* run = dynamic_cast<BotRunState*>(bot.currentState.get());
    // A failed assertion leaves only this function and the calling test goes on, which is also why
    // the function returns void.
    ASSERT_TRUE(run);
    run->targetPoint = goal;
    run->hasPoint = true;
    bot.MoveTo(goal);
}

TEST_F(DravikBotTest, ARoamingBotJumpsTheLadderUpToTheTowerTopAndDownAgain) {
    DkBotController& bot = NearestBot();
    const Vec3 foot = Layout::LadderTower + Vec3{0, 0, -8};
    const Vec3 top = Layout::LadderTower + Vec3{0, Layout::LadderTowerHeight, 1};
    ASSERT_GT(Distance(foot, PlaceOf(Player())), bot.detectRange + 5) << "no chase gets in the way";
    bot.transform().SetPosition(foot);
    RunFrames(2);
    // The way down starts where the way up has ended, so both directions of the ladder are used
    // without placing the bot again.
    for (const Vec3& goal : {top, foot}) {
        RunTo(bot, goal);
        bool jumped = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                // Collected in each frame, because the jump may be over by the time the bot is
                // within 1 of its goal.
                jumped |= bot.isTraversingLink;
                return Distance(PlaceOf(bot), goal) < 1;
            },
            10))
            << Describe(bot);
        EXPECT_TRUE(jumped) << "it went by its own jump";
    }
}

TEST_F(DravikBotTest, ABotThatChangesItsMindInMidJumpLandsWhereTheJumpGoes) {
    DkBotController& bot = NearestBot();
    const Vec3 top = Layout::LadderTower + Vec3{0, Layout::LadderTowerHeight, 1};
    bot.transform().SetPosition(Layout::LadderTower + Vec3{0, 0, -6.5f});
    RunFrames(2);
    RunTo(bot, top);
    ASSERT_TRUE(RunUntil([&] { return bot.isTraversingLink; }, 3)) << Describe(bot);
    RunSeconds(0.2f);
    // Copied while the bot is still on the link: once it has landed the agent is on none, and the
    // end could no longer be read.
    const Vec3 end = bot.agent->currentLink()->end;
    bot.ChangeState(std::make_unique<BotIdleState>(5));
    RunFrames(1);
    // One frame after the change of state the bot must still be well away from the landing place.
    // The jump then has at most one jumpDuration to finish by itself, with the idle state already
    // in force.
    EXPECT_GT(Distance(PlaceOf(bot), end), 1) << "no cut to the end";
    EXPECT_TRUE(RunUntil([&] { return !bot.isTraversingLink; }, bot.jumpDuration));
    EXPECT_LT(Distance(PlaceOf(bot), end), 0.1f);
    EXPECT_FALSE(bot.agent->IsOnLink());
    EXPECT_EQ(bot.currentStateName, "BotIdleState");
}

TEST_F(DravikBotTest, ABotPooledInTheMiddleOfAHitComesBackReadyAndTheSameRival) {
    DkBotController& bot = NearestBot();
    Hud().buttonWeapon->weaponType = WeaponType::CosmicSlap;  // a stun, then a throw
    auto& action = bot.object().Get<DkBotAction>();
    action.TakeDamage(NewObject("Attacker", PlaceOf(bot) + Axis::Right), true);
    RunSeconds(0.2f);
    ASSERT_TRUE(action.isDisabled);
    // Name and weapon make up the rival that has to survive the pool, while the stun, the throw
    // and the hit effects must not.
    const std::string name = action.txtName->text();
    const auto weapon = bot.botAnimation->playerTakeDamage;
    const Ref<DkBotController> same(bot);
    Pool().DestroyBot(same);
    RunSeconds(3);  // the stun and the throw would have ended by now

    Ref<DkBotController> again;
    // Goes through the looks until the noted bot comes out, and puts any other bot back at once.
    // If no look yields it, the assertion below ends the test.
    for (int look = 0; look < Pool().botLookCount && again != same; ++look) {
        again = Pool().allBots.Take(look, {0, 0, -2});
        if (again != same) Pool().DestroyBot(again);
    }
    ASSERT_EQ(again, same) << "its own template's pool gives it back";
    // The bot was taken straight from the pool and not through the spawner, so it is entered in
    // the list of live bots by hand.
    Spawner().aliveBots.push_back(again);
    const Vec3 where = PlaceOf(*again);
    RunFrames(2);
    EXPECT_FALSE(again->botAction->isDisabled);
    EXPECT_FALSE(again->botAction->IsHitAttack());
    EXPECT_FALSE(again->isTraversingLink);
    EXPECT_NE(again->currentStateName, "HitInterrupted");
    EXPECT_EQ(action.txtName->text(), name) << "the same rival, by name";
    EXPECT_EQ(again->botAnimation->playerTakeDamage, weapon) << "and by weapon";
    for (const auto& effect : action.fxHits) EXPECT_FALSE(effect && effect->activeSelf()) << "no hit of its last life";
    RunSeconds(0.3f);
    EXPECT_LT(Distance(PlaceOf(*again), where), 3) << "no throw of its last life moves it";
}

TEST_F(DravikBotTest, BotsChaseThePlayerThatIsThereNow) {
    DkBotController& bot = NearestBot();
    SkinProfile().SetChoosedSkin(CharacterType::Adventurer);
    Controller().RebuildPlayer();
    RunSeconds(0.5f);
    ASSERT_TRUE(bot.target());
    // Player() already gives the new body here, so a bot that still held on to the old one would
    // fail.
    EXPECT_EQ(bot.target(), Ref(Player().transform()));
}

TEST_F(DravikBotTest, TheCrowdGrowsAtSixShrinksAtFifteenAndNeverLeavesThoseBounds) {
    SpawnBotManager& spawner = Spawner();
    while (spawner.LiveCount() > spawner.minBotLimit) spawner.RemoveOneBot();
    // At the lower limit a further removal changes nothing, and ChangeBotCount can only add, which
    // makes 7 of 6. The upper limit below mirrors this: 15 stays 15 and then becomes 14.
    spawner.RemoveOneBot();
    EXPECT_EQ(spawner.LiveCount(), 6);
    spawner.ChangeBotCount();
    EXPECT_EQ(spawner.LiveCount(), 7);
    while (spawner.LiveCount() < spawner.maxBotLimit) spawner.SpawnOneBot();
    spawner.SpawnOneBot();
    EXPECT_EQ(spawner.LiveCount(), 15);
    spawner.ChangeBotCount();
    EXPECT_EQ(spawner.LiveCount(), 14);
}

TEST_F(DravikBotTest, ARunningBotGivesUpOnlyWhenItsAgentHasStoppedForTwoSeconds) {
    DkBotController& bot = NearestBot();
    bot.ChangeState(std::make_unique<BotRunState>());
    ASSERT_EQ(bot.currentStateName, "BotRunState");
    const Vec3 held = PlaceOf(bot);  // held in place while its agent keeps its speed: the speed is what counts
    bool gaveUp = false;
    for (int frame = 0; frame < 180 && !gaveUp; ++frame) {
        // Put back before each frame, so the bot never gets further than one frame's step while
        // its agent goes on moving.
        bot.transform().SetPosition(held);
        RunFrames(1);
        gaveUp = bot.currentStateName != "BotRunState";
    }
    EXPECT_FALSE(gaveUp) << "held for three seconds with its agent's speed";
    bot.agent->Stop();
    // The two waits enclose the limit of two seconds: after 1.8 the bot still runs, after 2.1 it
    // has given up.
    RunSeconds(1.8f);
    EXPECT_EQ(bot.currentStateName, "BotRunState");
    RunSeconds(0.3f);
    EXPECT_EQ(bot.currentStateName, "BotIdleState") << "two seconds without speed and no path pending";
}

class DravikRoamTest : public DravikBotTest, public ::testing::WithParamInterface<int> {
protected:
    DravikRoamTest() : DravikBotTest(GetParam()) {}

    /// A bot on the meadow's ground, in turn, and a place a few steps from it towards the middle.
    Vec3 BesideABot(int turn) {
        std::vector<DkBotController*> grounded;
        for (const auto& bot : Spawner().aliveBots)
            if (PlaceOf(*bot).y < 0.5f) grounded.push_back(bot.Get());
        // With no bot low enough the player is sent to the start.
        if (grounded.empty()) return Layout::Start.position;
        // The turn wraps around the list: with seven bots on the ground, turn 9 picks index 2.
        const Vec3 at = PlaceOf(*grounded[turn % grounded.size()]);
        // Close to the middle the direction inwards is too short to be normalized reliably, so a
        // fixed one is used there.
        const Vec3 inwards = Length(Flat(at)) > 1 ? -Normalized(Flat(at)) : Axis::Forward;
        // The spot five away from the bot need not lie on the mesh, so the nearest mesh point
        // within 3 is taken, or the start if there is none.
        return Navigation::NearestPoint(at + inwards * 5.0f, 3).value_or(Layout::Start.position);
    }
};

// Every half minute the player walks up to one of them and stands; the bots are left to themselves.
TEST_P(DravikRoamTest, LeftAloneForTenMinutesTheyRoamChaseAndNoneIsStuck) {
    constexpr float LongestStand = 20;  // seconds within a metre of one place: idling twice and a short walk are less
    // The spot a bot was last measured from and how long it has stayed within 1 of it.
    struct Stand {
        Vec3 place;
        float seconds = 0;
    };
    std::map<const DkBotController*, Stand> stands;
    std::map<const DkBotController*, bool> jumping;
    std::set<const DkBotController*> attacked;
    std::set<int> counts;
    int crossings = 0;
    for (int stretch = 0; stretch < 20; ++stretch) {
        Player().Teleport(BesideABot(stretch));
        // Thirty seconds at sixty frames each; twenty such stretches make the ten minutes.
        for (int frame = 0; frame < 30 * 60; ++frame) {
            RunFrames(1);
            for (const auto& bot : Spawner().aliveBots) {
                if (bot->currentStateName == "BotAttackState") attacked.insert(bot.Get());
                crossings += bot->isTraversingLink && !std::exchange(jumping[bot.Get()], bot->isTraversingLink);
                // A chase holds where the mesh comes nearest to a player who stands out of reach, as on a gate.
                const bool holds = bot->currentStateName == "BotAttackState";
                Stand& stand = stands[bot.Get()];
                // An attack or a move of more than 1 sets a new place with the time at zero;
                // otherwise the old place stays and the frame's time is added. Measuring from a
                // fixed place and not from the last frame means that a bot trembling on the spot
                // still counts as standing.
                stand = holds || Distance(stand.place, PlaceOf(*bot)) > 1
                            ? Stand{PlaceOf(*bot)}
                            : Stand{stand.place, stand.seconds + Time::Delta()};
                ASSERT_LT(stand.seconds, LongestStand) << Describe(*bot) << " in stretch " << stretch;
                ASSERT_GT(PlaceOf(*bot).y, -1) << "on the island";
            }
        }
        const int count = Spawner().LiveCount();
        counts.insert(count);
        ASSERT_GE(count, 6);
        ASSERT_LE(count, 15);
        for (auto stand = stands.begin(); stand != stands.end();) {  // a pooled bot starts afresh
            const bool live =
                std::ranges::any_of(Spawner().aliveBots, [&](const auto& bot) { return bot.Get() == stand->first; });
            // The loop moves on here and not in its header, because erase makes the old iterator
            // unusable and returns the next one.
            stand = live ? std::next(stand) : stands.erase(stand);
        }
    }
    EXPECT_FALSE(attacked.empty()) << "some came for the player";
    EXPECT_GT(counts.size(), 1u) << "the crowd changes every two minutes";
    EXPECT_GT(crossings, 0) << "some jumped a ladder, a spring or a course's step";
}

// The end of the range is left out, so there are eight runs, with the seeds 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, DravikRoamTest, ::testing::Range(1, 9));

}  // namespace
}  // namespace Dravik
